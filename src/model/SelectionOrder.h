#pragma once
// The row order that a selection sort gives: for i = 1 .. n - 1 the first (lowest
// position) smallest item of positions i .. n is exchanged with position i. Equal items do
// not keep their relative order, and which way they end up is fixed by the exchanges, so
// the sheet's sort reproduces that order exactly: one stable sort of the items finds the
// classes of equal items, and the exchanges are then followed class by class, each class's
// positions sorted once, so the items are compared n log n times by the sort alone.
#include <cstdint>
#include <functional>
#include <vector>

namespace SelectionOrder {

// order(i) (i = 1 .. n, element 0 unused) is the item that ends at position i. less(a, b)
// compares items a and b (1 .. n) and must be a strict weak order.
std::vector<int> Order(int n, const std::function<bool(int a, int b)>& less);
// The same for items 1 .. keys.size() - 1 compared by their keys (element 0 unused): the
// items are sorted by a radix sort on all cores, never compared in pairs.
std::vector<int> OrderOfKeys(const std::vector<std::uint64_t>& keys);

} // namespace SelectionOrder
