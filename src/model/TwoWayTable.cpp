/*
 * Tabulates the observations of a data window over two categorical variables in a single pass.
 * Both public fills go through Fill, which first settles the size or refuses it, then adds each
 * usable row to its cell and to the running totals, and last derives margins, means and the
 * numbers of occupied rows and columns from the finished cells. Without a value variable Counts
 * and Sums are one matrix, so a row must then be added just once.
 */
#include "model/TwoWayTable.h"

#include "model/DataModel.h"

#include "numerics/Arrays.h"

namespace {
using Arrays::At;

// An index passes only when all three arrays reach it, so Fill can then use it on them without
// further checks.
bool CategoricalOkay(const DataModel& data, int g)
{
    return g >= 1 && g <= UBound(data.Groups()) && g <= UBound(data.Code()) && g <= UBound(data.Categorical());
}

int Levels(const DataModel& data, int g) { return CategoricalOkay(data, g) ? data.Groups()[At(g)] : 0; }

// Resizes to the upper bound, keeping the elements held (new ones are 0).
template <class T>
void Resize(std::vector<T>& v, int upperBound)
{
    if (v.empty()) v.emplace_back();
    Redim(v, upperBound);
}
} // namespace

QString TwoWayTable::TooManyLevels(int rows, int columns)
{
    return QStringLiteral("Too many levels to tabulate: %1 \u00d7 %2.").arg(rows).arg(columns);
}

void TwoWayTable::TwoWayTableData(const DataModel& data, int a, int b, int v)
{
    Fill(data, a, b, v, 0, 0, true);
}

void TwoWayTable::TwoWayTableDataByGroup(const DataModel& data, int a, int b, int v, int g, int k)
{
    Fill(data, a, b, v, g, k, false);
}

void TwoWayTable::Fill(const DataModel& data, int a, int b, int v, int g, int k, bool full)
{
    Refused = !Fits(Levels(data, a), Levels(data, b));
    const int rows = Refused ? 0 : Levels(data, a);
    const int columns = Refused ? 0 : Levels(data, b);
    const bool valued = v >= 1;
    Counts = std::make_shared<Matrix>(rows, columns);
    Sums = valued ? std::make_shared<Matrix>(rows, columns) : Counts;
    if (full) {
        SSQs = valued ? std::make_shared<Matrix>(rows, columns) : Counts;
        Means = std::make_shared<Matrix>(rows, columns);
    }
    // The names are fetched even for a refused table, because Refusal takes the numbers of levels
    // from the sizes of Row and Column.
    data.Names(a, Row);
    data.Names(b, Column);
    Total = 0;
    MaxCount = 0;
    MaxSum = 0.0;
    if (full) {
        TotalSum = 0.0;
        TotalSSQ = 0.0;
    }
    const bool counting = !Refused && CategoricalOkay(data, a) && CategoricalOkay(data, b) && g >= 0 &&
                          (g == 0 || CategoricalOkay(data, g)) && (!valued || v <= UBound(data.Present()));
    const bool counted = Weight == RowWeight::Counted && data.Counted();
    for (int i = 1; counting && i <= data.Observations(); ++i) {
        const std::size_t at = At(i);
        if (data.Categorical()[At(a)][at].isEmpty() || data.Categorical()[At(b)][at].isEmpty()) continue;
        if (at >= data.Sliced().size() || !data.Sliced()[at]) continue;
        if (g >= 1 && data.Code()[At(g)][at] != k) continue;
        const int r = data.Code()[At(a)][at];
        const int c = data.Code()[At(b)][at];
        // The matrices have cells only for 1 to rows and 1 to columns, so a code outside them must
        // not reach Cell.
        if (r < 1 || r > rows || c < 1 || c > columns) continue;
        // A row counted 0 stands for no observation.
        const double n = counted ? data.CountOf(i) : 1.0;
        if (n == 0.0) continue;
        if (!valued) {
            Counts->Cell(r, c) += n; // also the sums and sums of squares
            if (full) {
                TotalSum += n;
                TotalSSQ += n;
            }
            Total += n;
        } else if (data.Present()[At(v)][at]) {
            // A row without a value is left out of Counts too, so a mean divides by just the
            // observations that gave one. A row counted 3 with x = 2 adds 3 to the count, 6 to the
            // sum and 12 to the sum of squares.
            const double x = data.Continuous()[At(v)][at];
            Counts->Cell(r, c) += n;
            Total += n;
            Sums->Cell(r, c) += n * x;
            if (full) {
                TotalSum += n * x;
                SSQs->Cell(r, c) += n * x * x;
                TotalSSQ += n * x * x;
            }
        }
        if (Counts->Cell(r, c) > MaxCount) MaxCount = Counts->Cell(r, c);
        if (Sums->Cell(r, c) > MaxSum) MaxSum = Sums->Cell(r, c);
    }
    // The margins add onto what the arrays hold: a new table starts from zeros.
    Resize(ColumnTotal, columns);
    Resize(ColumnCount, columns);
    Resize(RowTotal, rows);
    Resize(RowCount, rows);
    // Row by row, as the matrices lie in memory: every margin still adds its cells in the
    // order of the other index.
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            ColumnTotal[At(c)] += Sums->Cell(r, c);
            RowTotal[At(r)] += Sums->Cell(r, c);
            ColumnCount[At(c)] += Counts->Cell(r, c);
            RowCount[At(r)] += Counts->Cell(r, c);
            if (!full) continue;
            // An empty cell gets the mean 0 rather than 0 / 0.
            if (Counts->Cell(r, c) > 0.0) {
                Means->Cell(r, c) = Sums->Cell(r, c) / Counts->Cell(r, c);
                if (Means->Cell(r, c) > MaxMean) MaxMean = Means->Cell(r, c);
            } else {
                Means->Cell(r, c) = 0.0;
            }
        }
    }
    Rows = 0;
    Columns = 0;
    // After a refusal Row can hold names while RowCount has only element 0; the second bound then
    // ends the loop at once and Rows stays 0.
    for (int r = 1; r <= UBound(Row) && r <= UBound(RowCount); ++r)
        if (RowCount[At(r)] > 0) ++Rows;
    for (int c = 1; c <= UBound(Column) && c <= UBound(ColumnCount); ++c)
        if (ColumnCount[At(c)] > 0) ++Columns;
}
