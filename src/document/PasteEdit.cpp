/*
 * Writes a rectangle of texts into the sheet as one history step and puts the former texts back on
 * Undo. Paste checks the block and reads the old cells before it hands the edit to the document;
 * Apply serves both directions, choosing which stored block to write. The cells go in first, then
 * the slice is computed from them, and the view is told last.
 */
#include "document/PasteEdit.h"

#include "document/DocumentView.h"
#include "document/EditBytes.h"
#include "model/SheetModel.h"

#include <algorithm>
#include <memory>
#include <utility>

PasteEdit::PasteEdit(DataDocument& doc, DocumentView& view, QString name, int top, int left,
                     std::vector<std::vector<QString>> before, std::vector<std::vector<QString>> after)
    : doc_(doc), view_(view), name_(std::move(name)), top_(top), left_(left), before_(std::move(before)),
      after_(std::move(after)), undo_(doc, {})
{
}

void PasteEdit::Paste(DataDocument& doc, DocumentView& view, int top, int left, std::vector<std::vector<QString>> texts,
                      bool evenUnchanged)
{
    const SheetModel& sheet = doc.Sheet();
    if (texts.empty() || top < 0 || left < 0 || left + static_cast<int>(texts.size()) > sheet.ColumnCount()) return;
    bool changes = false;
    std::vector<std::vector<QString>> before(texts.size());
    for (std::size_t c = 0; c < texts.size(); ++c) {
        const int column = left + static_cast<int>(c);
        // Columns of the block may differ in length, so each is measured on its own. Nothing has
        // been written yet, so returning here leaves the sheet as it was.
        if (top + static_cast<int>(texts[c].size()) > sheet.RowCount()) return;
        before[c].reserve(texts[c].size());
        for (std::size_t r = 0; r < texts[c].size(); ++r) {
            before[c].push_back(sheet.Cell(top + static_cast<int>(r), column));
            changes = changes || before[c].back() != texts[c][r];
        }
    }
    if (!changes && !evenUnchanged) return;
    doc.Carry(std::shared_ptr<PasteEdit>(
        new PasteEdit(doc, view, doc.TakeEditName(QStringLiteral("Paste")), top, left, std::move(before), std::move(texts))));
}

void PasteEdit::Apply(bool forward)
{
    SheetModel& sheet = doc_.EditSheet();
    const std::vector<std::vector<QString>>& texts = forward ? after_ : before_;
    const int columns = static_cast<int>(texts.size());
    for (int c = 0; c < columns; ++c) {
        const std::vector<QString>& cells = texts[static_cast<std::size_t>(c)];
        for (std::size_t r = 0; r < cells.size(); ++r) sheet.SetCell(top_ + static_cast<int>(r), left_ + c, cells[r]);
        // Once per column, after its last cell, with both rows inclusive: three cells from top_ 4
        // are rows 4 to 6.
        doc_.TakeCells(top_, top_ + static_cast<int>(cells.size()) - 1, left_ + c);
    }
    // Put runs on Undo only, once the old cells are back; its result forces a new slice even where
    // no condition names a pasted column.
    const bool sliceMoved = !forward && undo_.Put(doc_);
    // A slice of a pasted column lists its values again; the colours follow with the rest.
    const auto inBlock = [&](int column) { return column > left_ && column <= left_ + columns; };
    // Conditions count columns from 1 but left_ counts from 0: with left_ 2 and three columns,
    // inBlock accepts 3 to 5.
    const std::vector<SliceCondition>& slice = doc_.SliceConditions();
    const bool sliced = sliceMoved || std::any_of(slice.begin(), slice.end(), [&](const SliceCondition& condition) {
                            return inBlock(condition.Column);
                        });
    if (sliced) {
        doc_.Slice();
        view_.ShowSlice();
    }
    if (forward) undo_.Settle(doc_);
    // Else only a coloured variable shows the new values (the cells repaint themselves).
    ShowEdited(doc_, view_, !sliced && inBlock(doc_.ColourVariable()));
}

std::int64_t PasteEdit::Bytes() const
{
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(PasteEdit)) + TextBytes(name_) + undo_.Bytes();
    for (const auto* block : {&before_, &after_})
        for (const std::vector<QString>& column : *block)
            for (const QString& text : column) bytes += TextBytes(text);
    return bytes;
}
