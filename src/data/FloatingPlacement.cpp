/*
 * Finds places for floating windows around document windows, and moves a document window out from
 * under the floating ones. Rectangles are compared in screen coordinates, so ScreenRect converts
 * the frames first and a move converts the result back. ClearOfFloating collects the obstacles
 * with FloatingFrames and leaves the search to ClearSpot. Nothing is kept between calls.
 */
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
    // QRect's right() is the last pixel inside: a document at 100 and 400 wide ends at 499, so the
    // floating window starts at 500 + Gap.
    int left = document.right() + 1 + Gap;
    if (left + width - 1 > area.right()) {
        left = document.left() - Gap - width;
        // With no room on either side it goes flush with the area's right edge, even over the
        // document.
        if (left < area.left()) left = area.right() + 1 - width;
    }
    return WindowPlacement::Inside(QRect(QPoint(left, document.top()), floating), area).topLeft();
}

QRect ScreenRect(const QWidget& frame)
{
    // A top-level frame's geometry is already in screen coordinates; a child's is relative to its
    // parent and must be mapped.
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
    // When the document area lies wholly off the screen the intersection is empty, so the whole
    // area is used instead.
    return visible.isEmpty() ? documents : visible;
}

std::vector<QRect> DocumentFrames(const QWidget& document)
{
    std::vector<QRect> frames;
    const auto* own = qobject_cast<const QMdiSubWindow*>(&document);
    // The caller may pass the subwindow itself or the widget inside it. Anything else gives an
    // empty list.
    if (!own) own = qobject_cast<const QMdiSubWindow*>(document.parentWidget());
    const QMdiArea* area = own ? own->mdiArea() : nullptr;
    if (!area) return frames;
    for (const QMdiSubWindow* frame : area->subWindowList(QMdiArea::StackingOrder))
        if (frame->isVisible()) frames.push_back(ScreenRect(*frame));
    return frames;
}

std::vector<QRect> FloatingFrames(const QWidget& frame)
{
    std::vector<QRect> frames;
    for (const QObject* child : frame.children()) {
        const auto* window = qobject_cast<const QWidget*>(child);
        if (window && window->isWindow() && window->windowType() == Qt::Tool && window->isVisible())
            frames.push_back(ScreenRect(*window));
    }
    return frames;
}

void ClearOfFloating(QWidget& documentFrame, const QWidget& frame)
{
    const std::vector<QRect> floating = FloatingFrames(frame);
    const QRect now = ScreenRect(documentFrame);
    // A document window that no floating window touches stays where it is, as does one for which
    // no clear spot is found.
    if (std::none_of(floating.begin(), floating.end(), [&](const QRect& f) { return f.intersects(now); })) return;
    const QWidget* viewport = documentFrame.parentWidget();
    if (!viewport) return;
    const QRect area(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    if (const auto spot = ClearSpot(now.size(), now.topLeft(), floating, area))
        documentFrame.move(viewport->mapFromGlobal(*spot));
}

// Returns the clear spot nearest to preferred, or none. Only positions that keep a preferred
// coordinate, touch an edge of the area or stand Gap away from an obstacle are tried: 4 obstacles
// give 11 lefts and 11 tops, 121 spots. Each spot is tested against the obstacles, so their number
// is capped at MostObstacles; those beyond it are ignored and may be covered.
std::optional<QPoint> ClearSpot(const QSize& floating, const QPoint& preferred, const std::vector<QRect>& obstacles,
                                const QRect& area)
{
    if (floating.width() > area.width() || floating.height() > area.height()) return std::nullopt;
    const std::size_t considered = std::min(obstacles.size(), static_cast<std::size_t>(MostObstacles));
    const int w = floating.width();
    const int h = floating.height();
    std::vector<int> lefts{preferred.x(), area.left(), area.right() + 1 - w};
    std::vector<int> tops{preferred.y(), area.top(), area.bottom() + 1 - h};
    for (std::size_t i = 0; i < considered; ++i) {
        const QRect& o = obstacles[i];
        lefts.push_back(o.right() + 1 + Gap);
        lefts.push_back(o.left() - Gap - w);
        tops.push_back(o.bottom() + 1 + Gap);
        tops.push_back(o.top() - Gap - h);
    }
    auto clear = [&](const QRect& spot) {
        if (!area.contains(spot)) return false;
        // Growing the spot by Gap demands that distance on each side. A left of o.right() + 1 +
        // Gap grows back to o.right() + 1, which just misses the obstacle.
        const QRect kept = spot.adjusted(-Gap, -Gap, Gap, Gap);
        for (std::size_t i = 0; i < considered; ++i)
            if (obstacles[i].intersects(kept)) return false;
        return true;
    };
    // From the top down and from the right, so that the first of equally near spots wins.
    std::sort(tops.begin(), tops.end());
    std::sort(lefts.begin(), lefts.end(), std::greater<>());
    std::optional<QPoint> best;
    long long nearest = 0;
    for (const int top : tops)
        for (const int left : lefts) {
            // Squares of screen distances can pass an int's range: 50000 squared is 2500000000.
            const long long dx = left - preferred.x();
            const long long dy = top - preferred.y();
            const long long distance = dx * dx + dy * dy;
            // The cheap distance test spares the obstacle test for spots that cannot win, and its
            // >= keeps the earlier of two equally near ones.
            if (best && distance >= nearest) continue;
            if (!clear(QRect(QPoint(left, top), floating))) continue;
            best = QPoint(left, top);
            nearest = distance;
        }
    return best;
}

} // namespace FloatingPlacement
