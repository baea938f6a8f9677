#pragma once
// The order of the levels along the effects plot's slots.
#include <vector>

namespace Effects {

// order(i), used from index 1, is the level shown in slot i: the levels by increasing key
// (ties as Numerics::Permutation leaves them), the levels whose key is undefined (a level
// without a mean) after them in level order, so no undefined key reaches the sort.
std::vector<int> OrderByKey(const std::vector<double>& keys);

// slot(l) for every level: the inverse of the order.
std::vector<int> SlotsOf(const std::vector<int>& order);

} // namespace Effects
