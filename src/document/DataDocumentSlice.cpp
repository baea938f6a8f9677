// The document's slice and colouring: the conditions following the data, the slice flags
// and levels computed from them, and the named changes of both, which the history keeps as
// SliceColourEdit.
#include "document/DataDocument.h"

#include "document/DocumentView.h"
#include "document/SliceColourEdit.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <QUndoStack>

#include <algorithm>
#include <utility>

using Arrays::At;

namespace {

bool Flag(const std::vector<bool>& flags, int i) { return i >= 1 && i <= UBound(flags) && flags[At(i)]; }

} // namespace

std::shared_ptr<const TextIndex> DataDocument::SliceLabels(int c) const
{
    const int k = model_.CategoricalOfColumn(c);
    if (c < 1 || k < 1 || k > UBound(model_.Categorical())) return std::make_shared<const TextIndex>();
    const CategoricalColumn& texts = model_.Categorical()[At(k)];
    const int rows = std::min({model_.Observations(), UBound(texts), sheet_->RowCount()});
    for (const LevelCount::Labels& kept : sliceLabels_)
        if (kept.Column == c && kept.Rows == rows && kept.Texts.SharesWith(texts)) return kept.Read;
    std::erase_if(sliceLabels_, [c](const LevelCount::Labels& kept) { return kept.Column == c; });
    sliceLabels_.push_back({c, rows, texts, SliceLabelsOf(texts, rows)});
    return sliceLabels_.back().Read;
}

void DataDocument::ForgetStaleLabels()
{
    std::erase_if(sliceLabels_, [&](const LevelCount::Labels& kept) {
        const int k = model_.CategoricalOfColumn(kept.Column);
        const bool listed = std::any_of(slice_.begin(), slice_.end(),
                                        [&](const SliceCondition& condition) { return condition.Column == kept.Column; });
        return !listed || k < 1 || k > UBound(model_.Categorical()) || !kept.Texts.SharesWith(model_.Categorical()[At(k)]);
    });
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

bool DataDocument::SliceFlags()
{
    std::vector<bool> sliced = ConditionFlags();
    const bool changed = sliced != model_.Sliced();
    model_.f_Sliced = std::move(sliced);
    return changed;
}

std::vector<bool> DataDocument::ConditionFlags()
{
    const int observations = model_.Observations();
    std::vector<bool> sliced(At(observations) + 1, true);
    sliced[0] = false;
    for (SliceCondition& condition : slice_) {
        const int k = model_.CategoricalOfColumn(condition.Column);
        if (condition.Column < 1 || !Flag(model_.TreatAsCategorical(), k)) {
            // The variable is no longer categorical: the first that is takes its place, with
            // nothing ticked yet.
            condition = {condition.Id, FirstSliceColumn(), false, {}};
        }
        const int v = model_.CategoricalOfColumn(condition.Column);
        if (condition.Column < 1 || v < 1 || v > UBound(model_.Categorical())) {
            std::fill(sliced.begin() + 1, sliced.end(), false);
            continue;
        }
        const CategoricalColumn& column = std::as_const(model_.Categorical())[At(v)];
        // Each distinct text is looked up once: its number among the labels kept (0 for
        // none); a row then reads its text's answer.
        TextIndex inside(condition.Inside.size());
        std::vector<char> first; // by label kept: whether it is its first spelling
        for (const QString& label : condition.Inside) first.push_back(inside.Insert(label).second);
        std::vector<int> keptAs(static_cast<std::size_t>(column.Texts()) + 1, 0);
        if (!condition.Every && inside.Size() > 0)
            for (std::uint32_t code = 1; code <= column.Texts(); ++code)
                if (const QString& text = column.TextOfCode(code); !text.isEmpty()) keptAs[code] = inside.Find(text);
        std::vector<char> occurs(static_cast<std::size_t>(inside.Size()) + 1, 0);
        if (!condition.Every && inside.Size() > 0) {
            // The labels kept that still occur, in the rows a slice window lists; keeping all
            // of them is keeping every label. Nothing kept keeps nothing, with nothing to find.
            const int rows = std::min({observations, UBound(column), sheet_->RowCount()});
            std::vector<char> seen(static_cast<std::size_t>(column.Texts()) + 1, 0);
            bool everyKept = true;
            bool any = false;
            for (int j = 1; j <= rows; ++j) {
                const std::uint32_t code = column.CodeAt(At(j));
                if (code == 0 || code > column.Texts() || seen[code] || column.TextOfCode(code).isEmpty()) continue;
                seen[code] = 1;
                any = true;
                if (keptAs[code] > 0) occurs[At(keptAs[code])] = 1;
                else everyKept = false;
            }
            std::vector<QString> kept;
            for (std::size_t i = 0; i < condition.Inside.size(); ++i)
                if (first[i] && occurs[At(inside.Find(condition.Inside[i]))]) kept.push_back(condition.Inside[i]);
            condition.Inside = std::move(kept);
            if (any && everyKept) {
                condition.Every = true;
                condition.Inside.clear();
            }
        }
        std::vector<char> included(static_cast<std::size_t>(column.Texts()) + 1, 0);
        for (std::uint32_t code = 1; code <= column.Texts(); ++code)
            included[code] = condition.Every ? !column.TextOfCode(code).isEmpty() : occurs[At(keptAs[code])] != 0;
        for (int j = 1; j <= observations; ++j)
            if (sliced[At(j)] && !included[column.CodeAt(At(j))]) sliced[At(j)] = false;
    }
    return sliced;
}

void DataDocument::Slice()
{
    // The flags follow the rows as a sort still to land leaves them.
    SettleSort();
    // Counted here, from the conditions as they are: a count beside for them is not waited for.
    StopCount();
    // Labels kept from texts the cells have since changed are let go of now: SliceLabels would
    // read them again anyway, and their share of the old texts keeps those in memory.
    ForgetStaleLabels();
    SliceFlags();
    model_.GetGroups();
    KeepChosenOrders();
    // Raised once the levels are counted: the counts and the colours follow them.
    Raise();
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

void DataDocument::FollowSliceColour(bool slice, SliceCount count)
{
    if (slice) {
        // These conditions are counted from now on; a count for earlier ones will not land.
        StopCount();
        // The cells did not change, so the levels stand as long as every observation stays
        // on its side of the slice.
        std::vector<bool> flags = ConditionFlags();
        if (flags != model_.Sliced()) {
            if (count != SliceCount::Here && CountBeside(flags, count == SliceCount::Done)) return;
            model_.f_Sliced = std::move(flags);
            model_.GetGroups();
            KeepChosenOrders();
        }
    }
    Raise();
    for (DocumentView* view : views_) {
        if (slice)
            view->ShowSlice();
        else
            view->ShowDocument();
    }
}

bool DataDocument::CountBeside(std::vector<bool> flags, bool forward)
{
    // Only a change in the history is counted beside, so that a Cancel can take it back; a
    // change held to join the next one (an editing sheet's preface) is counted at once.
    if (views_.empty() || holding_ != Holding::None) return false;
    std::vector<int> categoricals;
    for (int k = 1; k <= UBound(model_.CategoricalVariable()); ++k) categoricals.push_back(k);
    DataModel part = model_.Part({}, categoricals, false);
    part.f_Sliced = std::move(flags);
    // The labels of the columns the slice windows list, where none are kept, are read beside
    // too: a window opened on a column of many values lists them as the count lands.
    ForgetStaleLabels();
    std::vector<LevelCount::Labels> labels;
    for (const SliceCondition& condition : slice_) {
        const int k = model_.CategoricalOfColumn(condition.Column);
        if (condition.Column < 1 || k < 1 || k > UBound(model_.Categorical())) continue;
        const bool kept = std::any_of(sliceLabels_.begin(), sliceLabels_.end(),
                                      [&](const LevelCount::Labels& l) { return l.Column == condition.Column; });
        const bool asked = std::any_of(labels.begin(), labels.end(),
                                       [&](const LevelCount::Labels& l) { return l.Column == condition.Column; });
        if (kept || asked) continue;
        const CategoricalColumn& texts = model_.Categorical()[At(k)];
        labels.push_back({condition.Column, std::min({model_.Observations(), UBound(texts), sheet_->RowCount()}), texts, {}});
    }
    auto count = std::make_shared<LevelCount>(std::move(part), std::move(labels));
    counting_ = count;
    // The change is on the history once its command is pushed: its index then, for a Cancel.
    countingIndex_ = -1;
    countingForward_ = forward;
    if (!views_.front()->CountBeside(count, [this, count] { LandCount(count); })) {
        counting_.reset();
        return false;
    }
    return true;
}

void DataDocument::LandCount(const std::shared_ptr<LevelCount>& count)
{
    if (!count || count != counting_) return;
    counting_.reset();
    if (!count->Fits(model_)) {
        // The texts counted changed meanwhile (a change that did not wait for the count):
        // the slice is counted again from the cells as they are, here.
        SliceHere();
        return;
    }
    DataModel& part = count->Part();
    model_.f_Sliced = std::move(part.f_Sliced);
    model_.TakeLevels(part);
    model_.UpdateVariableTally();
    for (LevelCount::Labels& labels : count->Listed()) {
        std::erase_if(sliceLabels_, [&](const LevelCount::Labels& kept) { return kept.Column == labels.Column; });
        if (labels.Read) sliceLabels_.push_back(std::move(labels));
    }
    KeepChosenOrders();
    Raise();
    for (DocumentView* view : views_) view->ShowSlice();
}

void DataDocument::CancelCount()
{
    if (!counting_) return;
    StopCount();
    // The change that began the count is the history's newest step, or the one an Undo just
    // passed: taking it back puts the conditions back to those of the model's flags, which
    // needs no count. Anywhere else the count is done here.
    if (countingIndex_ == history_->index()) {
        if (countingForward_) Undo();
        else Redo();
        return;
    }
    SliceHere();
}

void DataDocument::SliceHere()
{
    Slice();
    Raise();
    for (DocumentView* view : views_) view->ShowSlice();
}

void DataDocument::SettleCount()
{
    if (!counting_) return;
    Slice();
}
