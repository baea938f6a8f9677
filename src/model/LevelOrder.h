#pragma once
// The order of the levels of a categorical variable, from their counts in order of first
// appearance: by descending count, levels of equal count in the reverse of the order the
// quicksort of the numerical library leaves them in (nothing is sorted when the counts
// never decrease, so the levels then come out in the reverse of their first appearance).
#include <vector>

namespace LevelOrder {

// final(k) is the level number of the level that appeared k-th (counts used from 1).
std::vector<int> DescendingLevels(std::vector<double> counts);

// The levels 1 .. n of a variable by descending count (counts of the levels in level order,
// from index 1), levels of equal count in level order: order(i), from index 1, is the level
// that stands i-th, and counts ends in that order. A window that lists levels by their counts
// so breaks ties as the data model does, and lists them in the model's own order wherever
// that is by count.
std::vector<int> ByCount(std::vector<double>& counts);

} // namespace LevelOrder
