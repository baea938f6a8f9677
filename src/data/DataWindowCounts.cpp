// The data set's counts in its window: Edit > Counts (the counts column's heading comes
// marked from the document's sheet), the frame's title counting the rows and the
// observations they stand for, and the reason the counts stopped serving, said once, when an
// edit makes one of them bad. An edit that does so is kept: the counts stand aside (every
// window counts each row once, and says why) until the cell is mended or the edit undone.
#include "data/DataWindow.h"

#include "document/CountsEdit.h"
#include "document/CountsReading.h"
#include "model/SheetModel.h"
#include "platform/Platform.h"

QString DataWindow::ChooseCounts(int c)
{
    if (!FinishEdit()) return {};
    return CountsEdit::Choose(*doc_, *this, c);
}

QString DataWindow::CountsTitle() const
{
    if (doc_->CountsColumn() < 1) return {};
    const int rows = doc_->Sheet().RowCount();
    if (!doc_->CountsRefusal().isEmpty())
        return QStringLiteral(" \u2014 %1 %2, counts not in force")
            .arg(Counts::Grouped(rows), rows == 1 ? QStringLiteral("row") : QStringLiteral("rows"));
    return QStringLiteral(" \u2014 ") + Counts::RowsCounted(rows, doc_->CountedTotal());
}

void DataWindow::ShowCounts()
{
    UpdateFrameTitle();
    const QString& refusal = doc_->CountsRefusal();
    const bool newly = !refusal.isEmpty() && refusal != shownCountsRefusal_;
    shownCountsRefusal_ = refusal;
    if (newly)
        Platform::ShowMessage((refusal + QStringLiteral(". Until they are mended, or the change undone, each row counts once.")).toStdString());
}
