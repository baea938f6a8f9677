#include "data/WindowPlacement.h"

#include "data/AppServices.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The frame's document area that the window shows in or belongs to: the MDI area holding
// it, the one of the frame it belongs to (a sheet, a floating window), or, for a window
// not placed yet, the application frame's; null outside a frame.
const QMdiArea* AreaOf(const QWidget& window)
{
    auto areaAt = [](const QWidget* w) -> const QMdiArea* {
        if (const auto* area = qobject_cast<const QMdiArea*>(w)) return area;
        return w->findChild<QMdiArea*>(QString(), Qt::FindDirectChildrenOnly);
    };
    for (const QWidget* w = window.parentWidget(); w; w = w->parentWidget())
        if (const QMdiArea* area = areaAt(w)) return area;
    if (window.parentWidget()) return nullptr;
    const QWidget* frame = AppServices::Current().FloatingParent();
    return frame && frame != &window ? areaAt(frame) : nullptr;
}

// The frame's document area in screen coordinates.
QRect ViewportRect(const QMdiArea& area)
{
    const QWidget* viewport = area.viewport();
    return {viewport->mapToGlobal(QPoint(0, 0)), viewport->size()};
}

// The size the window's frame adds around it.
QSize Decoration(const QWidget& window)
{
    if (const auto* frame = qobject_cast<const QMdiSubWindow*>(window.parentWidget())) return frame->size() - window.size();
    if (window.isWindow()) return window.frameGeometry().size() - window.size();
    return {0, 0};
}

} // namespace

namespace WindowPlacement {

QRect Inside(const QRect& frame, const QRect& area)
{
    if (area.isEmpty()) return frame;
    const QSize size = frame.size().boundedTo(area.size());
    const int left = std::max(std::min(frame.left(), area.right() + 1 - size.width()), area.left());
    const int top = std::max(std::min(frame.top(), area.bottom() + 1 - size.height()), area.top());
    return {QPoint(left, top), size};
}

QRect DocumentArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (const QMdiArea* area = AreaOf(window)) {
        const QRect viewport = ViewportRect(*area);
        if (qobject_cast<const QMdiSubWindow*>(window.parentWidget())) {
            // A document is clipped by the viewport; within it, it keeps to the screen's
            // available rows, so that a frame taller than the screen (or reaching below it)
            // opens and grows no window past the screen's bottom, where its lists would
            // scroll out of reach. With no such row, the viewport.
            const int top = std::max(viewport.top(), available.top());
            const int bottom = std::min(viewport.bottom(), available.bottom());
            return bottom > top ? QRect(viewport.left(), top, viewport.width(), bottom - top + 1) : viewport;
        }
        const QRect visible = viewport & available;
        if (!visible.isEmpty()) return visible;
    }
    return available;
}

QSize Room(const QWidget& window)
{
    // A window not placed yet is bounded when it is placed (KeepInside).
    if (!window.parentWidget() || !AreaOf(window)) return {};
    return (DocumentArea(window).size() - Decoration(window)).expandedTo(QSize(0, 0));
}

void KeepInside(QWidget& window)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget()); frame && frame->mdiArea()) {
        // A document's frame is placed in its viewport's coordinates.
        const QPoint origin = frame->mdiArea()->viewport()->mapToGlobal(QPoint(0, 0));
        const QRect placed = Inside(frame->geometry(), DocumentArea(window).translated(-origin));
        if (placed != frame->geometry()) frame->setGeometry(placed);
        return;
    }
    if (!window.isWindow() || !AreaOf(window)) return;
    const QRect frame = window.frameGeometry();
    const QRect placed = Inside(frame, DocumentArea(window));
    if (placed.size() != frame.size()) window.resize(window.size() + (placed.size() - frame.size()));
    if (placed.topLeft() != frame.topLeft()) window.move(placed.topLeft());
}

} // namespace WindowPlacement
