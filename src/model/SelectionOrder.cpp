#include "model/SelectionOrder.h"

#include "numerics/RadixSort.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace SelectionOrder {

namespace {

// The exchanges are followed class by class of equal items rather than by comparing items.
// When the first item of a class is to be placed at position i, every smaller item is
// placed, so the class's items stand at positions p(0) < p(1) < ... from i on, and p(j) is at
// least i + j. The item placed at i + j is then the one at p(j): the positions before it
// hold the class's items placed already, and the exchanges of the class move its other
// items nowhere (an item that an exchange displaces is of another class). So each class's
// positions are gathered and sorted once, and its exchanges made in turn: the items are
// compared only by the one sort, and a class of k items costs k log k.
// sorted: the items 1 .. n by value, equal ones by position; greater(a, b): whether item b,
// following item a in sorted, is greater than it.
template <class Greater>
std::vector<int> Walk(const std::vector<int>& sorted, const Greater& greater)
{
    const auto count = sorted.size();
    std::vector<int> order(count + 1, 0), at(count + 1, 0); // at[item]: its position now
    for (std::size_t i = 1; i <= count; ++i) order[i] = at[i] = static_cast<int>(i);
    std::vector<int> positions;
    for (std::size_t first = 0; first < count;) {
        std::size_t end = first + 1;
        while (end < count && !greater(sorted[end - 1], sorted[end])) ++end;
        if (end - first > 1) {
            positions.clear();
            for (std::size_t r = first; r < end; ++r) positions.push_back(at[static_cast<std::size_t>(sorted[r])]);
            std::sort(positions.begin(), positions.end());
        } else {
            positions.assign(1, at[static_cast<std::size_t>(sorted[first])]);
        }
        for (std::size_t j = 0; j < positions.size(); ++j) {
            const auto i = first + j + 1;
            const auto m = static_cast<std::size_t>(positions[j]);
            if (m == i) continue;
            std::swap(order[i], order[m]);
            at[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
            at[static_cast<std::size_t>(order[m])] = static_cast<int>(m);
        }
        first = end;
    }
    return order;
}

} // namespace

template <class Less>
std::vector<int> OrderBy(int n, const Less& less)
{
    std::vector<int> sorted(static_cast<std::size_t>(n < 0 ? 0 : n));
    for (std::size_t i = 0; i < sorted.size(); ++i) sorted[i] = static_cast<int>(i) + 1;
    std::stable_sort(sorted.begin(), sorted.end(), less);
    return Walk(sorted, less);
}

std::vector<int> Order(int n, const std::function<bool(int a, int b)>& less) { return OrderBy(n, less); }

std::vector<int> OrderOfKeys(const std::vector<std::uint64_t>& keys)
{
    if (keys.size() < 2) return {0};
    // Sorted on their own, items 1 .. n are items 0 .. n - 1 of the radix sort.
    const std::vector<std::uint64_t> items(keys.begin() + 1, keys.end());
    std::vector<int> sorted = RadixSort::StableOrder(items);
    for (int& item : sorted) ++item;
    return Walk(sorted, [&](int a, int b) { return keys[static_cast<std::size_t>(a)] != keys[static_cast<std::size_t>(b)]; });
}

} // namespace SelectionOrder
