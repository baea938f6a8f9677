#include "platform/qt/PasteGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The multi-line text edit that takes its events through watched (the edit itself or its
// viewport) and that the user may type into; null for anything else.
const QWidget* EditableTextEdit(const QObject* watched)
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    for (int step = 0; widget && step < 2; ++step, widget = widget->parentWidget()) {
        if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
            return plain->isReadOnly() ? nullptr : plain;
        if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) return rich->isReadOnly() ? nullptr : rich;
    }
    return nullptr;
}

// What a paste from that clipboard mode would insert holds no format (or is missing).
bool NothingToPaste(QClipboard::Mode mode)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    return !data || data->formats().isEmpty();
}

bool IsMiddleRelease(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonRelease &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::MiddleButton;
}

bool IsPasteKey(QEvent* event)
{
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste);
}

} // namespace

PasteGuard::PasteGuard()
{
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

bool PasteGuard::eventFilter(QObject* watched, QEvent* event)
{
    const bool middle = IsMiddleRelease(event);
    if (!middle && !IsPasteKey(event)) return false;
    if (!EditableTextEdit(watched)) return false;
    if (middle) return QGuiApplication::clipboard()->supportsSelection() && NothingToPaste(QClipboard::Selection);
    return NothingToPaste(QClipboard::Clipboard);
}
