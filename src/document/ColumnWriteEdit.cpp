#include "document/ColumnWriteEdit.h"

#include "document/DocumentView.h"
#include "document/EditBytes.h"
#include "model/SheetModel.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Every column (from 1) as the sheet stands with the new ones added: classifying them anew
// may change the choices of any.
std::vector<int> EveryColumn(const SheetModel& sheet, const std::vector<WrittenColumn>& columns)
{
    const auto added = std::count_if(columns.begin(), columns.end(), [](const WrittenColumn& w) { return w.Column < 0; });
    std::vector<int> every(static_cast<std::size_t>(sheet.ColumnCount() + added));
    for (std::size_t c = 0; c < every.size(); ++c) every[c] = static_cast<int>(c) + 1;
    return every;
}

} // namespace

ColumnWriteEdit::ColumnWriteEdit(DataDocument& doc, DocumentView& view, QString name, std::vector<WrittenColumn> columns)
    : doc_(doc), view_(view), name_(std::move(name)), written_(std::move(columns)),
      columnsBefore_(doc.Sheet().ColumnCount()), kindsBefore_(doc.ColumnKinds()), undo_(doc, EveryColumn(doc.Sheet(), written_))
{
    const SheetModel& sheet = doc.Sheet();
    for (const WrittenColumn& w : written_) {
        if (w.Column < 0 || !w.Cells) continue;
        if (std::any_of(replaced_.begin(), replaced_.end(), [&](const Replaced& r) { return r.Column == w.Column; })) continue;
        replaced_.push_back({w.Column, sheet.Column(w.Column), sheet.Heading(w.Column), sheet.LeftOutOfFile(w.Column)});
    }
    written_.shrink_to_fit();
    replaced_.shrink_to_fit();
}

void ColumnWriteEdit::Write(DataDocument& doc, DocumentView& view, const QString& name, std::vector<WrittenColumn> columns)
{
    const int count = doc.Sheet().ColumnCount();
    // A column that is not in the sheet, or a column that keeps its cells, writes nothing.
    std::erase_if(columns, [&](const WrittenColumn& w) { return w.Column >= count || (w.Column >= 0 && !w.Cells); });
    if (columns.empty()) return;
    doc.Carry(std::shared_ptr<ColumnWriteEdit>(new ColumnWriteEdit(doc, view, doc.TakeEditName(name), std::move(columns))));
}

void ColumnWriteEdit::Apply(bool forward)
{
    if (forward) Write();
    else Restore();
    // The slice, the levels in the orders chosen and the slice windows, then the colours and
    // every following window.
    doc_.Slice();
    view_.ShowSlice();
    if (forward) undo_.Settle(doc_);
    ShowEdited(doc_, view_);
}

void ColumnWriteEdit::Write()
{
    for (const WrittenColumn& w : written_) {
        const int c = w.Column >= 0 ? w.Column : doc_.AppendColumn(w.Heading);
        if (w.Cells) doc_.SetColumn(c, *w.Cells, w.Residuals);
    }
    // The columns written are judged afresh, the others keep their kinds, arrays, levels
    // and the types chosen for them.
    doc_.Classify({}, DataDocument::Judging::Changed);
}

void ColumnWriteEdit::Restore()
{
    SheetModel& sheet = doc_.EditSheet();
    // The columns added go and those written take their old cells again.
    sheet.SetColumnCount(columnsBefore_);
    for (const Replaced& r : replaced_) {
        sheet.SetHeading(r.Column, r.Heading);
        sheet.SetColumn(r.Column, r.Cells);
        doc_.CellsChanged(r.Column + 1);
        sheet.SetLeftOutOfFile(r.Column, r.LeftOut);
        sheet.SetRightAligned(r.Column, true);
    }
    doc_.Classify(kindsBefore_, DataDocument::Judging::Changed);
    undo_.Put(doc_);
}

std::int64_t ColumnWriteEdit::Bytes() const
{
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(ColumnWriteEdit)) + TextBytes(name_) + undo_.Bytes() +
                         static_cast<std::int64_t>(kindsBefore_.capacity() + sizeof(WrittenColumn) * written_.capacity() +
                                                   sizeof(Replaced) * replaced_.capacity());
    for (const WrittenColumn& w : written_) bytes += TextBytes(w.Heading) + (w.Cells ? ColumnBytes(*w.Cells) : 0);
    for (const Replaced& r : replaced_) bytes += ColumnBytes(r.Cells) + TextBytes(r.Heading);
    return bytes;
}
