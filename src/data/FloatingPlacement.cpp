#include "data/FloatingPlacement.h"

#include "data/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

} // namespace FloatingPlacement
