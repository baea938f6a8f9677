#pragma once
// Whether a column of values has no spread. The computed mean of equal values can be off
// in its last bit, so that deviations from it leave rounding noise where there is nothing:
// a spread, a skewness of -1, a correlation near 0 with a test. Analyses ask this first.
#include "numerics/Arrays.h"

#include <algorithm>
#include <vector>

namespace Stats {

// True when elements 1..n (n >= 1) are all equal.
inline bool AllEqual(const std::vector<double>& values)
{
    return UBound(values) >= 1 && std::all_of(values.begin() + 2, values.end(), [&](double v) { return v == values[1]; });
}

} // namespace Stats
