#include "document/SheetEdit.h"
#include "document/EditBytes.h"

#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <utility>

using Arrays::At;

namespace {

bool Flag(const std::vector<bool>& flags, int i) { return i >= 1 && i <= UBound(flags) && flags[At(i)]; }

// Sets flag i when it exists; true when that changed it.
bool SetFlag(std::vector<bool>& flags, int i, bool on)
{
    if (i < 1 || i > UBound(flags) || flags[At(i)] == on) return false;
    flags[At(i)] = on;
    return true;
}

} // namespace

SheetEdit::SheetEdit(DataDocument& doc, DocumentView& view, int column) : doc_(doc), view_(view), only_(column)
{
    before_.Chosen = ChoicesNow();
    before_.Kinds = doc_.ColumnKinds();
    before_.Columns = doc_.Sheet().ColumnCount();
    before_.Slice = doc_.SliceConditions();
}

void SheetEdit::SetCell(int row, int column, const QString& before, const QString& after)
{
    row_ = row;
    column_ = column;
    before_.Cell = before;
    after_.Cell = after;
}

void SheetEdit::Touch(int c)
{
    if (std::find(touched_.begin(), touched_.end(), c) != touched_.end()) return;
    touched_.push_back(c);
    if (c >= 0 && c < before_.Columns) before_.Written.push_back(CellsOf(c));
}

SheetEdit::ColumnCells SheetEdit::CellsOf(int c) const
{
    const SheetModel& sheet = doc_.Sheet();
    return {c, sheet.Column(c), sheet.Heading(c), sheet.LeftOutOfFile(c)};
}

bool SheetEdit::SliceLists(int column) const
{
    const std::vector<SliceCondition>& slice = doc_.SliceConditions();
    return std::any_of(slice.begin(), slice.end(), [&](const SliceCondition& condition) { return condition.Column == column; });
}

SheetEdit::Choices SheetEdit::ChoicesNow() const
{
    const DataModel& model = doc_.Model();
    Choices chosen;
    chosen.ColourVariable = model.ColourVariable;
    const int first = only_ > 0 ? only_ : 1;
    const int last = only_ > 0 ? only_ : UBound(model.Variable);
    for (int c = first; c <= last; ++c) {
        const int k = model.CategoricalOfColumn(c);
        chosen.Columns.push_back(
            {c, Flag(model.TreatAsCategorical, k), Flag(model.TreatAsContinuous, model.NumericOfColumn(c)), doc_.ChosenOrder(c)});
    }
    return chosen;
}

bool SheetEdit::Finish(const QString& name)
{
    name_ = name;
    const SheetModel& sheet = doc_.Sheet();
    after_.Chosen = ChoicesNow();
    after_.Kinds = doc_.ColumnKinds();
    after_.Columns = sheet.ColumnCount();
    for (int c : touched_)
        if (c >= 0 && c < after_.Columns && c < before_.Columns) after_.Written.push_back(CellsOf(c));
    for (int c = before_.Columns; c < after_.Columns; ++c) after_.Written.push_back(CellsOf(c));
    after_.Slice = doc_.SliceConditions();
    slicesChanged_ = before_.Slice != after_.Slice;
    // A slice the change left as it was is not kept (a condition may keep many labels).
    if (!slicesChanged_) before_.Slice = after_.Slice = {};
    const bool changed = row_ >= 0 || ColumnsChanged() || before_.Chosen.Columns != after_.Chosen.Columns ||
                         before_.Chosen.ColourVariable != after_.Chosen.ColourVariable || slicesChanged_;
    // Undone or redone, a change that writes no cell and moves no slice counts no level anew:
    // the columns whose type, levels and order it left as they were stay so without being
    // kept (a colouring, a type or an order of one variable keeps that variable's alone).
    if (row_ < 0 && !ColumnsChanged() && !slicesChanged_) KeepOnlyChangedColumns();
    // Only a change that classifies puts kinds back.
    if (!ColumnsChanged()) before_.Kinds = after_.Kinds = {};
    return changed;
}

void SheetEdit::KeepOnlyChangedColumns()
{
    std::vector<ColumnChoice>& before = before_.Chosen.Columns;
    std::vector<ColumnChoice>& after = after_.Chosen.Columns;
    if (before.size() != after.size()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;
        if (kept != i) {
            before[kept] = std::move(before[i]);
            after[kept] = std::move(after[i]);
        }
        ++kept;
    }
    before.resize(kept);
    after.resize(kept);
    before.shrink_to_fit();
    after.shrink_to_fit();
}

bool SheetEdit::ColumnsChanged() const { return before_.Columns != after_.Columns || !after_.Written.empty(); }

bool SheetEdit::ChangesFile() const
{
    if (row_ >= 0 || ColumnsChanged()) return true;
    // A change of the slice orders the levels by their counts inside it: that order is the
    // slice's, not a choice that Save keeps; the types are.
    if (!slicesChanged_) return before_.Chosen.Columns != after_.Chosen.Columns;
    for (std::size_t i = 0; i < before_.Chosen.Columns.size() && i < after_.Chosen.Columns.size(); ++i) {
        const ColumnChoice& was = before_.Chosen.Columns[i];
        const ColumnChoice& is = after_.Chosen.Columns[i];
        if (was.Categorical != is.Categorical || was.Continuous != is.Continuous) return true;
    }
    return false;
}

std::int64_t SheetEdit::Bytes() const
{
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(SheetEdit));
    for (const State* side : {&before_, &after_}) {
        bytes += TextBytes(side->Cell) + static_cast<std::int64_t>(side->Kinds.capacity());
        for (const ColumnCells& written : side->Written) bytes += ColumnBytes(written.Cells) + TextBytes(written.Heading);
        for (const ColumnChoice& choice : side->Chosen.Columns) {
            for (const QString& level : choice.Chosen) bytes += TextBytes(level);
        }
        for (const SliceCondition& condition : side->Slice)
            for (const QString& label : condition.Inside) bytes += TextBytes(label);
    }
    return bytes;
}

void SheetEdit::Apply(bool forward)
{
    const State& to = forward ? after_ : before_;
    SheetModel& sheet = doc_.EditSheet();
    // A slice of the typed column lists its values again, as after the typing itself.
    bool slice = false;
    if (row_ >= 0) {
        sheet.SetCell(row_, column_, to.Cell);
        // The colours follow with the rest of the document, once it is complete.
        doc_.TakeCell(row_, column_);
        slice = SliceLists(column_ + 1);
    }
    if (ColumnsChanged()) {
        // Undone, the columns added go and those written take their old cells again.
        sheet.SetColumnCount(to.Columns);
        for (const ColumnCells& written : to.Written) {
            if (written.Column >= to.Columns) continue;
            sheet.SetHeading(written.Column, written.Heading);
            sheet.SetColumn(written.Column, written.Cells);
            sheet.SetLeftOutOfFile(written.Column, written.LeftOut);
            sheet.SetRightAligned(written.Column, true);
        }
    }
    const bool classify = ColumnsChanged();
    Follow(to, classify, classify || slice);
    doc_.Raise();
    view_.ShowDocument();
    doc_.ShowHistory(true);
}

void SheetEdit::Follow(const State& to, bool classify, bool slice)
{
    if (classify) doc_.Classify(to.Kinds);
    // The types first: which variables are categorical decides what a slice window lists.
    RestoreTypes(to.Chosen);
    if (slicesChanged_) doc_.SetSliceConditions(to.Slice);
    if (slice || slicesChanged_) {
        doc_.Slice();
        view_.ShowSlice();
    } else {
        for (const ColumnChoice& choice : to.Chosen.Columns) doc_.CountLevels(choice.Column);
    }
    doc_.EditModel().ColourVariable = to.Chosen.ColourVariable;
}

void SheetEdit::RestoreTypes(const Choices& chosen)
{
    DataModel& model = doc_.EditModel();
    bool types = false;
    for (const ColumnChoice& choice : chosen.Columns) {
        doc_.SetChosenOrder(choice.Column, choice.Chosen);
        types = SetFlag(model.TreatAsCategorical, model.CategoricalOfColumn(choice.Column), choice.Categorical) || types;
        types = SetFlag(model.TreatAsContinuous, model.NumericOfColumn(choice.Column), choice.Continuous) || types;
    }
    if (types) model.UpdateVariableTally();
}
