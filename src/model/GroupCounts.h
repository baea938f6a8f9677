#pragma once
// Per-level counts (or sums of a numeric variable) of one categorical variable, in level
// order, over the non-empty observations inside the slice.
#include "model/RowWeight.h"

#include <vector>

class DataModel;

namespace Numerics {

// counts(1 .. Groups(g)): the number of observations at each level of categorical variable
// g, or, with a numeric variable v of 1 or more, the sum of its present values there; each
// row counting once or as its count (weight). An index out of range is a variable with no
// levels: counts gets upper bound 0.
void GroupCounts(const DataModel& data, int g, int v, std::vector<double>& counts,
                 RowWeight weight = RowWeight::Once);

// The level of categorical variable g with the most observations inside the slice, the first
// in level order among equal counts (level 1 but where the level order is not by count: "No"
// before a more frequent "Yes", or an order chosen with Edit > Order); 0 when none has one.
int MostFrequentLevel(const DataModel& data, int g, RowWeight weight = RowWeight::Once);

} // namespace Numerics
