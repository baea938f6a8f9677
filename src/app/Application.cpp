/*
 * Hands each file-open event's path to OpenDocument when set; QApplication handles everything
 * else.
 */
#include "app/Application.h"

#include <QFileOpenEvent>

bool Application::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen && OpenDocument) {
        OpenDocument(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }
    return QApplication::event(event);
}
