// The document's slice and colouring: the conditions following the data, the slice flags
// and levels computed from them, and the named changes of both, which the history keeps as
// SliceColourEdit.
#include "document/DataDocument.h"

#include "document/DocumentView.h"
#include "document/SliceColourEdit.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <utility>

using Arrays::At;

namespace {

bool Flag(const std::vector<bool>& flags, int i) { return i >= 1 && i <= UBound(flags) && flags[At(i)]; }

} // namespace

TextIndex DataDocument::SliceLabels(int c) const
{
    // Each distinct text of the column is looked up once, at its first observation, not
    // once per observation (a million rows of half a million values).
    TextIndex labels;
    const int k = model_.CategoricalOfColumn(c);
    if (c < 1 || k < 1 || k > UBound(model_.Categorical())) return labels;
    const CategoricalColumn& texts = model_.Categorical()[At(k)];
    const int rows = std::min({model_.Observations(), UBound(texts), sheet_->RowCount()});
    const std::uint32_t* codes = texts.CodeData();
    std::vector<char> seen(static_cast<std::size_t>(texts.Texts()) + 1, 0);
    for (int j = 1; j <= rows; ++j) {
        const std::uint32_t code = codes[j];
        if (code == 0 || code > texts.Texts() || seen[code]) continue;
        seen[code] = 1;
        if (const QString& value = texts.TextOfCode(code); !value.isEmpty()) labels.Insert(value);
    }
    return labels;
}

int DataDocument::FirstSliceColumn() const
{
    for (int k = 1; k <= UBound(model_.CategoricalVariable()); ++k)
        if (Flag(model_.TreatAsCategorical(), k)) return model_.ColumnOfCategorical(k);
    return 0;
}

SliceCondition DataDocument::NewSliceCondition() { return {nextSliceId_++, FirstSliceColumn(), false, {}}; }

void DataDocument::SetSliceConditions(std::vector<SliceCondition> conditions)
{
    slice_ = std::move(conditions);
    // A condition put back by Undo keeps its name; a new one never takes it.
    for (const SliceCondition& condition : slice_) nextSliceId_ = std::max(nextSliceId_, condition.Id + 1);
}

void DataDocument::Slice()
{
    Raise();
    model_.SliceAll();
    for (SliceCondition& condition : slice_) {
        const int k = model_.CategoricalOfColumn(condition.Column);
        if (condition.Column < 1 || !Flag(model_.TreatAsCategorical(), k)) {
            // The variable is no longer categorical: the first that is takes its place, with
            // nothing ticked yet.
            condition = {condition.Id, FirstSliceColumn(), false, {}};
        }
        const int v = model_.CategoricalOfColumn(condition.Column);
        if (condition.Column < 1 || v < 1 || v > UBound(model_.Categorical())) {
            for (int j = 1; j <= model_.f_Observations; ++j) model_.f_Sliced[At(j)] = false;
            continue;
        }
        const TextIndex labels = SliceLabels(condition.Column);
        TextIndex inside(condition.Inside.size());
        if (!condition.Every) {
            // The labels kept that still occur; keeping all of them is keeping every label.
            std::vector<QString> kept;
            for (const QString& label : condition.Inside)
                if (labels.Find(label) > 0 && inside.Insert(label).second) kept.push_back(label);
            condition.Inside = std::move(kept);
            if (labels.Size() > 0 && inside.Size() == labels.Size()) {
                condition.Every = true;
                condition.Inside.clear();
            }
        }
        // Each distinct text is looked up once; a row then reads its text's answer.
        const CategoricalColumn& column = std::as_const(model_.Categorical())[At(v)];
        std::vector<char> included(static_cast<std::size_t>(column.Texts()) + 1, 0);
        for (std::uint32_t code = 1; code <= column.Texts(); ++code) {
            const QString& text = column.TextOfCode(code);
            included[code] = !text.isEmpty() && (condition.Every || inside.Find(text) > 0);
        }
        for (int j = 1; j <= model_.Observations(); ++j)
            if (model_.f_Sliced[At(j)] && !included[column.CodeAt(At(j))]) model_.f_Sliced[At(j)] = false;
    }
    model_.GetGroups();
    KeepChosenOrders();
}

void DataDocument::FollowTypes()
{
    model_.UpdateVariableTally();
    const bool moved = std::any_of(slice_.begin(), slice_.end(), [&](const SliceCondition& condition) {
        return condition.Column < 1 || !Flag(model_.TreatAsCategorical(), model_.CategoricalOfColumn(condition.Column));
    });
    if (moved) FollowSliceColour(true);
}

void DataDocument::ChangeSlice(std::vector<SliceCondition> conditions)
{
    if (auto edit = SliceColourEdit::Of(*this, QStringLiteral("Slice"), {std::move(conditions), model_.ColourVariable()}))
        Carry(std::move(edit));
    else
        FollowSliceColour(true);
}

void DataDocument::ChangeColour(int variable)
{
    const int colour = variable >= 0 && variable <= UBound(model_.Variable()) ? variable : 0;
    if (auto edit = SliceColourEdit::Of(*this, QStringLiteral("Colour"), {slice_, colour})) Carry(std::move(edit));
    else FollowSliceColour(false);
}

void DataDocument::FollowSliceColour(bool slice)
{
    if (slice) Slice();
    Raise();
    if (views_.empty()) ColourObservations();
    for (DocumentView* view : views_) {
        if (slice)
            view->ShowSlice();
        else
            view->ShowDocument();
    }
}
