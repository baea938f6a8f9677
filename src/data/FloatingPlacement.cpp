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
