#include "document/SortEdit.h"

#include "document/DocumentView.h"
#include "model/Reordering.h"

#include <utility>

SortEdit::SortEdit(DataDocument& doc, DocumentView& view, std::vector<int> rows, QString name)
    : doc_(doc), view_(view), rows_(std::move(rows)), name_(std::move(name))
{
    rows_.shrink_to_fit();
}

void SortEdit::Sort(DataDocument& doc, DocumentView& view, int column, bool descending)
{
    auto edit = std::shared_ptr<SortEdit>(
        new SortEdit(doc, view, doc.SortedRows(column, descending), doc.TakeEditName(QStringLiteral("Sort"))));
    edit->Apply(true);
    doc.Record(std::move(edit));
    doc.ShowHistory(true);
}

void SortEdit::Apply(bool forward)
{
    doc_.ApplySort(forward ? rows_ : Reordering::Inverse(rows_));
    doc_.Raise();
    // The sheet, the colours and every following window show the rows in their new order.
    view_.ShowDocument();
    doc_.ShowHistory(true);
}

std::int64_t SortEdit::Bytes() const
{
    return static_cast<std::int64_t>(sizeof(SortEdit)) + static_cast<std::int64_t>(sizeof(int) * rows_.capacity()) +
           2 * static_cast<std::int64_t>(name_.capacity());
}
