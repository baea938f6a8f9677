// Edit > Paste into the sheet: TAB text written from the selection's top left cell as one step
// of the history, with the rows and columns it runs past the table added in that step.
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "document/ColumnsEdit.h"
#include "document/PasteEdit.h"
#include "document/RowsEdit.h"
#include "model/SheetModel.h"
#include "model/TextImport.h"
#include "platform/Platform.h"

#include <QItemSelectionModel>

#include <algorithm>
#include <cstdint>

namespace {

// The text's lines, each as its TAB-separated fields: CR, LF and CR-LF each end a line, and
// the line end that closes the text starts no line of its own. A byte-order mark is no text.
std::vector<QStringList> Lines(QStringView text)
{
    if (text.startsWith(QChar(0xFEFF))) text = text.mid(1);
    std::vector<QStringList> lines;
    const qsizetype size = text.size();
    for (qsizetype start = 0; start < size;) {
        qsizetype end = start;
        while (end < size && text[end] != u'\n' && text[end] != u'\r') ++end;
        lines.push_back(text.mid(start, end - start).toString().split(u'\t'));
        if (end + 1 < size && text[end] == u'\r' && text[end + 1] == u'\n') ++end;
        start = end + 1;
    }
    return lines;
}

} // namespace

bool DataWindow::TakesPaste() const
{
    return dataBox_ && sheet_->ColumnCount() > 0 && dataBox_->selectionModel()->hasSelection();
}

void DataWindow::PasteCells(const QString& text)
{
    if (!FinishEdit() || doc_->Changing()) return;
    const auto [top, left] = SheetSelection::TopLeft(dataBox_->Selected());
    if (top < 0 || left < 0) return;
    const std::vector<QStringList> lines = Lines(text);
    if (lines.empty()) return;
    qsizetype width = 0;
    for (const QStringList& line : lines) width = std::max(width, line.size());
    // What cannot be placed is refused before anything changes.
    const auto refuse = [](const QString& reason) {
        Platform::ShowMessage("Could not paste the data here. " + reason.toStdString() + ".");
    };
    const std::int64_t rows = std::int64_t{top} + static_cast<std::int64_t>(lines.size());
    const std::int64_t columns = std::int64_t{left} + width;
    if (columns > static_cast<std::int64_t>(TextImport::MaxColumns))
        return refuse(QStringLiteral("From column %1 its lines run past column %2; a sheet holds at most %2 columns")
                          .arg(left + 1)
                          .arg(TextImport::MaxColumns));
    if (rows > static_cast<std::int64_t>(TextImport::RowBound()))
        return refuse(QStringLiteral("From row %1 its lines run past row %2; a sheet holds at most %2 rows")
                          .arg(top + 1)
                          .arg(TextImport::RowBound()));
    const int had = sheet_->ColumnCount();
    for (int c = left; c < std::min<std::int64_t>(columns, had); ++c)
        if (!sheet_->Editable(c))
            return refuse(QStringLiteral("Column \u201C%1\u201D was made by a command, and its cells take no typing: paste "
                                         "beside it")
                              .arg(sheet_->Heading(c)));

    // The cells of the columns the sheet has, and the columns added past its right end, each
    // as long as the sheet will be; a line shorter than the longest leaves its last cells empty.
    const int longer = static_cast<int>(std::max<std::int64_t>(rows, sheet_->RowCount()));
    std::vector<std::vector<QString>> written(static_cast<std::size_t>(std::min<std::int64_t>(columns, had) - left));
    std::vector<CellColumn> added;
    for (qsizetype k = 0; k < width; ++k) {
        const int c = left + static_cast<int>(k);
        if (c >= had) added.emplace_back(longer);
        for (std::size_t r = 0; r < lines.size(); ++r) {
            const QString cell = k < lines[r].size() ? lines[r][k] : QString();
            if (c < had) written[static_cast<std::size_t>(c - left)].push_back(cell);
            else added.back().Set(top + static_cast<int>(r), cell);
        }
    }
    const int moreRows = static_cast<int>(std::max<std::int64_t>(rows - sheet_->RowCount(), 0));
    const bool grows = moreRows > 0 || !added.empty();
    // The rows and columns added, then the cells written: one step of the history, named by
    // the last.
    if (grows) doc_->HoldEdits();
    if (moreRows > 0) RowsEdit::Insert(*doc_, *this, sheet_->RowCount(), moreRows);
    if (!added.empty()) ColumnsEdit::Append(*doc_, *this, std::move(added));
    if (grows) doc_->JoinNextEdit();
    PasteEdit::Paste(*doc_, *this, top, left, std::move(written), grows);
    if (grows) doc_->ReleaseHeld();
    ShowSortOfHistory();
    // The cells written are selected, as a spreadsheet shows a paste.
    if (QItemSelectionModel* selection = dataBox_->selectionModel(); selection && top < sheet_->rowCount()) {
        const int bottom = std::min(static_cast<int>(rows), sheet_->rowCount()) - 1;
        const int right = std::min(static_cast<int>(columns), sheet_->ColumnCount()) - 1;
        selection->select(QItemSelection(sheet_->index(top, left), sheet_->index(bottom, right)), QItemSelectionModel::ClearAndSelect);
        selection->setCurrentIndex(sheet_->index(top, left), QItemSelectionModel::NoUpdate);
    }
}
