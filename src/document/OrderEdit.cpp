#include "document/OrderEdit.h"

#include "document/DocumentView.h"
#include "document/EditBytes.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <memory>
#include <utility>

using Arrays::At;

OrderEdit::OrderEdit(DataDocument& doc, DocumentView& view, QString name, int column, std::vector<QString> order)
    : doc_(doc), view_(view), name_(std::move(name)), column_(column), order_(std::move(order)), undo_(doc, {column})
{
    order_.shrink_to_fit();
}

void OrderEdit::Reorder(DataDocument& doc, DocumentView& view, int v, const std::vector<int>& newLevel,
                        const std::vector<QString>& labels)
{
    const DataModel& model = doc.Model();
    if (v < 1 || v > UBound(model.Group())) return;
    // The labels as the levels stand once reordered: those given for the levels moved, the
    // others as they are.
    std::vector<QString> order = model.Group()[At(v)].Name;
    const int levels = std::min({UBound(newLevel), UBound(order), UBound(labels)});
    for (int k = 1; k <= levels; ++k) order[At(k)] = labels[At(k)];
    if (UBound(order) < 1) order.clear();
    const int column = model.ColumnOfCategorical(v);
    if (column < 1 || order == doc.ChosenOrder(column)) return;
    doc.Carry(std::shared_ptr<OrderEdit>(
        new OrderEdit(doc, view, doc.TakeEditName(QStringLiteral("Order")), column, std::move(order))));
}

void OrderEdit::Apply(bool forward)
{
    if (forward) {
        doc_.SetChosenOrder(column_, order_);
        undo_.Settle(doc_);
    } else {
        undo_.Put(doc_);
    }
    doc_.CountLevels(column_);
    // A slice on this variable lists its labels in the new order.
    const std::vector<SliceCondition>& slice = doc_.SliceConditions();
    const bool sliced =
        std::any_of(slice.begin(), slice.end(), [&](const SliceCondition& condition) { return condition.Column == column_; });
    if (sliced) view_.ShowSlice();
    // The colouring by this variable follows its levels' new order (the legend too).
    ShowEdited(doc_, view_, !sliced && column_ == doc_.ColourVariable());
}

std::int64_t OrderEdit::Bytes() const
{
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(OrderEdit)) + TextBytes(name_) + undo_.Bytes();
    for (const QString& label : order_) bytes += TextBytes(label);
    return bytes;
}
