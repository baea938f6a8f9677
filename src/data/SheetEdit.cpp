/*
 * Records one change to a data window's sheet as a state before and a state after, and plays
 * either back. The constructor takes the first state, so it must run ahead of the change, and
 * Touch must be called before a column is overwritten because it copies the cells at that moment.
 * Finish takes the second state once the change is made and tells whether there is anything to
 * keep. Apply then writes cells, row order and whole columns, and puts the type, level and colour
 * choices back last.
 */
#include "data/SheetEdit.h"

#include "data/DataSheetView.h"
#include "data/DataWindow.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <QHash>

#include <algorithm>
#include <utility>

using Arrays::At;

namespace {

// An index outside the vector, such as 0 for a column that has no place in the list, reads as
// false.
bool Flag(const std::vector<bool>& flags, int i) { return i >= 1 && i <= UBound(flags) && flags[At(i)]; }

// Sets flag i when it exists; true when that changed it.
bool SetFlag(std::vector<bool>& flags, int i, bool on)
{
    if (i < 1 || i > UBound(flags) || flags[At(i)] == on) return false;
    flags[At(i)] = on;
    return true;
}

std::int64_t TextBytes(const QString& text) { return static_cast<std::int64_t>(sizeof(QString)) + 2 * text.size(); }

// An estimate: one byte a row, plus 8 for numbers, 4 for codes and the size of any texts. A column
// of 100 rows holding only numbers counts as 900.
std::int64_t ColumnBytes(const CellColumn& cells)
{
    const auto rows = static_cast<std::int64_t>(cells.Size());
    std::int64_t bytes = rows;
    if (cells.Numbers()) bytes += 8 * rows;
    if (cells.Codes()) bytes += 4 * rows;
    if (const auto texts = cells.TextList())
        for (const QString& text : *texts) bytes += TextBytes(text);
    return bytes;
}

// The order that undoes a sort: rows {2, 0, 1} give {1, 2, 0}, because row 2 went to place 0, row
// 0 to place 1 and row 1 to place 2.
std::vector<int> Inverse(const std::vector<int>& rows)
{
    std::vector<int> inverse(rows.size(), 0);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] >= 0 && static_cast<std::size_t>(rows[i]) < rows.size()) inverse[static_cast<std::size_t>(rows[i])] = static_cast<int>(i);
    return inverse;
}

} // namespace

// A column above 0 limits the recorded choices to that column; otherwise those of every column are
// taken.
SheetEdit::SheetEdit(DataWindow& data, int column) : data_(data), only_(column)
{
    before_.Chosen = ChoicesNow();
    before_.Columns = data_.sheet_->ColumnCount();
    if (data_.dataBox_) before_.Widths = data_.dataBox_->ColumnWidths();
}

// A row of 0 or more is what marks this edit as a cell change for Finish and Apply.
void SheetEdit::SetCell(int row, int column, const QString& before, const QString& after)
{
    row_ = row;
    column_ = column;
    before_.Cell = before;
    after_.Cell = after;
}

void SheetEdit::SetRows(std::vector<int> rows) { rows_ = std::move(rows); }

// Only the first call for a column copies it, so later writes in the same edit cannot replace its
// old cells. A column past the old count has none to copy and is just remembered. Columns count
// from 0 here, but from 1 in the choices.
void SheetEdit::Touch(int c)
{
    if (std::find(touched_.begin(), touched_.end(), c) != touched_.end()) return;
    touched_.push_back(c);
    if (c >= 0 && c < before_.Columns) before_.Written.push_back(CellsOf(c));
}

SheetEdit::ColumnCells SheetEdit::CellsOf(int c) const
{
    const SheetModel& sheet = *data_.sheet_;
    return {c, sheet.Column(c), sheet.Heading(c), sheet.LeftOutOfFile(c)};
}

// Flags are stored by column, not by place in the categorical or numeric list, since those places
// can shift when a type changes.
SheetEdit::Choices SheetEdit::ChoicesNow() const
{
    const DataModel& model = data_.model_;
    Choices chosen;
    chosen.ColourVariable = model.ColourVariable;
    const int first = only_ > 0 ? only_ : 1;
    const int last = only_ > 0 ? only_ : UBound(model.Variable);
    for (int c = first; c <= last; ++c) {
        const int k = model.CategoricalOfColumn(c);
        ColumnChoice choice{c, Flag(model.TreatAsCategorical, k), Flag(model.TreatAsContinuous, model.NumericOfColumn(c)), {}};
        if (k > 0) model.Names(k, choice.Levels);
        chosen.Columns.push_back(std::move(choice));
    }
    return chosen;
}

bool SheetEdit::Finish(const QString& name)
{
    name_ = name;
    const SheetModel& sheet = *data_.sheet_;
    after_.Chosen = ChoicesNow();
    after_.Columns = sheet.ColumnCount();
    if (data_.dataBox_) after_.Widths = data_.dataBox_->ColumnWidths();
    for (int c : touched_)
        if (c >= 0 && c < after_.Columns && c < before_.Columns) after_.Written.push_back(CellsOf(c));
    // Added columns are recorded whether touched or not: with 3 columns before and 5 after, these
    // are columns 3 and 4.
    for (int c = before_.Columns; c < after_.Columns; ++c) after_.Written.push_back(CellsOf(c));
    return row_ >= 0 || !rows_.empty() || ColumnsChanged() || before_.Chosen.Columns != after_.Chosen.Columns ||
           before_.Chosen.ColourVariable != after_.Chosen.ColourVariable;
}

// A touched column counts as changed even if its cells came out the same, as contents are not
// compared.
bool SheetEdit::ColumnsChanged() const { return before_.Columns != after_.Columns || !after_.Written.empty(); }

// Differs from the result of Finish in one case: a new colour variable alone is an edit, but not a
// change to the file.
bool SheetEdit::ChangesFile() const
{
    return row_ >= 0 || !rows_.empty() || ColumnsChanged() || before_.Chosen.Columns != after_.Chosen.Columns;
}

std::int64_t SheetEdit::Bytes() const
{
    std::int64_t bytes = static_cast<std::int64_t>(sizeof(SheetEdit)) + 4 * static_cast<std::int64_t>(rows_.size());
    for (const State* side : {&before_, &after_}) {
        bytes += TextBytes(side->Cell) + TextBytes(side->Widths);
        for (const ColumnCells& written : side->Written) bytes += ColumnBytes(written.Cells) + TextBytes(written.Heading);
        for (const ColumnChoice& choice : side->Chosen.Columns)
            for (const QString& level : choice.Levels) bytes += TextBytes(level);
    }
    return bytes;
}

void SheetEdit::Apply(bool forward)
{
    const State& to = forward ? after_ : before_;
    SheetModel& sheet = *data_.sheet_;
    if (row_ >= 0) {
        sheet.SetCell(row_, column_, to.Cell);
        data_.ApplyCell(row_, column_);
    }
    // The stored order leads from before to after, so going back needs its inverse.
    if (!rows_.empty()) data_.ApplySort(forward ? rows_ : Inverse(rows_));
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
        if (data_.dataBox_) data_.dataBox_->SetColumnWidths(to.Widths);
        data_.UpdateWidth();
        // Has to run before Restore, which finds each flag through the column's place among the
        // categorical or numeric variables.
        data_.ClassifyVariables();
    }
    Restore(to.Chosen);
    data_.FollowHistory();
}

void SheetEdit::Restore(const Choices& chosen)
{
    DataModel& model = data_.model_;
    bool types = false;
    for (const ColumnChoice& choice : chosen.Columns) {
        const int k = model.CategoricalOfColumn(choice.Column);
        // SetFlag stands to the left of the "or" so that it still runs when an earlier flag has
        // already set types.
        types = SetFlag(model.TreatAsCategorical, k, choice.Categorical) || types;
        types = SetFlag(model.TreatAsContinuous, model.NumericOfColumn(choice.Column), choice.Continuous) || types;
        if (k < 1 || k > UBound(model.Groups) || k > UBound(model.Group)) continue;
        // The levels as the cells give them now, each moved to the place it had.
        const int levels = model.Groups[At(k)];
        // Levels are matched by name only when their number agrees with the saved one; otherwise
        // the present order stays.
        if (levels != UBound(choice.Levels) || levels > UBound(model.Group[At(k)].Name)) continue;
        QHash<QString, int> place;
        for (int i = 1; i <= levels; ++i) place.insert(choice.Levels[At(i)], i);
        std::vector<int> newLevel(At(levels) + 1, 0);
        bool moved = false;
        bool found = true;
        for (int i = 1; i <= levels && found; ++i) {
            // Gives the saved place of the level now at i. With B, A saved and A, B now, newLevel
            // is 2 for A and 1 for B. A name that was not saved gives 0, which ends the loop and
            // leaves the order alone.
            newLevel[At(i)] = place.value(model.Group[At(k)].Name[At(i)], 0);
            found = newLevel[At(i)] > 0;
            moved = moved || newLevel[At(i)] != i;
        }
        if (found && moved) data_.ApplyLevelOrder(k, newLevel, choice.Levels);
    }
    // Done once after the loop, and only if some flag really changed.
    if (types) model.UpdateVariableTally();
    model.ColourVariable = chosen.ColourVariable;
}
