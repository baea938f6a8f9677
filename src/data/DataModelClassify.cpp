// Classification: the typed model rebuilt from the sheet's text, column by column.
#include "data/CellNumbers.h"
#include "data/DataModel.h"
#include "data/SheetModel.h"
#include "data/TextIndex.h"

#include "numerics/Arrays.h"


namespace {
std::size_t At(int i) { return static_cast<std::size_t>(i); }

template <class T>
void Resize2D(std::vector<std::vector<T>>& a, int rows, int columns, const T& value)
{
    a.assign(At(rows) + 1, std::vector<T>(At(columns) + 1, value));
}
} // namespace

bool DataModel::IsCategoricalVariable(int column) const
{
    // The first cell that is neither empty nor a missing-value marker ("NA", "?") decides.
    const int rows = Sheet->RowCount();
    for (int r = 0; r < rows; ++r) {
        const QString& cell = Sheet->Cell(r, column);
        if (!cell.isEmpty() && !CellNumbers::IsMissingMarker(cell)) return !CellNumbers::IsNumber(cell);
    }
    return true;
}

bool DataModel::IsContinuousGroup(int column) const
{
    // Distinct texts under the system's text equality, stopping as soon as there are too
    // many; a hash set keeps this linear in the number of rows.
    const double bound = 0.2 * static_cast<double>(Observations);
    TextIndex distinct;
    for (int r = 0; r < Observations; ++r) {
        // Asked of numeric columns only, where a missing-value marker is missing.
        const QString& cell = Sheet->Cell(r, column);
        if (cell.isEmpty() || CellNumbers::IsMissingMarker(cell)) continue;
        distinct.Insert(cell);
        if (static_cast<double>(distinct.Size()) > bound) return false;
    }
    return true;
}

void DataModel::ClassifyColumns()
{
    const int columns = Sheet->ColumnCount();
    Variable.assign(1, QString());
    ContinuousVariable.assign(1, QString());
    CategoricalVariable.assign(1, QString());
    PossiblyContinuous.assign(1, false);
    TreatAsCategorical.assign(1, false);
    TreatAsContinuous.assign(1, false);
    // Each column's kind is decided here, by position, so that columns sharing a heading
    // keep their own kinds and arrays.
    std::vector<int> categoricalIndex(At(columns) + 1, 0);
    std::vector<int> numericIndex(At(columns) + 1, 0);
    for (int c = 1; c <= columns; ++c) {
        const QString& heading = Sheet->Heading(c - 1);
        Variable.push_back(heading);
        if (IsCategoricalVariable(c - 1)) {
            CategoricalVariable.push_back(heading);
            PossiblyContinuous.push_back(false);
            TreatAsCategorical.push_back(true);
            categoricalIndex[At(c)] = UBound(CategoricalVariable);
        } else {
            ContinuousVariable.push_back(heading);
            TreatAsContinuous.push_back(true);
            numericIndex[At(c)] = UBound(ContinuousVariable);
            if (IsContinuousGroup(c - 1)) {
                CategoricalVariable.push_back(heading);
                PossiblyContinuous.push_back(true);
                TreatAsCategorical.push_back(false);
                categoricalIndex[At(c)] = UBound(CategoricalVariable);
            }
        }
    }
    const int categoricals = UBound(CategoricalVariable);
    const int numerics = UBound(ContinuousVariable);
    Resize2D(Categorical, categoricals, Observations, QString());
    Resize2D(Continuous, numerics, Observations, 0.0);
    Resize2D(Present, numerics, Observations, false);
    IntegerValued.assign(At(numerics) + 1, false);
    ContinuousRange.assign(At(numerics) + 1, 0.0);
    Values.assign(At(columns) + 1, 0);
    ColumnID.assign(At(columns) + 1, 0);

    // Observations counts the rows as SetObservations last saw them; a cell beyond the
    // sheet reads as empty.
    static const QString none;
    for (int c = 1; c <= columns; ++c) {
        const std::vector<QString>& sheetCells = Sheet->ColumnCells(c - 1);
        auto cellOf = [&](int j) -> const QString& { return At(j - 1) < sheetCells.size() ? sheetCells[At(j - 1)] : none; };
        if (const int a = categoricalIndex[At(c)]; a > 0) {
            // A numeric column serving as categorical holds its missing-value markers as
            // missing there too.
            const bool numeric = numericIndex[At(c)] > 0;
            std::vector<QString>& texts = Categorical[At(a)];
            for (int j = 1; j <= Observations; ++j) {
                const QString& cell = cellOf(j);
                if (numeric && CellNumbers::IsMissingMarker(cell)) continue;
                texts[At(j)] = cell;
                if (!cell.isEmpty()) ++Values[At(c)];
            }
        }
        if (const int b = numericIndex[At(c)]; b > 0) {
            bool integer = true;
            bool first = true;
            double minimum = 0.0;
            double maximum = 0.0;
            for (int j = 1; j <= Observations; ++j) {
                const QString& cell = cellOf(j);
                const std::optional<double> value = CellNumbers::LeadingNumber(cell);
                // A cell that does not begin with a number (a marker such as "NA" or "?",
                // or a word) is missing.
                Present[At(b)][At(j)] = value.has_value();
                if (!value) continue;
                Continuous[At(b)][At(j)] = *value;
                if (cell.contains(u'.')) integer = false;
                ++Values[At(c)];
                if (first) {
                    minimum = maximum = *value;
                    first = false;
                } else if (*value < minimum) {
                    minimum = *value;
                } else if (*value > maximum) {
                    maximum = *value;
                }
            }
            IntegerValued[At(b)] = integer;
            ContinuousRange[At(b)] = maximum - minimum;
        }
    }
    categoricalOfColumn_ = std::move(categoricalIndex);
    numericOfColumn_ = std::move(numericIndex);
}
