#pragma once
// The order of the levels of a categorical variable, from their counts in order of first
// appearance: by descending count, levels of equal count in the reverse of the order the
// quicksort of the numerical library leaves them in (nothing is sorted when the counts
// never decrease, so the levels then come out in the reverse of their first appearance).
#include <vector>

namespace LevelOrder {

// final(k) is the level number of the level that appeared k-th (counts used from 1).
std::vector<int> DescendingLevels(std::vector<double> counts);

} // namespace LevelOrder
