/*
 * Remembers, until the clipboard changes, whether the text it offers is more than empty. Look
 * fetches the text when that is unknown and fills holds_; MayHold consults holds_ without
 * fetching, and the change signal resets it.
 */
#include "platform/qt/ClipboardText.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMimeData>

#include <new>

namespace {

bool OffersText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

ClipboardText::ClipboardText()
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { holds_.reset(); });
}

// Unknown counts as yes: offered text gives false only after a look found it empty.
bool ClipboardText::MayHold() const { return OffersText() && holds_.value_or(true); }

bool ClipboardText::Look()
{
    if (!holds_) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            holds_ = data && data->hasText() && !data->text().isEmpty();
        } catch (const std::bad_alloc&) {
            // Too large to hold here twice: the paste itself says so.
            holds_ = true;
        }
        QGuiApplication::restoreOverrideCursor();
    }
    return *holds_ && OffersText();
}
