/*
 * Opens a window on a copy of chosen source rows and keeps just the row numbers for Redo. Draw
 * opens the sample before handing the edit to the source's history; Apply later closes that window
 * or builds it again through Open.
 */
#include "document/SampleEdit.h"

#include "document/DocumentView.h"
#include "model/SheetModel.h"

#include <utility>

SampleEdit::SampleEdit(DataDocument& source, DocumentView& view, const QString& title, std::vector<int> rows)
    : source_(source), view_(view), rows_(std::move(rows)), title_(title)
{
}

void SampleEdit::Draw(DataDocument& source, DocumentView& view, const QString& title, std::vector<int> rows)
{
    auto edit = std::shared_ptr<SampleEdit>(new SampleEdit(source, view, title, std::move(rows)));
    edit->Open();
    source.KeepEdit(std::move(edit));
}

void SampleEdit::Open()
{
    const SheetModel& sheet = source_.Sheet();
    const int n = sheet.RowCount();
    std::vector<QString> headings;
    std::vector<std::vector<QString>> columns(static_cast<std::size_t>(sheet.ColumnCount()));
    for (int c = 0; c < sheet.ColumnCount(); ++c) {
        headings.push_back(sheet.Heading(c));
        auto& column = columns[static_cast<std::size_t>(c)];
        column.reserve(rows_.size());
        // A row listed twice is copied twice, and one outside the sheet is skipped in every column
        // alike, so the first column's length serves for all.
        for (int r : rows_)
            if (r >= 0 && r < n) column.push_back(sheet.Cell(r, c));
    }
    const int rows = columns.empty() ? 0 : static_cast<int>(columns.front().size());
    sample_ = view_.OpenCopy(std::move(headings), columns, rows, title_);
}

void SampleEdit::Apply(bool forward)
{
    if (forward) {
        Open();
        return;
    }
    // The link is cleared before the close, so Opened no longer matches this window even if it
    // stays open.
    DocumentView* sample = sample_.get();
    sample_.clear();
    if (sample) sample->CloseIfUntouched();
}

std::int64_t SampleEdit::Bytes() const
{
    return static_cast<std::int64_t>(sizeof(SampleEdit)) + 4 * static_cast<std::int64_t>(rows_.size()) + 2 * title_.size();
}
