/*
 * Inserts or deletes sheet rows as one undoable change. Insert and Delete settle the list of rows,
 * build an edit whose base constructor captures the side before, and pass it to Keep, which does
 * the change through Apply(true) and records it. Undo and Redo use the same Apply, so the row list
 * and any cell texts must be complete before Keep.
 */
#include "document/RowsEdit.h"

#include "document/EditBytes.h"
#include "model/SheetModel.h"

#include <algorithm>
#include <memory>
#include <utility>

RowsEdit::RowsEdit(DataDocument& doc, DocumentView& view, QString name, bool inserts, std::vector<int> rows)
    : ShapeEdit(doc, view, std::move(name)), inserts_(inserts), rows_(std::move(rows))
{
    rows_.shrink_to_fit();
    // A row change leaves every column where it is: the other side starts from this one,
    after_ = before_;
    // but the first doing judges every column's kind by its cells as they then stand.
    after_.Kinds.clear();
}

void RowsEdit::Insert(DataDocument& doc, DocumentView& view, int at, int count)
{
    const int rows = doc.Sheet().RowCount();
    if (count < 1 || doc.Sheet().ColumnCount() < 1) return;
    at = std::clamp(at, 0, rows);
    std::vector<int> inserted(static_cast<std::size_t>(count));
    // The places are those the new rows will have in the longer sheet: at 4 with count 3 gives 4,
    // 5, 6.
    for (int i = 0; i < count; ++i) inserted[static_cast<std::size_t>(i)] = at + i;
    // Named as the row numbers show them: "Insert Row 5", "Insert 3 Rows".
    const QString own = count == 1 ? QStringLiteral("Insert Row %1").arg(at + 1) : QStringLiteral("Insert %1 Rows").arg(count);
    Keep(doc, std::shared_ptr<ShapeEdit>(new RowsEdit(doc, view, doc.TakeEditName(own), true, std::move(inserted))));
}

void RowsEdit::Delete(DataDocument& doc, DocumentView& view, std::vector<int> rows)
{
    const SheetModel& sheet = doc.Sheet();
    // Sorting brings repeats together, as unique needs: in a sheet of 5 rows, {7, 2, -1, 2} comes
    // down to {2}.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [&](int r) { return r < 0 || r >= sheet.RowCount(); });
    if (rows.empty()) return;
    const QString own = rows.size() == 1 ? QStringLiteral("Delete Row %1").arg(rows.front() + 1)
                                         : QStringLiteral("Delete %1 Rows").arg(rows.size());
    auto edit = std::shared_ptr<RowsEdit>(new RowsEdit(doc, view, doc.TakeEditName(own), false, std::move(rows)));
    edit->cells_.resize(static_cast<std::size_t>(sheet.ColumnCount()));
    // The texts must be read here, while the rows are still in the sheet: Keep removes them.
    for (int c = 0; c < sheet.ColumnCount(); ++c) {
        std::vector<QString>& cells = edit->cells_[static_cast<std::size_t>(c)];
        cells.reserve(edit->rows_.size());
        for (int r : edit->rows_) cells.push_back(sheet.Cell(r, c));
    }
    Keep(doc, std::move(edit));
}

void RowsEdit::Apply(bool forward)
{
    SheetModel& sheet = doc_.EditSheet();
    // Rows go in when an insert is done or a delete is undone, and come out in the other two
    // cases; only a delete has texts to put back.
    if (inserts_ == forward) sheet.InsertRows(rows_, inserts_ ? nullptr : &cells_);
    else sheet.RemoveRows(rows_);
    // On the first doing slicesKept_ is still false, so the slice's conditions are left alone
    // until Finish has compared both sides.
    Show(forward ? after_ : before_, slicesKept_);
}

std::int64_t RowsEdit::Bytes() const
{
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(RowsEdit) + sizeof(int) * rows_.capacity()) + TextBytes(name_);
    for (const std::vector<QString>& column : cells_)
        for (const QString& text : column) bytes += TextBytes(text);
    return bytes + SidesBytes();
}
