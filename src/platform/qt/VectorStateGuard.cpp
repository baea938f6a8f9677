/*
 * Clears the vector state ahead of each application event, then lets the event through, since the
 * base filter returns false.
 */
#include "platform/qt/VectorStateGuard.h"

#include "platform/VectorState.h"

#include <QCoreApplication>

VectorStateGuard::VectorStateGuard()
{
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

bool VectorStateGuard::eventFilter(QObject* watched, QEvent* event)
{
    VectorState::ClearUpperHalves();
    return QObject::eventFilter(watched, event);
}
