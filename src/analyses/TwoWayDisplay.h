#pragma once
// The display of a two-way table of counts: the variable's levels down the side, the By
// variable's levels (or quartile groups) across the top, each cell a count, a proportion or
// odds; and the quartile group of a continuous By value.
#include "windowkit/ReportTable.h"
#include "analyses/StatsChoice.h"

#include <vector>

class TwoWayTable;

namespace Stats {

// The grid: row 0 holds the bold labels of the columns whose ColumnCount is positive, in
// the column order; then one row per level whose RowCount is positive, in the row order,
// its label bold in column 0. Widths "120" and ",80" per shown column. Proportions are
// taken of Total, of the row's count (Within::Variable) or of the column's (Within::By).
ReportTable TwoWayDisplay(const TwoWayTable& table, const std::vector<int>& rowOrder,
                          const std::vector<int>& columnOrder, Show show, Within within);

// A table that could not be built, as one row holding the reason across the list.
ReportTable RefusedTable(const QString& reason);

// The quartile group (1 to 4) of a value: each boundary belongs to the group above it.
int QuartileGroup(double y, double q1, double q2, double q3);

} // namespace Stats
