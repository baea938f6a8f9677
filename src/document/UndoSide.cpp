/*
 * Keeps the column choices, colouring and slice that an edit may disturb, and puts them back on
 * Undo. The calls have an order: construct before the edit touches the document, Settle once it
 * has been carried out, then Put at each Undo. ShowEdited is the closing step that edits share in
 * both directions.
 */
#include "document/UndoSide.h"

#include "document/DocumentView.h"
#include "document/EditBytes.h"
#include "numerics/Arrays.h"

#include <algorithm>

using Arrays::At;

UndoSide::UndoSide(const DataDocument& doc, const std::vector<int>& columns)
    : colour_(doc.ColourVariable()), slice_(doc.SliceConditions())
{
    choices_.reserve(columns.size());
    for (int c : columns) choices_.push_back(ChoiceOf(doc, c));
}

UndoSide::ColumnChoice UndoSide::ChoiceOf(const DataDocument& doc, int c)
{
    const DataModel& model = doc.Model();
    // A column number past the last variable has no kind to ask the model for, so it is entered as
    // Categorical.
    const DataModel::ColumnKind kind = c <= UBound(model.Variable()) ? model.KindOfColumn(c) : DataModel::ColumnKind::Categorical;
    return {c, kind, model.IsCategoricalColumn(c), model.IsContinuousColumn(c), doc.ChosenOrder(c)};
}

void UndoSide::Settle(const DataDocument& doc)
{
    if (settled_) return;
    settled_ = true;
    // Each choice is compared with a fresh reading of its column: if columns 2 and 5 were given
    // and only 5 changed type, only the entry for 5 stays.
    std::erase_if(choices_, [&](const ColumnChoice& before) { return before == ChoiceOf(doc, before.Column); });
    choices_.shrink_to_fit();
    // The flag is needed beside the list: an empty slice_ may mean that nothing moved, or that the
    // document had no conditions before the edit, which Put must then restore. Until Settle has
    // run it is false and Put leaves the slice alone.
    sliceMoved_ = slice_ != doc.SliceConditions();
    // Conditions the edit left as they were are not kept (a condition may keep many labels).
    if (!sliceMoved_) slice_ = {};
}

bool UndoSide::Put(DataDocument& doc) const
{
    DataModel& model = doc.EditModel();
    bool types = false;
    for (const ColumnChoice& choice : choices_) {
        doc.SetChosenOrder(choice.Column, choice.Chosen);
        // The setter stands left of || so that it runs for every column; with types first, the
        // first change would short-circuit the later calls.
        types = model.SetTreatAsCategorical(model.CategoricalOfColumn(choice.Column), choice.Categorical) || types;
        types = model.SetTreatAsContinuous(model.NumericOfColumn(choice.Column), choice.Continuous) || types;
    }
    // One tally after the loop serves all the columns, and is spared when no flag changed.
    if (types) model.UpdateVariableTally();
    doc.ColourBy(colour_);
    if (sliceMoved_) doc.SetSliceConditions(slice_);
    return sliceMoved_;
}

std::vector<int> UndoSide::Columns() const
{
    std::vector<int> columns;
    for (const ColumnChoice& choice : choices_) columns.push_back(choice.Column);
    return columns;
}

std::int64_t UndoSide::Bytes() const
{
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(ColumnChoice) * choices_.capacity());
    for (const ColumnChoice& choice : choices_)
        for (const QString& label : choice.Chosen) bytes += TextBytes(label);
    for (const SliceCondition& condition : slice_) {
        bytes += static_cast<std::int64_t>(sizeof(SliceCondition));
        for (const QString& label : condition.Inside) bytes += TextBytes(label);
    }
    return bytes;
}

void ShowEdited(DataDocument& doc, DocumentView& view, bool redraw)
{
    // The revision rises before the view redraws, so the redraw already meets the new one.
    doc.Raise();
    if (redraw) view.ShowDocument();
    doc.ShowHistory(true);
}
