#pragma once
// The two-way analysis of variance with interaction of the two-way ANOVA window: the
// responses gathered by cell of two factors, the sums of squares of a balanced design and
// the table, each factor tested against the error or the interaction by the other's type.
#include "windowkit/ReportTable.h"

#include <QString>

#include <vector>

class DataModel;

namespace Inference {

// Cells[i][j]: the responses of row level i and column level j (i, j and each cell used
// from index 1).
using Cells = std::vector<std::vector<std::vector<double>>>;

// The responses of continuous variable v by the levels of categorical variables r (rows)
// and c (columns): observations inside the slice with the response present and both factor
// cells filled. A variable index out of range gives no cells.
Cells TwoWayCells(const DataModel& data, int v, int r, int c);

// The count and the sum of the responses of each cell, from one walk over the same
// observations as TwoWayCells, held flat: cell (i, j) at (i - 1) Columns + j, from index 1.
// Memory in the cells, not in vectors per cell: a table of many levels can be judged (empty
// or unbalanced) without gathering its responses.
struct CellSums {
    int Rows = 0, Columns = 0;
    std::vector<int> Count;
    std::vector<double> Sum;
    int CountAt(int i, int j) const { return Count[static_cast<std::size_t>((i - 1) * Columns + j)]; }
};
CellSums TwoWayCellSums(const DataModel& data, int v, int r, int c);
// The mean of each cell (indices from 1); NaN for a cell without responses. Each cell's
// responses add in row order, so the means equal those of the gathered cells.
std::vector<std::vector<double>> CellMeansOf(const CellSums& sums);

struct TwoWayAnova {
    enum class Outcome { Empty, Unbalanced, Computed };
    Outcome outcome = Outcome::Empty;
    // A cell by its row and column levels, and its count of observations.
    struct Cell {
        int Row = 0, Column = 0, Count = 0;
    };
    // Unbalanced: the first cell (row by row) holding the fewest observations and the first
    // holding the most, among the levels that hold any.
    Cell fewest, most;
    // Levels holding observations; a level without any takes no part.
    int a = 0, b = 0;
    int n = 0;  // observations per cell
    int N = 0;
    // About the cell, level and grand means, so never negative.
    double SSA = 0, SSB = 0, SSAB = 0, SSE = 0, SST = 0;
    int dfE() const { return a * b * (n - 1); }
};
TwoWayAnova TwoWayAnalysis(const Cells& cells);
// What the counts alone decide: Empty (fewer than two levels holding observations on a
// side), Unbalanced, or Computed with a, b, n and N set and the sums of squares left to
// TwoWayAnalysis.
TwoWayAnova TwoWayShape(const CellSums& counts);

// No rows when empty; "Unbalanced", then what the table needs and its fewest and most
// filled cells, named by rowLevels and columnLevels (from 1; a level they do not name is
// shown by its number); else "Source", the two factors, "Interaction", "Error" (with
// replication only) and "Total".
ReportTable TwoWayAnovaTable(const TwoWayAnova& anova, const QString& rowName, const QString& columnName,
                             bool rowFixed, bool columnFixed, const std::vector<QString>& rowLevels = {},
                             const std::vector<QString>& columnLevels = {});

} // namespace Inference
