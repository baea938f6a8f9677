// The named edits of a document as they change its sheet and model: a new table, a column
// appended or written, a typed cell, the types, the level order and the colouring (the
// slice is DataDocumentSlice.cpp's, a sort's row order DataDocumentSort.cpp's). The view that shows the document records each for Undo and
// shows it; what is computed here needs no window.
#include "document/DataDocument.h"

#include "model/BuiltTable.h"
#include "model/CellColumn.h"
#include "model/CellNumbers.h"
#include "model/SheetModel.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

using Arrays::At;


void DataDocument::NewTable()
{
    // A sort still to land sorted the table going.
    StopSort();
    newTable_ = true;
    written_.clear();
    changed_.clear();
    countsColumn_ = 0;
    ForgetHistory();
    ForgetChosenOrders();
    Raise();
}

void DataDocument::SetTable(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns, int rows,
                            int originalVariables)
{
    sheet_->SetTable(std::move(headings), columns, rows);
    model_.f_OriginalVariables = originalVariables;
    model_.SetObservations();
    NewTable();
}

void DataDocument::TakeTable(BuiltTable built)
{
    sheet_->TakeTable(*built.Sheet);
    for (int c = 0; c < sheet_->ColumnCount(); ++c) sheet_->SetEditable(c, true);
    model_ = std::move(built.Model);
    model_.f_Sheet = sheet_.get();
    if (built.Classified) StyleColumns();
    NewTable();
    // A table classified already holds its own types, which the next Classify keeps.
    newTable_ = !built.Classified;
}

void DataDocument::StyleColumns()
{
    // Every column right-aligned; the columns that came with the data edit in place, those
    // appended later stay as they are.
    for (int c = 1; c <= sheet_->ColumnCount(); ++c) {
        sheet_->SetRightAligned(c - 1, true);
        if (c <= model_.OriginalVariables()) sheet_->SetEditable(c - 1, true);
    }
}

std::vector<DataModel::ColumnKind> DataDocument::ColumnKinds() const
{
    std::vector<DataModel::ColumnKind> kinds(At(UBound(model_.Variable())) + 1, DataModel::ColumnKind::Categorical);
    for (int c = 1; c <= UBound(model_.Variable()); ++c) kinds[At(c)] = model_.KindOfColumn(c);
    return kinds;
}

void DataDocument::Classify(const std::vector<DataModel::ColumnKind>& kinds, Judging judging)
{
    // A sort still to land is done first: classifying reads the rows as it leaves them.
    SettleSort();
    // Classifying judges every column by its cells alone, which would drop the types the
    // user chose: a numeric column of few values made categorical (or a categorical one made
    // numeric) stays so while it can still be both. A column just written is another
    // variable, judged afresh.
    struct Chosen {
        int Column;
        bool Categorical;
        bool Continuous;
    };
    std::vector<Chosen> chosen;
    for (int c = 1; !newTable_ && c <= UBound(model_.Variable()); ++c) {
        const int k = model_.CategoricalOfColumn(c);
        const int n = model_.NumericOfColumn(c);
        if (k < 1 || n < 1 || std::find(written_.begin(), written_.end(), c) != written_.end()) continue;
        chosen.push_back({c, model_.IsCategoricalColumn(c), model_.IsContinuousColumn(c)});
    }
    if (judging == Judging::Changed && !newTable_) model_.ClassifyChanged(changed_, kinds);
    else model_.ClassifyColumns(kinds);
    newTable_ = false;
    written_.clear();
    changed_.clear();
    bool changed = false;
    for (const Chosen& was : chosen) {
        const int k = model_.CategoricalOfColumn(was.Column);
        const int n = model_.NumericOfColumn(was.Column);
        if (k < 1 || n < 1) continue; // the cells no longer allow both kinds
        changed = model_.SetTreatAsCategorical(k, was.Categorical) || changed;
        changed = model_.SetTreatAsContinuous(n, was.Continuous) || changed;
    }
    if (changed) model_.UpdateVariableTally();
    StyleColumns();
}

int DataDocument::AppendColumn(const QString& heading)
{
    const int c = sheet_->ColumnCount();
    sheet_->SetColumnCount(c + 1);
    sheet_->SetHeading(c, heading);
    sheet_->SetRightAligned(c, true);
    return c;
}

void DataDocument::SetColumn(int c, CellColumn cells, bool residuals)
{
    sheet_->SetColumn(c, std::move(cells));
    sheet_->SetLeftOutOfFile(c, residuals);
    written_.push_back(c + 1);
    CellsChanged(c + 1);
}

void DataDocument::CellsChanged(int c)
{
    if (std::find(changed_.begin(), changed_.end(), c) == changed_.end()) changed_.push_back(c);
}

void DataDocument::ColourBy(int variable)
{
    model_.f_ColourVariable = variable >= 0 && variable <= UBound(model_.Variable()) ? variable : 0;
}

void DataDocument::TakeCell(int row, int column) { TakeCells(row, row, column); }

void DataDocument::TakeCells(int first, int last, int column)
{
    // The model follows the typed cells in place, but their column's kind and the facts of
    // its values are judged again only when it is next classified.
    CellsChanged(column + 1);
    first = std::max(first, 0);
    last = std::min(last, model_.Observations() - 1);
    if (first > last) return;
    const int c = column + 1;
    if (const int k = model_.CategoricalOfColumn(c); k > 0 && k <= UBound(model_.Categorical())) {
        // A numeric column serving as categorical holds a missing-value marker as missing.
        const bool numeric = model_.NumericOfColumn(c) > 0;
        for (int row = first; row <= last; ++row) {
            const QString& text = sheet_->Cell(row, column);
            model_.f_Categorical[At(k)].Set(At(row + 1), numeric && CellNumbers::IsMissingMarker(text) ? QString() : text);
        }
        model_.GetGroup(k);
        KeepChosenOrder(c);
    }
    if (const int n = model_.NumericOfColumn(c); n > 0 && n <= UBound(model_.Present())) {
        // A text that does not begin with a number is missing; an emptied cell keeps its
        // old value behind the dropped flag.
        for (int row = first; row <= last; ++row) {
            const std::optional<double> value = CellNumbers::LeadingNumber(sheet_->Cell(row, column));
            model_.f_Present[At(n)][At(row + 1)] = value.has_value();
            if (value) model_.f_Continuous[At(n)][At(row + 1)] = *value;
        }
    }
}

void DataDocument::TypeCell(int row, int column, const QString& text)
{
    sheet_->SetCell(row, column, text);
    TakeCell(row, column);
}

bool DataDocument::TreatColumnAs(int c, bool categorical)
{
    const int k = model_.CategoricalOfColumn(c);
    // A column takes only a kind its cells allow: a text column is never numeric, and a
    // numeric column of too many values never categorical; asked otherwise, it would be
    // left neither kind.
    if ((categorical ? k : model_.NumericOfColumn(c)) < 1) return false;
    const bool changed = model_.SetTreatAsCategorical(k, categorical);
    model_.SetTreatAsContinuous(model_.NumericOfColumn(c), !categorical);
    return changed;
}
