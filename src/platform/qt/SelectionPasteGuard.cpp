#include "platform/qt/SelectionPasteGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The widget is a multi-line text edit or the viewport it takes its mouse events through.
bool IsTextEdit(const QObject* watched)
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget) return false;
    const auto isEdit = [](const QWidget* w) {
        return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
    };
    return isEdit(widget) || (widget->parentWidget() && isEdit(widget->parentWidget()));
}

} // namespace

SelectionPasteGuard::SelectionPasteGuard()
{
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

bool SelectionPasteGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease) return false;
    if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton) return false;
    if (!IsTextEdit(watched)) return false;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) return false;
    // No program owns the selection: its content is null or holds no format at all.
    const QMimeData* selection = clipboard->mimeData(QClipboard::Selection);
    return !selection || selection->formats().isEmpty();
}
