/*
 * Brings sizes up to date in a widget tree that Qt has not shown yet. FollowFrame settles one size
 * between window and frame; LayOutControls delivers the resize events still pending below the
 * window.
 */
#include "windowkit/Unshown.h"

#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QWidget>

#include <vector>

namespace Unshown {

void FollowFrame(QWidget& window)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    if (!frame || frame->isVisible()) return;
    const QSize inside = frame->contentsRect().size();
    const QSize decoration = frame->size() - inside;
    if (window.size() != inside) window.resize(inside);
    // The window's size limits can override the resize: with 300 inside, a least width of 400 and
    // 8 of decoration, the frame becomes 408 wide.
    if (window.size() != inside) frame->resize(window.size() + decoration);
}

void LayOutControls(QWidget& window)
{
    if (window.isVisible()) return;
    window.ensurePolished();
    std::vector<QWidget*> pending{&window};
    // The list grows during the walk, so it is read by index; an iterator would be invalidated.
    for (std::size_t next = 0; next < pending.size(); ++next) {
        QWidget* widget = pending[next];
        if (widget != &window && widget->testAttribute(Qt::WA_PendingResizeEvent)) {
            // What the showing sends it, once.
            QResizeEvent resized(widget->size(), QSize());
            QCoreApplication::sendEvent(widget, &resized);
            widget->setAttribute(Qt::WA_PendingResizeEvent, false);
        }
        for (QObject* child : widget->children())
            if (auto* control = qobject_cast<QWidget*>(child); control && !control->isWindow()) pending.push_back(control);
    }
}

} // namespace Unshown
