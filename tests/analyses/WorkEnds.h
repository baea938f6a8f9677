#pragma once
// Waiting, as the window thread does, for a window's work beside it to end and show.
#include "windowkit/BesideWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace AnalysesTest {

// Events processed until no work of the window is left to end or show; false past a minute.
inline bool WorkEnds(const BesideWork& work)
{
    QElapsedTimer timer;
    timer.start();
    while (work.Running()) {
        if (timer.elapsed() > 60000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace AnalysesTest
