/*
 * Forwards each call to the session manager, held by reference and not owned.
 */
#include "app/SessionRequest.h"

#include <QSessionManager>

bool QtSessionRequest::AllowsInteraction() { return manager_.allowsInteraction(); }
void QtSessionRequest::Cancel() { manager_.cancel(); }
void QtSessionRequest::Release() { manager_.release(); }
