#include "document/ShapeEdit.h"

#include "document/ColumnMove.h"
#include "document/EditBytes.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <algorithm>

using Arrays::At;

ShapeEdit::ShapeEdit(DataDocument& doc, DocumentView& view, QString name)
    : doc_(doc), view_(view), name_(std::move(name)), before_(Now())
{
}

ShapeEdit::Side ShapeEdit::Now() const
{
    const DataModel& model = doc_.Model();
    Side side;
    const int columns = doc_.Sheet().ColumnCount();
    side.Types.reserve(At(columns));
    for (int c = 1; c <= columns; ++c) {
        side.Types.push_back({model.IsCategoricalColumn(c), model.IsContinuousColumn(c)});
        if (const std::vector<QString>& order = doc_.ChosenOrder(c); UBound(order) >= 1) side.Orders.emplace_back(c, order);
    }
    side.Kinds = doc_.ColumnKinds();
    side.ColourVariable = model.ColourVariable();
    side.CountsColumn = doc_.CountsColumn();
    side.OriginalVariables = model.OriginalVariables();
    side.Slices = doc_.SliceConditions();
    return side;
}

void ShapeEdit::Show(const Side& side, bool slices, const ColumnMove* move)
{
    DataModel& model = doc_.EditModel();
    model.SetOriginalVariables(side.OriginalVariables);
    model.SetObservations();
    // The side's kinds once it has been seen (before the first doing, the side after has
    // not): its cells are judged anew only the first time.
    doc_.Classify(side.Kinds);
    // The types first: which variables are categorical decides what a slice window lists.
    // Only a column the cells allow to be of both kinds has a type to choose.
    bool types = false;
    for (int c = 1; c <= static_cast<int>(side.Types.size()); ++c) {
        const ColumnType& type = side.Types[At(c - 1)];
        if (type.Known && model.CategoricalOfColumn(c) > 0 && model.NumericOfColumn(c) > 0)
            types = doc_.TreatColumnAs(c, type.Categorical) || types;
    }
    if (types) model.UpdateVariableTally();
    // The orders chosen are kept by column: every column takes its side's.
    const int columns = std::max({UBound(model.Variable()), static_cast<int>(before_.Types.size()), static_cast<int>(after_.Types.size())});
    for (int c = 1; c <= columns; ++c) doc_.SetChosenOrder(c, {});
    for (const auto& [c, order] : side.Orders) doc_.SetChosenOrder(c, order);
    doc_.ColourBy(side.ColourVariable);
    // Read into the model by the raise below.
    doc_.SetCountsColumn(side.CountsColumn);
    if (move)
        for (int i = 1; i <= doc_.FollowerCount(); ++i)
            if (DocumentFollower* follower = doc_.Follower(i)) follower->ColumnsMoved(*move);
    if (slices) doc_.SetSliceConditions(side.Slices);
    // The slice, the levels in the orders chosen, the slice windows, then the colours and the
    // following windows.
    doc_.Slice();
    view_.ShowSlice();
    doc_.Raise();
    view_.ShowDocument();
    doc_.ShowHistory(true);
}

void ShapeEdit::Keep(DataDocument& doc, std::shared_ptr<ShapeEdit> edit)
{
    edit->Apply(true);
    edit->Finish();
    doc.Record(std::move(edit));
    doc.ShowHistory(true);
}

void ShapeEdit::Finish()
{
    after_ = Now();
    slicesKept_ = before_.Slices != after_.Slices;
    // Slices the change left as they were are not kept (a window may list many values).
    if (!slicesKept_) before_.Slices = after_.Slices = {};
}

std::int64_t ShapeEdit::SidesBytes() const
{
    std::int64_t bytes = 0;
    for (const Side* side : {&before_, &after_}) {
        bytes += static_cast<std::int64_t>(sizeof(ColumnType) * side->Types.capacity() + side->Kinds.capacity());
        for (const auto& order : side->Orders)
            for (const QString& label : order.second) bytes += TextBytes(label);
        for (const SliceCondition& condition : side->Slices) {
            bytes += static_cast<std::int64_t>(sizeof(SliceCondition));
            for (const QString& label : condition.Inside) bytes += TextBytes(label);
        }
    }
    return bytes;
}

QString ShapeEdit::WithHeading(const QString& change, const QString& heading)
{
    constexpr qsizetype kShown = 32;
    QString shown = heading.simplified();
    if (shown.isEmpty()) return change;
    if (shown.size() > kShown) shown = shown.left(kShown - 1) + QChar(0x2026);
    return change + u' ' + shown;
}
