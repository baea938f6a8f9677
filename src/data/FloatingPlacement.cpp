#include "data/FloatingPlacement.h"

#include "data/WindowPlacement.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace FloatingPlacement {

QPoint Beside(const QRect& document, const QSize& floating, const QRect& area)
{
    const int width = floating.width();
    int left = document.right() + 1 + Gap;
    if (left + width - 1 > area.right()) {
        left = document.left() - Gap - width;
        if (left < area.left()) left = area.right() + 1 - width;
    }
    return WindowPlacement::Inside(QRect(QPoint(left, document.top()), floating), area).topLeft();
}

QPoint Clear(const QRect& document, const QSize& floating, const QRect& area, const std::vector<QRect>& others)
{
    const QPoint beside = Beside(document, floating, area);
    std::vector<QRect> blocking{document};
    for (std::size_t i = 0; i < others.size() && i < static_cast<std::size_t>(MostOthers); ++i) blocking.push_back(others[i]);
    const int w = floating.width();
    const int h = floating.height();
    std::vector<int> lefts{beside.x(), area.left(), area.right() + 1 - w};
    std::vector<int> tops{beside.y(), area.top(), area.bottom() + 1 - h};
    for (const QRect& b : blocking) {
        lefts.push_back(b.right() + 1 + Gap);
        lefts.push_back(b.left() - Gap - w);
        tops.push_back(b.bottom() + 1 + Gap);
        tops.push_back(b.top() - Gap - h);
    }
    auto clear = [&](const QRect& spot) {
        if (!area.contains(spot)) return false;
        return std::none_of(blocking.begin(), blocking.end(), [&](const QRect& b) { return b.intersects(spot); });
    };
    QPoint best = beside;
    long long nearest = -1;
    for (const int top : tops)
        for (const int left : lefts) {
            const QRect spot(QPoint(left, top), floating);
            if (!clear(spot)) continue;
            const long long dx = left - beside.x();
            const long long dy = top - beside.y();
            const long long distance = dx * dx + dy * dy;
            if (nearest < 0 || distance < nearest) {
                nearest = distance;
                best = spot.topLeft();
            }
        }
    return best;
}

QRect ScreenRect(const QWidget& frame)
{
    if (frame.isWindow()) return frame.frameGeometry();
    return QRect(frame.mapToGlobal(QPoint(0, 0)), frame.size());
}

QRect VisibleArea(const QWidget& documentFrame)
{
    // The part of the document area on the screen: a floating window is clipped by both.
    const QRect documents = WindowPlacement::DocumentArea(documentFrame);
    const QScreen* screen = documentFrame.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect visible = screen ? documents & screen->availableGeometry() : documents;
    return visible.isEmpty() ? documents : visible;
}

std::vector<QRect> DocumentFrames(const QWidget& document)
{
    std::vector<QRect> frames;
    const auto* own = qobject_cast<const QMdiSubWindow*>(document.parentWidget());
    const QMdiArea* area = own ? own->mdiArea() : nullptr;
    if (!area) return frames;
    for (const QMdiSubWindow* frame : area->subWindowList())
        if (frame->isVisible()) frames.push_back(ScreenRect(*frame));
    return frames;
}

std::optional<QPoint> ClearSpot(const QSize& floating, const QPoint& preferred, const std::vector<QRect>& obstacles,
                                const QRect& area)
{
    if (floating.width() > area.width() || floating.height() > area.height()) return std::nullopt;
    // The places worth trying: the preferred top and the row below each obstacle; the
    // preferred left and the columns beside each obstacle.
    std::vector<int> tops{preferred.y()};
    std::vector<int> lefts{preferred.x()};
    for (const QRect& o : obstacles) {
        tops.push_back(o.bottom() + 1 + Gap);
        lefts.push_back(o.left() - Gap - floating.width());
        lefts.push_back(o.right() + 1 + Gap);
    }
    auto inside = [&](const QRect& r) { return area.contains(r); };
    auto clear = [&](const QRect& r) {
        const QRect kept = r.adjusted(-Gap + 1, -Gap + 1, Gap - 1, Gap - 1);
        return std::none_of(obstacles.begin(), obstacles.end(), [&](const QRect& o) { return o.intersects(kept); });
    };
    // The preferred top first, then the others from the top down; at each, from the right.
    std::sort(tops.begin() + 1, tops.end());
    std::sort(lefts.begin(), lefts.end(), std::greater<>());
    for (const int top : tops)
        for (const int left : lefts) {
            if (left > preferred.x()) continue;
            const QRect spot(QPoint(left, top), floating);
            if (inside(spot) && clear(spot)) return spot.topLeft();
        }
    return std::nullopt;
}

} // namespace FloatingPlacement
