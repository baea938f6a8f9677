#pragma once
// Per-level counts (or sums of a numeric variable) of one categorical variable, in level
// order, over the non-empty observations inside the slice.
#include <vector>

class DataModel;

namespace Numerics {

// counts(1 .. Groups(g)): the number of observations at each level of categorical variable
// g, or, with a numeric variable v of 1 or more, the sum of its present values there. An
// index out of range is a variable with no levels: counts gets upper bound 0.
void GroupCounts(const DataModel& data, int g, int v, std::vector<double>& counts);

} // namespace Numerics
