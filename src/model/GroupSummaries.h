#pragma once
// Per-level summaries of a numeric variable and the pairwise-complete correlation of two,
// straight from a data window; each row taken as its count of observations when the data set
// has counts (DataModel::CountOf), so that a row counted 0 adds nothing.
#include <vector>

class DataModel;

namespace Numerics {

// means(i): the mean of numeric variable v over level i of categorical variable g (inside
// the slice, v present); NaN for a level where v is missing on every row.
void GroupMeans(const DataModel& data, int v, int g, std::vector<double>& means);
// counts(i), means(i) and, for at least two values, sds(i) (otherwise left as it was).
void GroupStats(const DataModel& data, int v, int g, std::vector<int>& counts, std::vector<double>& means,
                std::vector<double>& sds);
// The Pearson correlation of numeric variables a and b over every row where both are
// present (the slice is not consulted); NaN with fewer than two such rows or when either
// variable is constant on them.
double CorrelationJK(const DataModel& data, int a, int b);

} // namespace Numerics
