/*
 * Opens a data window holding chosen rows of a source window, and keeps that step as an edit of
 * the source. Draw opens the window itself, and Apply serves undo and redo. Only the row numbers
 * are stored, so each opening reads the source's cells as they stand then.
 */
#include "data/SampleEdit.h"

#include "data/ColumnWriter.h"
#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "model/SheetModel.h"

#include <QUndoStack>

#include <utility>

SampleEdit::SampleEdit(DataWindow& source, std::vector<int> rows)
    : source_(source), rows_(std::move(rows)), title_(QStringLiteral("Sample from ") + source.windowTitle())
{
}

DataWindow* SampleEdit::Draw(DataWindow& source, std::vector<int> rows)
{
    auto edit = std::shared_ptr<SampleEdit>(new SampleEdit(source, std::move(rows)));
    DataWindow* sample = edit->Open();
    // Must come before KeepEdit, since the move leaves edit empty.
    edit->sample_ = sample;
    source.KeepEdit(std::move(edit));
    return sample;
}

DataWindow* SampleEdit::Open() const
{
    const SheetModel& sheet = *source_.Model().Sheet;
    const int n = sheet.RowCount();
    std::vector<QString> headings;
    std::vector<std::vector<QString>> columns(static_cast<std::size_t>(sheet.ColumnCount()));
    for (int c = 0; c < sheet.ColumnCount(); ++c) {
        headings.push_back(sheet.Heading(c));
        auto& column = columns[static_cast<std::size_t>(c)];
        column.reserve(rows_.size());
        // Rows count from 0. One outside the sheet is skipped in each column alike, so the columns
        // stay equally long.
        for (int r : rows_)
            if (r >= 0 && r < n) column.push_back(sheet.Cell(r, c));
    }
    const int count = static_cast<int>(headings.size());
    // Taken from a filled column, as rows_ may also count skipped rows.
    const int rows = columns.empty() ? 0 : static_cast<int>(columns.front().size());
    DataWindow* sample =
        ColumnWriter::OpenDataWindow(std::move(headings), columns, rows, source_.DataBox()->ColumnWidths(), title_, count);
    sample->SetSource(source_);
    return sample;
}

void SampleEdit::Apply(bool forward)
{
    if (forward) {
        sample_ = Open();
        return;
    }
    // The edit lets go of the window even when it then stays open because it has edits or
    // documents of its own; Redo opens another.
    DataWindow* sample = std::exchange(sample_, nullptr);
    if (!sample || sample->UndoStack().count() > 0 || !sample->Document().isEmpty()) return;
    // The rows are kept here and Redo opens the same window again: nothing is lost that
    // closing should ask about.
    sample->setWindowModified(false);
    sample->CloseWindow();
}

std::int64_t SampleEdit::Bytes() const
{
    return static_cast<std::int64_t>(sizeof(SampleEdit)) + 4 * static_cast<std::int64_t>(rows_.size()) + 2 * title_.size();
}
