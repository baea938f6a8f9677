/*
 * An event filter on the application marks the canvas being painted and reports other widgets
 * whose paint events arrive before that canvas emits Painting. The filter sees a paint event ahead
 * of its widget, so the mark stands before drawing starts; the signal clears it.
 */
#include "PaintsInsideCanvas.h"

#include "plot/Canvas.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace LayoutCheck {

namespace {

// The title of the document or top-level window that holds the widget.
QString HoldingTitle(const QWidget* widget)
{
    while (!widget->isWindow() && !qobject_cast<const QMdiSubWindow*>(widget->parentWidget())) widget = widget->parentWidget();
    return widget->windowTitle();
}

} // namespace

PaintsInsideCanvas::PaintsInsideCanvas() { QCoreApplication::instance()->installEventFilter(this); }

PaintsInsideCanvas::~PaintsInsideCanvas() { QCoreApplication::instance()->removeEventFilter(this); }

bool PaintsInsideCanvas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (painting_ && widget != painting_) {
        const QString finding = QStringLiteral("%1: %2 %3 is painted inside the paint of a canvas")
                                    .arg(HoldingTitle(painting_),
                                         QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        // Repaints of the same widget give the same text, which is listed once.
        if (!found_.contains(finding)) found_ << finding;
    }
    if (auto* canvas = qobject_cast<Canvas*>(watched)) {
        // Connected after the window's own drawing, so it runs when that drawing is done.
        if (!watched_.contains(canvas)) {
            watched_.insert(canvas);
            connect(canvas, &Canvas::Painting, this, [this] { painting_ = nullptr; });
            // A later canvas may get the same address; a stale entry would keep it from being
            // connected.
            connect(canvas, &QObject::destroyed, this, [this, canvas] { watched_.remove(canvas); });
        }
        painting_ = canvas;
    }
    // False lets the paint reach its widget; true would stop it there.
    return false;
}

} // namespace LayoutCheck
