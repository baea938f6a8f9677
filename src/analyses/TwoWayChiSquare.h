#pragma once
// The chi-square test of independence of two categorical variables of a data window: the
// counts expected under independence, response levels as rows and group levels as
// columns, each side in descending order of its variable's counts inside the slice (levels
// of equal count in level order), the
// levels without an observation holding both values left out; then the statistic, its
// degrees of freedom and its upper-tail P value.
#include "windowkit/ReportTable.h"

class DataModel;

namespace TwoWay {

// The first list width and the width of every group column.
constexpr int LabelWidth = 120;
constexpr int ColumnWidth = 80;

// An empty table, its column count and widths left unset, when either variable has fewer
// than two levels, or when no observation holds both values.
ReportTable ChiSquareTable(const DataModel& data, int response, int group);

} // namespace TwoWay
