#pragma once
// The chi-square test of independence of two categorical variables of a data window: the
// counts expected under independence, response levels as rows and group levels as
// columns, each side in descending order of its variable's counts inside the slice (levels
// of equal count in level order), the
// levels without an observation holding both values left out; then the statistic, its
// degrees of freedom and its upper-tail P value.
#include "windowkit/ReportTable.h"

#include <memory>
#include <vector>

class DataModel;
class TwoWayTable;

namespace TwoWay {

// The test's figures: the table (each row counted as the data set's counts say), the levels
// shown of each side in their order, the statistic, its degrees of freedom and P.
struct Independence {
    std::shared_ptr<const TwoWayTable> Cross;
    std::shared_ptr<const std::vector<int>> Rows;
    std::shared_ptr<const std::vector<int>> Columns;
    double Statistic = 0;
    int Df = 0;
    double P = 1;
    // The count expected in cell (r, c) under independence (level codes from 1).
    double Expected(int r, int c) const;
};

// The test of response against group; a table with no cells when either variable has fewer
// than two levels, or when no observation holds both values; Cross->Refused when the table
// would be too large.
Independence IndependenceTest(const DataModel& data, int response, int group);

// The first list width and the width of every group column.
constexpr int LabelWidth = 120;
constexpr int ColumnWidth = 80;

// An empty table, its column count and widths left unset, when either variable has fewer
// than two levels, or when no observation holds both values.
ReportTable ChiSquareTable(const DataModel& data, int response, int group);

} // namespace TwoWay
