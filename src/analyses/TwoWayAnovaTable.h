#pragma once
// The two-way analysis of variance with interaction of the two-way ANOVA window: the
// responses gathered by cell of two factors, the sums of squares of a balanced design and
// the table, each factor tested against the error or the interaction by the other's type.
// With the data set's counts each response stands for its row's count of observations, a row
// counted 0 for none: every figure is that of the table with each row repeated its count
// times. Counts of observations and degrees of freedom are whole numbers held in doubles, as
// counted rows can stand for more observations than an int holds.
#include "windowkit/ReportTable.h"

#include <QString>

#include <optional>
#include <vector>

class DataModel;

namespace Inference {

// Cells[i][j]: the responses of row level i and column level j (i, j and each cell used
// from index 1).
using Cells = std::vector<std::vector<std::vector<double>>>;

// The responses of continuous variable v by the levels of categorical variables r (rows)
// and c (columns): observations inside the slice with the response present and both factor
// cells filled. A variable index out of range gives no cells. With counts given, each
// response's count is put in the same place of them (DataModel::CountOf: 1 each when the data
// set names no counts).
Cells TwoWayCells(const DataModel& data, int v, int r, int c, Cells* counts = nullptr);

// The count of observations and the sum of the responses of each filled cell (each response
// times its row's count), from one walk over the same
// observations as TwoWayCells. Only the cells holding a response are kept, row by row and
// in column order within a row: row i's at Filled[RowStart[i]] up to Filled[RowStart[i + 1]]
// (i from 1). Memory in the responses, not in the cells: a table of 500,000 by 20 levels has
// ten million cells, nearly all empty, and is judged (empty or unbalanced) and averaged
// without a count for each.
struct CellSums {
    struct Cell {
        int Column = 0;
        double Count = 0;
        double Sum = 0;
    };
    int Rows = 0, Columns = 0;
    std::vector<std::size_t> RowStart;  // Rows + 2 entries; none when Rows is 0
    std::vector<Cell> Filled;
    // The count of cell (i, j); 0 for an empty cell or one out of range.
    double CountAt(int i, int j) const;
    // The mean of cell (i, j): its responses add in row order, so it equals the mean of the
    // gathered cell; NaN for an empty cell.
    double MeanAt(int i, int j) const;
    // Cell (i, j) when it is filled; null for none.
    const Cell* Find(int i, int j) const;
};
CellSums TwoWayCellSums(const DataModel& data, int v, int r, int c);

struct TwoWayAnova {
    enum class Outcome { Empty, Unbalanced, Computed };
    Outcome outcome = Outcome::Empty;
    // A cell by its row and column levels, and its count of observations.
    struct Cell {
        int Row = 0, Column = 0;
        double Count = 0;
    };
    // Unbalanced: the first cell (row by row) holding the fewest observations and the first
    // holding the most, among the levels that hold any.
    Cell fewest, most;
    // Levels holding observations; a level without any takes no part.
    int a = 0, b = 0;
    double n = 0; // observations per cell
    double N = 0;
    // About the cell, level and grand means, so never negative.
    double SSA = 0, SSB = 0, SSAB = 0, SSE = 0, SST = 0;
    double dfE() const { return a * b * (n - 1); }
};
// Each response counted once, or its count in the same place of counts.
TwoWayAnova TwoWayAnalysis(const Cells& cells, const Cells* counts = nullptr);
// The same from the cells and the sums TwoWayCellSums made of the same observations, so that
// a caller that judged the table by its counts does not count the cells again.
TwoWayAnova TwoWayAnalysis(const Cells& cells, const CellSums& sums, const Cells* counts = nullptr);
// What the counts alone decide: Empty (fewer than two levels holding observations on a
// side), Unbalanced, or Computed with a, b, n and N set and the sums of squares left to
// TwoWayAnalysis.
TwoWayAnova TwoWayShape(const CellSums& counts);

// The analysis as the window makes it of response v by factors r and c: the counts and sums
// of the filled cells first, and the cells gathered for the sums of squares only when those
// counts find the table balanced. With the data set's counts each response stands for its
// row's count of observations.
struct TwoWayAnalysed {
    CellSums Sums;
    TwoWayAnova Anova;
    // The square root of the error mean square; 0 without an error term.
    double ResidualStandardDeviation() const;
};
TwoWayAnalysed TwoWayAnovaOf(const DataModel& data, int v, int r, int c);

// A source's F ratio against its denominator term, and the upper-tail P of F on their
// degrees of freedom.
struct FTest {
    double F = 0;
    double P = 1;
};
// The tests of a computed table. A factor is tested against the error when the other factor
// is fixed and there is an error term, else against the interaction; the interaction is
// tested against the error, only with replication. None where the denominator's sum of
// squares is not above 0, and none at all unless the table was computed.
struct TwoWayTests {
    std::optional<FTest> Rows, Columns, Interaction;
};
TwoWayTests TwoWayTestsOf(const TwoWayAnova& anova, bool rowFixed, bool columnFixed);

// No rows when empty; "Unbalanced", then what the table needs and its fewest and most
// filled cells, named by rowLevels and columnLevels (from 1; a level they do not name is
// shown by its number); else "Source", the two factors, "Interaction", "Error" (with
// replication only) and "Total", their F and P those of TwoWayTestsOf.
ReportTable TwoWayAnovaTable(const TwoWayAnova& anova, const QString& rowName, const QString& columnName,
                             bool rowFixed, bool columnFixed, const std::vector<QString>& rowLevels = {},
                             const std::vector<QString>& columnLevels = {});

} // namespace Inference
