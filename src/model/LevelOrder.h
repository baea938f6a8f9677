#pragma once
// The order of the levels of a categorical variable, from their counts in order of first
// appearance: by descending count, levels of equal count in the reverse of the order the
// quicksort of the numerical library leaves them in (nothing is sorted when the counts
// never decrease, so the levels then come out in the reverse of their first appearance).
#include <vector>

class DataModel;

namespace LevelOrder {

// final(k) is the level number of the level that appeared k-th (counts used from 1).
std::vector<int> DescendingLevels(std::vector<double> counts);

// The levels 1 .. n of a variable by descending count (counts of the levels in level order,
// from index 1), levels of equal count in level order: order(i), from index 1, is the level
// that stands i-th, and counts ends in that order. A window that lists levels by their counts
// so breaks ties as the data model does, and lists them in the model's own order wherever
// that is by count.
std::vector<int> ByCount(std::vector<double>& counts);

// Whether the levels of categorical variable k stand in an order the user chose (Edit >
// Order). Every window lists such levels in level order, wherever it would otherwise order
// them itself (by counts, by means, by the numbers their labels read as).
bool Chosen(const DataModel& data, int k);

// The levels 1 .. n in level order (order(i) = i, from index 1).
std::vector<int> InLevelOrder(int n);

// The order a window lists the levels of categorical variable k in, given the order of its
// own making (order(i), from index 1, the level at place i): level order where the user
// chose it, else the window's own.
std::vector<int> Listed(const DataModel& data, int k, std::vector<int> own);

// The levels of categorical variable k as a table of counts lists them (counts of the
// levels in level order, from index 1): by descending count as ByCount gives them, or in
// the order chosen; counts ends in that order.
std::vector<int> ListedByCount(const DataModel& data, int k, std::vector<double>& counts);

} // namespace LevelOrder
