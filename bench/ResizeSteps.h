#pragma once
// One live-resize step of a window, as the user meets it when the steps come apart: the
// window takes the other of two sizes a pixel apart (both at least its minimum, so the size
// really changes) and its resize event redraws at once (a clock of the platform seam moves a
// second between steps, so the redraw is never left to settle). A step that leaves the size
// or the redraw count as it was ends the benchmark with an error: it would time nothing.
#include "platform/TestDoubles.h"
#include "windowkit/ChildWindow.h"

#include <QCoreApplication>
#include <QResizeEvent>

#include <algorithm>

#include <benchmark/benchmark.h>

namespace Bench {

class ResizeSteps {
public:
    explicit ResizeSteps(ChildWindow& window)
        : window_(window), narrow_(window.size().expandedTo(window.minimumSize())), wide_(narrow_ + QSize(1, 1))
    {
        // After every earlier redraw, those of earlier steppers (whose clocks ran ahead) too.
        clock_.Now = std::max(Platform::Clock::Default().Microseconds(), Latest());
    }
    ~ResizeSteps() { Latest() = clock_.Now; }

    // Returns false (and the benchmark is marked failed) when the step did no work.
    bool Step(benchmark::State& state)
    {
        clock_.Now += 1e6;
        const QSize old = window_.size();
        const int redraws = window_.ResizeRedraws();
        window_.resize(old == wide_ ? narrow_ : wide_);
        if (window_.ResizeRedraws() == redraws) {
            if (window_.isVisible()) {
                QCoreApplication::processEvents(); // a resize the window system delivers later
            } else { // a hidden window gets its resize event when shown: send it as then
                QResizeEvent resized(window_.size(), old);
                QCoreApplication::sendEvent(&window_, &resized);
            }
        }
        if (window_.size() == old || window_.ResizeRedraws() != redraws + 1) {
            state.SkipWithError("a resize step changed no size or redrew nothing");
            return false;
        }
        return true;
    }

private:
    static double& Latest()
    {
        static double latest = 0;
        return latest;
    }

    ChildWindow& window_;
    QSize narrow_;
    QSize wide_;
    Platform::ManualClock clock_;
};

} // namespace Bench
