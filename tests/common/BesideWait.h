#pragma once
// Waiting in a test for the work windows run beside themselves (BesideWork): until every
// result still to show has shown, or until no step runs on the pool after a stop, timed.
#include "common/StopAllowance.h"
#include "windowkit/BesideWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <chrono>

namespace BesideWait {

// Events processed (the posted ones first, as a change reaches the windows that follow it)
// until no window has work beside it still to show; false past `seconds`.
inline bool AllShown(int seconds = 60)
{
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    while (BesideWork::Pending() > 0) {
        if (timer.elapsed() > seconds * 1000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    QCoreApplication::processEvents();
    return true;
}

// The time from now until no step runs beside any window, waiting at most
// StopAllowance::kWaitAtMost; a stop is kept when it is within StopAllowance::kStopWithin.
inline std::chrono::milliseconds UntilStepsEnd()
{
    QElapsedTimer timer;
    timer.start();
    while (BesideWork::StepsRunning() > 0 && timer.elapsed() < StopAllowance::kWaitAtMost.count()) QThread::msleep(1);
    return std::chrono::milliseconds(timer.elapsed());
}

} // namespace BesideWait
