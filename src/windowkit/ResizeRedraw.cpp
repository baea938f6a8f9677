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
    const bool slow = lastEnd_ - lastStart_ >= SettleMicroseconds;
    if (slow && Platform::Microseconds() - lastEnd_ < SettleMicroseconds) {
        settle_.start(); // restarts the wait
        return;
    }
    settle_.stop();
    Redraw();
}

void ResizeRedraw::Redraw()
{
    if (!redraw_) return;
    lastStart_ = Platform::Microseconds();
    ++redraws_;
    redraw_();
    lastEnd_ = Platform::Microseconds();
}
