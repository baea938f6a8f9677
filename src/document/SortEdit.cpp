/*
 * Sorts a document's rows and keeps the resulting order for Undo and Redo. Both ways run through
 * DataDocument::SortRows, which takes a RowSort and calls back with the row order; the first sort
 * builds and records its edit only in that callback, while Apply replays the kept order or its
 * inverse.
 */
#include "document/SortEdit.h"

#include "document/DocumentView.h"
#include "document/RowSort.h"
#include "model/Reordering.h"

#include <utility>

SortEdit::SortEdit(DataDocument& doc, DocumentView& view, std::vector<int> rows, QString name)
    : doc_(doc), view_(view), rows_(std::move(rows)), name_(std::move(name))
{
    // The order stays as long as the history keeps the edit, and Bytes counts capacity, so spare
    // room would be charged too.
    rows_.shrink_to_fit();
}

void SortEdit::Sort(DataDocument& doc, DocumentView& view, int column, bool descending,
                    std::function<void(const DataEdit&)> made)
{
    // Taken before the sort starts, because a name set for the next edit may be cleared again by
    // the time the callback runs.
    QString name = doc.TakeEditName(QStringLiteral("Sort"));
    doc.SortRows(std::make_shared<RowSort>(doc.Sheet(), doc.Model(), RowSort::By{column, descending}),
                 DataDocument::SortStep::New,
                 [&doc, &view, name = std::move(name), made = std::move(made)](const std::vector<int>& rows) {
                     auto edit = std::shared_ptr<SortEdit>(new SortEdit(doc, view, rows, name));
                     edit->Show();
                     doc.Record(edit);
                     doc.ShowHistory(true);
                     if (made) made(*edit);
                 });
}

void SortEdit::Apply(bool forward)
{
    // No column is compared again. If the kept order is 3, 1, 2, its inverse is 2, 3, 1: old row 1
    // now stands second, so Undo fetches it from there. The callback holds this, so the edit must
    // outlive the sort.
    doc_.SortRows(std::make_shared<RowSort>(doc_.Sheet(), doc_.Model(), forward ? rows_ : Reordering::Inverse(rows_)),
                  forward ? DataDocument::SortStep::Done : DataDocument::SortStep::Undone,
                  [this](const std::vector<int>&) {
                      Show();
                      doc_.ShowHistory(true);
                  });
}

void SortEdit::Show()
{
    doc_.Raise();
    // The sheet, the colours and every following window show the rows in their new order.
    view_.ShowDocument();
}

std::int64_t SortEdit::Bytes() const
{
    // A QString stores UTF-16, two bytes for each unit of capacity.
    return static_cast<std::int64_t>(sizeof(SortEdit)) + static_cast<std::int64_t>(sizeof(int) * rows_.capacity()) +
           2 * static_cast<std::int64_t>(name_.capacity());
}
