// The redraw after resizes: at once for a resize or two; at the start and once the size has
// settled for a burst of steps or slow redraws.
#include "windowkit/ResizeRedraw.h"

#include "platform/TestDoubles.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// Lets the event loop run for at least the given time.
void Wait(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

TEST(ResizeRedraw, ABurstOfStepsOrSlowRedrawsWaitForTheSizeToSettle)
{
    struct Case {
        double redrawMs;     // what each redraw takes on the clock
        int atOnce;          // redraws during 20 resizes in a row
        int afterSettling;   // and once the event loop has run
    };
    // Each redraw advances the clock by what it takes; the steps come as soon as it is done.
    for (const Case c : {Case{50, 1, 2}, Case{900, 1, 2}, Case{1, 2, 3}, Case{34, 2, 3}, Case{51, 1, 2}}) {
        Platform::ManualClock clock;
        ResizeRedraw redraw;
        int drawn = 0;
        const auto draw = [&] {
            ++drawn;
            clock.Now += c.redrawMs * 1000;
        };
        for (int step = 0; step < 20; ++step) redraw.Resized(draw);
        EXPECT_EQ(drawn, c.atOnce) << c.redrawMs;
        Wait(3 * ResizeRedraw::SettleMilliseconds);
        EXPECT_EQ(drawn, c.afterSettling) << c.redrawMs;
        EXPECT_EQ(redraw.Redraws(), drawn);
        // Long after the last redraw, a resize redraws at once again.
        clock.Now += 60000;
        redraw.Resized(draw);
        EXPECT_EQ(drawn, c.afterSettling + 1) << c.redrawMs;
    }
}
