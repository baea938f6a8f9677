#include "data/FloatingPlacement.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace FloatingPlacement {

QPoint Beside(const QRect& document, const QSize& floating, const QRect& area)
{
    const int width = floating.width();
    const int height = floating.height();
    int left = document.right() + 1 + Gap;
    if (left + width - 1 > area.right()) {
        left = document.left() - Gap - width;
        if (left < area.left()) left = area.right() + 1 - width;
    }
    left = std::max(std::min(left, area.right() + 1 - width), area.left());
    const int top = std::max(std::min(document.top(), area.bottom() + 1 - height), area.top());
    return QPoint(left, top);
}

QRect ScreenRect(const QWidget& frame)
{
    if (frame.isWindow()) return frame.frameGeometry();
    return QRect(frame.mapToGlobal(QPoint(0, 0)), frame.size());
}

QRect VisibleArea(const QWidget& documentFrame)
{
    const QScreen* screen = documentFrame.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    for (const QWidget* w = documentFrame.parentWidget(); w; w = w->parentWidget())
        if (const auto* documents = qobject_cast<const QMdiArea*>(w)) {
            const QWidget* viewport = documents->viewport();
            const QRect visible = QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()) & available;
            if (!visible.isEmpty()) return visible;
            break;
        }
    return available;
}

} // namespace FloatingPlacement
