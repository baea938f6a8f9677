#include "data/FloatingWindow.h"

#include "data/AppServices.h"
#include "data/FloatingPlacement.h"
#include "data/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Counts the floating windows' comings to the front, in the order they came.
quint64 stackings = 0;

} // namespace

FloatingWindow::FloatingWindow(const QString& title, QSize designed)
    : QWidget(AppServices::Current().FloatingParent(), Qt::Tool), designed_(designed)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    resize(designed);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
}

void FloatingWindow::BoundFrame(const QSize& most)
{
    const QSize frame = frameGeometry().size();
    if (const QSize bounded = frame.boundedTo(most); bounded != frame) resize(size() + (bounded - frame));
}

void FloatingWindow::ShowBeside(const QWidget& documentFrame)
{
    using namespace FloatingPlacement;
    const QRect document = ScreenRect(documentFrame);
    const QRect area = VisibleArea(documentFrame);
    // Clear of the other documents of the frame (the analysis windows beside the data) and of
    // the other floating windows, where the area has room.
    std::vector<QRect> obstacles{document};
    for (const QRect& other : DocumentFrames(documentFrame))
        if (other != document) obstacles.push_back(other);
    for (const QObject* child : parentWidget() ? parentWidget()->children() : QObjectList()) {
        const auto* window = qobject_cast<const QWidget*>(child);
        if (window && window != this && window->isWindow() && window->isVisible()) obstacles.push_back(ScreenRect(*window));
    }
    // Where the area has no such room, a window of its own may take the screen's free room
    // beside the frame, clear of the frame's menu bar and edges as well.
    const QScreen* screen = documentFrame.screen() ? documentFrame.screen() : QGuiApplication::primaryScreen();
    const QRect free = isWindow() && screen ? screen->availableGeometry() : QRect();
    std::vector<QRect> beyond = obstacles;
    if (const QWidget* frame = documentFrame.window(); frame && frame != &documentFrame) {
        const QRect outer = ScreenRect(*frame);
        beyond.push_back(QRect(outer.topLeft(), QPoint(outer.right(), area.top() - 1)));
        beyond.push_back(QRect(QPoint(outer.left(), area.bottom() + 1), outer.bottomRight()));
        beyond.push_back(QRect(outer.topLeft(), QPoint(area.left() - 1, outer.bottom())));
        beyond.push_back(QRect(QPoint(area.right() + 1, outer.top()), outer.bottomRight()));
    }
    // Bounded to the area first, so that its edges and title bar stay within reach and the
    // search places it at the size it has.
    auto place = [&] {
        BoundFrame(area.size());
        const QSize size = frameGeometry().size();
        const QPoint beside = Beside(document, size, area);
        std::optional<QPoint> spot = ClearSpot(size, beside, obstacles, area);
        if (!spot && !free.isEmpty()) spot = ClearSpot(size, beside, beyond, free);
        move(spot.value_or(beside));
    };
    place();
    show();
    // The window's frame has its real size once shown: placed again with it.
    place();
}

bool FloatingWindow::event(QEvent* event)
{
    // A window comes to the front when shown, raised or activated itself (clicked), not when
    // the frame it belongs to is (its tool windows are told of that too). The activation that
    // a window system sends a window it has just shown comes later, after the window may have
    // been raised since: it is the show's, which counted already (one for each show).
    switch (event->type()) {
    case QEvent::Show:
        stacked_ = ++stackings;
        ++showsUnactivated_;
        break;
    case QEvent::ZOrderChange: stacked_ = ++stackings; break;
    case QEvent::WindowActivate:
        if (!windowHandle() || QGuiApplication::focusWindow() != windowHandle()) break;
        if (showsUnactivated_ > 0) --showsUnactivated_;
        else stacked_ = ++stackings;
        break;
    default: break;
    }
    return QWidget::event(event);
}

std::vector<FloatingWindow*> FloatingWindow::BackToFront(const std::vector<QWidget*>& windows)
{
    std::vector<FloatingWindow*> floating;
    for (QWidget* window : windows)
        if (auto* one = qobject_cast<FloatingWindow*>(window)) floating.push_back(one);
    std::stable_sort(floating.begin(), floating.end(),
                     [](const FloatingWindow* a, const FloatingWindow* b) { return a->Stacked() < b->Stacked(); });
    return floating;
}

void FloatingWindow::Reopen(const QPoint& frame)
{
    const QRect kept(frame, frameGeometry().size());
    const QScreen* screen = QGuiApplication::screenAt(kept.center());
    if (!screen) screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect placed = screen ? WindowPlacement::Inside(kept, screen->availableGeometry()) : kept;
    if (placed.size() != kept.size()) BoundFrame(placed.size());
    move(placed.topLeft());
    raise();
}
