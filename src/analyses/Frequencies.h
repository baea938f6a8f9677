#pragma once
// The cells of count, proportion and odds tables, and the one-way frequency table of a
// categorical variable.
#include "windowkit/ReportTable.h"
#include "analyses/StatsChoice.h"

#include <QString>

#include <vector>

namespace Stats {

// A count as a whole number without decimals ("12").
QString CountText(double count);

// The cell of a share p: four decimals for Proportion ("0.2500"), the odds p / (1 - p) in
// four significant figures for Odds ("3.000"; empty at p = 1); empty for Count. A share
// that is not a number (a table with nothing counted) is empty too.
QString ShowProportion(Show show, double p);

// The one-way table: a blank row 0, then one row per level in the given order, its label
// bold in column 0 and its count, proportion or odds in column 1; two columns, the widths
// left as the list had them. counts(i) is the count of the level in row i, perm(i) that
// level's code, labels(code) its label (all used from 1).
ReportTable OneWayTable(const std::vector<QString>& labels, const std::vector<double>& counts,
                        const std::vector<int>& perm, Show show);

} // namespace Stats
