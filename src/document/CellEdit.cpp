/*
 * Keeps one typed cell as an undoable edit. Type drops positions outside the sheet and unchanged
 * text before handing the edit to the document; Apply then writes the new or old text by
 * direction, slices again where needed and refreshes the views.
 */
#include "document/CellEdit.h"

#include "document/DocumentView.h"
#include "document/EditBytes.h"
#include "model/SheetModel.h"

#include <algorithm>
#include <memory>
#include <utility>

CellEdit::CellEdit(DataDocument& doc, DocumentView& view, QString name, int row, int column, QString before, QString after)
    : doc_(doc), view_(view), name_(std::move(name)), row_(row), column_(column), before_(std::move(before)),
      after_(std::move(after)), undo_(doc, {})
{
}

void CellEdit::Type(DataDocument& doc, DocumentView& view, int row, int column, const QString& text)
{
    const SheetModel& sheet = doc.Sheet();
    if (row < 0 || row >= sheet.RowCount() || column < 0 || column >= sheet.ColumnCount()) return;
    QString before = sheet.Cell(row, column);
    if (before == text) return;
    // The constructor is private, so std::make_shared could not call it.
    doc.Carry(std::shared_ptr<CellEdit>(
        new CellEdit(doc, view, doc.TakeEditName(QStringLiteral("Typing")), row, column, std::move(before), text)));
}

void CellEdit::Apply(bool forward)
{
    doc_.EditSheet().SetCell(row_, column_, forward ? after_ : before_);
    doc_.TakeCell(row_, column_);
    // Put runs only when undoing; if it reports a change, the data is sliced again even when no
    // condition names this column.
    const bool sliceMoved = !forward && undo_.Put(doc_);
    // A slice of the typed column lists its values again; the colours follow with the rest.
    const std::vector<SliceCondition>& slice = doc_.SliceConditions();
    // Conditions count columns from 1, column_ from 0: column_ 2 matches condition column 3.
    const bool sliced =
        sliceMoved ||
        std::any_of(slice.begin(), slice.end(), [&](const SliceCondition& condition) { return condition.Column == column_ + 1; });
    if (sliced) {
        doc_.Slice();
        view_.ShowSlice();
    }
    if (forward) undo_.Settle(doc_);
    // Else only a coloured variable shows the new value (the cell repaints itself).
    ShowEdited(doc_, view_, !sliced && doc_.ColourVariable() == column_ + 1);
}

std::int64_t CellEdit::Bytes() const
{
    return static_cast<std::int64_t>(sizeof(CellEdit)) + TextBytes(name_) + TextBytes(before_) + TextBytes(after_) +
           undo_.Bytes();
}
