#pragma once
// The values of a split extraction gathered by level in one pass: what a per-level
// extraction gives (the level's values in row order with their observations), without a
// pass over the data window per level.
#include <vector>

namespace Univariate {

struct LevelValues {
    std::vector<double> Values{0.0};  // from index 1, in row order
    std::vector<int> Observations{0}; // the observation of each value
};

// Elements 1..levels: the values x(i) whose level codes(i) is that level, with their
// observations rows(i) (element 0 and codes outside 1..levels gather nothing).
std::vector<LevelValues> SplitByLevel(const std::vector<double>& x, const std::vector<int>& codes,
                                      const std::vector<int>& rows, int levels);

} // namespace Univariate
