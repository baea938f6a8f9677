#pragma once
// Waiting in a test for the work windows run beside themselves (BesideWork): until every
// result still to show has shown, or until no step runs on the pool after a stop
// (StopByUser.h stops long work as a user stops it). A test waits for the work's end, never a fixed time: the
// minute each allows is there only for a fault.
#include "beside/BesideWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <thread>

namespace BesideWait {

// Events processed (unless not asked) until done() holds or seconds pass; whether it held.
template <class Done>
bool Within(double seconds, Done done, bool processEvents = true)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        if (processEvents) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Events processed until no work of the window is left to end or show; false past a minute.
inline bool WorkEnds(const BesideWork& work)
{
    return Within(60, [&] { return !work.Running(); });
}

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

// Steps on the pool held while it lives (BesideWork::HoldSteps), released however the test ends.
struct HeldSteps {
    HeldSteps() { BesideWork::HoldSteps(true); }
    ~HeldSteps() { BesideWork::HoldSteps(false); }
    HeldSteps(const HeldSteps&) = delete;
    HeldSteps& operator=(const HeldSteps&) = delete;
};

// Every distinct thing shown (shown() gives a key of it, such as a canvas picture's cache
// key) from now until no window has work beside it still to show, looked at between events;
// at most a minute.
template <class Shown>
auto ShownUntilAllShown(Shown shown)
{
    std::set<decltype(shown())> seen{shown()};
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::processEvents();
    while (BesideWork::Pending() > 0 && timer.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        seen.insert(shown());
    }
    QCoreApplication::processEvents();
    seen.insert(shown());
    return seen;
}

// Waits (without processing events) until no step runs beside any window: after a stop, until
// every stopped step has heard it and ended. False past a minute: a step that never heard it.
inline bool StepsEnd()
{
    return Within(60, [] { return BesideWork::StepsRunning() == 0; }, false);
}

} // namespace BesideWait
