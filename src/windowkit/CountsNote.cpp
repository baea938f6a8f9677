/*
 * Words the notice about a document's counts column and shows it in a label along the window's
 * bottom edge. The label is created at the first text that is not empty, then reused and hidden as
 * needed.
 */
#include "windowkit/CountsNote.h"

#include "document/DataDocument.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kInset = 4;

} // namespace

QString RowsOnceNotice() { return QStringLiteral("Each point is one row and stands for its count of observations."); }

QString CountsNotice(const DataDocument& doc, bool takesCounts, bool rowsOnce, const QString& ownSentence)
{
    // The order of tests sets precedence: a refusal outranks whatever the window does with counts.
    if (doc.CountsColumn() < 1) return {};
    if (const QString& refusal = doc.CountsRefusal(); !refusal.isEmpty()) {
        QString said = refusal;
        // Drops the refusal's own full stop, as the appended text begins with one.
        if (said.endsWith(u'.')) said.chop(1);
        return said + QStringLiteral(". Each row counts once here until the counts are mended.");
    }
    if (rowsOnce) return RowsOnceNotice();
    if (takesCounts) return ownSentence;
    if (!ownSentence.isEmpty()) return QStringLiteral("Each row counts once here: ") + ownSentence;
    return QStringLiteral("Each row counts once here: this window does not take the counts yet.");
}

void CountsNote::Say(const QString& text)
{
    if (text.isEmpty()) {
        if (label_) label_->hide();
        return;
    }
    if (!label_) {
        label_ = new QLabel(&window_);
        QFont italic = label_->font();
        italic.setItalic(true);
        label_->setFont(italic);
        label_->setWordWrap(true);
        label_->setAutoFillBackground(true);
        label_->setMargin(2);
    }
    label_->setText(text);
    // Follows setText because the height depends on the wrapped text.
    Place();
    label_->show();
    label_->raise();
}

// Tests isHidden rather than visibility, so a note counts as said even before its window is shown.
QString CountsNote::Said() const { return label_ && !label_->isHidden() ? label_->text() : QString(); }

void CountsNote::Place()
{
    if (!label_) return;
    // A window 300 wide gives 292; the floor of 40 keeps the width positive in a tiny window.
    const int width = std::max(window_.width() - 2 * kInset, 40);
    label_->setFixedWidth(width);
    label_->setFixedHeight(label_->heightForWidth(width));
    label_->move(kInset, window_.height() - label_->height() - kInset);
}
