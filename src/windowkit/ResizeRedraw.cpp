/*
 * Each resize either redraws now or restarts a single-shot wait; both ways end in Redraw, whose
 * recorded times decide the next case. Resizes at 0, 30 and 60 ms with quick redraws: the first
 * two redraw, the third waits until 110 ms.
 */
#include "windowkit/ResizeRedraw.h"

#include "platform/Platform.h"

namespace {
constexpr double SettleMicroseconds = ResizeRedraw::SettleMilliseconds * 1000.0;
}

ResizeRedraw::ResizeRedraw(QObject* parent) : QObject(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMilliseconds);
    connect(&settle_, &QTimer::timeout, this, &ResizeRedraw::Redraw);
}

void ResizeRedraw::Resized(std::function<void()> redraw)
{
    redraw_ = std::move(redraw);
    const double now = Platform::Microseconds();
    // A burst: the last redraw began under 50 ms ago and the one before it under 100 ms ago.
    const bool crowded = now - lastStart_ < SettleMicroseconds && now - beforeLastStart_ < 2 * SettleMicroseconds;
    // Before any redraw both times are minus infinity, their difference is not a number, and the
    // comparison is false.
    const bool slow = lastEnd_ - lastStart_ >= SettleMicroseconds && now - lastEnd_ < SettleMicroseconds;
    if (crowded || slow) {
        settle_.start(); // restarts the wait
        return;
    }
    settle_.stop();
    Redraw();
}

void ResizeRedraw::Redraw()
{
    if (!redraw_) return;
    beforeLastStart_ = lastStart_;
    lastStart_ = Platform::Microseconds();
    ++redraws_;
    redraw_();
    lastEnd_ = Platform::Microseconds();
}
