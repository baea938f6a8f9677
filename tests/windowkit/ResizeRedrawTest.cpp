// The redraw after resizes: at once for a resize or two; at the start and once the size has
// settled for a burst of steps or slow redraws.
#include "windowkit/ResizeRedraw.h"

#include "platform/TestDoubles.h"

#include <QMetaObject>

#include <gtest/gtest.h>

// The wait for the size to settle, ended by the test rather than by the real clock.
struct ResizeRedraw::Access {
    ResizeRedraw& r;
    // Whether a redraw waits for the size to settle, one settling time from the last resize.
    bool Waiting() const { return r.settle_.isActive() && r.settle_.isSingleShot() && r.settle_.interval() == SettleMilliseconds; }
    // The settling time passes: the single-shot timer stops and fires, as its event would.
    void Settle()
    {
        r.settle_.stop();
        QMetaObject::invokeMethod(&r.settle_, "timeout", Qt::DirectConnection);
    }
};

TEST(ResizeRedraw, ABurstOfStepsOrSlowRedrawsWaitForTheSizeToSettle)
{
    struct Case {
        double redrawMs;     // what each redraw takes on the clock
        int atOnce;          // redraws during 20 resizes in a row
        int afterSettling;   // and once the size has settled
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
        ResizeRedraw::Access waiting{redraw};
        ASSERT_TRUE(waiting.Waiting()) << c.redrawMs;
        waiting.Settle();
        EXPECT_EQ(drawn, c.afterSettling) << c.redrawMs;
        EXPECT_EQ(redraw.Redraws(), drawn);
        // Long after the last redraw, a resize redraws at once again.
        clock.Now += 60000;
        redraw.Resized(draw);
        EXPECT_EQ(drawn, c.afterSettling + 1) << c.redrawMs;
    }
}
