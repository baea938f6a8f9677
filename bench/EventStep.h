#pragma once
// Starts a benchmark step as the program starts the handler of an event: one (empty) event is
// delivered first, through the application's event filters, which in the program clear the
// vector registers' upper halves that a paint leaves in use (platform/qt/VectorStateGuard.h).
// A step called straight from the timing loop would otherwise run in whatever state the last
// step's drawing left, which the program never does.
#include <QCoreApplication>
#include <QEvent>

namespace Bench {

inline void StartAsAnEvent(QObject& receiver)
{
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
}

} // namespace Bench
