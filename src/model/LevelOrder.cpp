#include "model/LevelOrder.h"

#include "model/DataModel.h"

#include "numerics/Arrays.h"
#include "numerics/Sorting.h"
#include "numerics/SortingRoutines.h"
#include "platform/LargePages.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace LevelOrder {

std::vector<int> DescendingLevels(std::vector<double> counts)
{
    const int n = UBound(counts) < 0 ? 0 : UBound(counts);
    std::vector<int> final;
    LargePages::Reserve(final, static_cast<std::size_t>(n) + 1);
    final.resize(static_cast<std::size_t>(n) + 1, 0);
    // Counts that never decrease are left as they are by the sort, so the levels stand in
    // the reverse of their first appearance: found in one pass (an identifier's counts,
    // all 1, are such).
    if (n == 0 || std::is_sorted(counts.begin() + 1, counts.end())) {
        for (int k = 1; k <= n; ++k) final[static_cast<std::size_t>(k)] = n + 1 - k;
        return final;
    }
    std::vector<int> position;
    SortingRoutines::DoQuickSort(counts, position);
    // After the inversion position(k) is the ascending position of the level that appeared
    // k-th; the descending position is n + 1 less that.
    Numerics::InvertPermutation(position);
    for (int k = 1; k <= n; ++k) final[static_cast<std::size_t>(k)] = n + 1 - position[static_cast<std::size_t>(k)];
    return final;
}

std::vector<int> ByCount(std::vector<double>& counts)
{
    const int n = UBound(counts) < 0 ? 0 : UBound(counts);
    std::vector<int> order(static_cast<std::size_t>(n) + 1, 0);
    for (int k = 1; k <= n; ++k) order[static_cast<std::size_t>(k)] = k;
    std::stable_sort(order.begin() + 1, order.end(), [&counts](int a, int b) {
        return counts[static_cast<std::size_t>(a)] > counts[static_cast<std::size_t>(b)];
    });
    std::vector<double> sorted(counts.size(), 0.0);
    for (int i = 1; i <= n; ++i) sorted[static_cast<std::size_t>(i)] = counts[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
    counts = std::move(sorted);
    return order;
}

bool Chosen(const DataModel& data, int k)
{
    return k >= 1 && static_cast<std::size_t>(k) < data.Group().size() && data.Group()[static_cast<std::size_t>(k)].Chosen;
}

std::vector<int> InLevelOrder(int n)
{
    std::vector<int> order(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    for (int i = 1; i <= n; ++i) order[static_cast<std::size_t>(i)] = i;
    return order;
}

std::vector<int> Listed(const DataModel& data, int k, std::vector<int> own)
{
    return Chosen(data, k) ? InLevelOrder(UBound(own) < 0 ? 0 : UBound(own)) : own;
}

std::vector<int> ListedByCount(const DataModel& data, int k, std::vector<double>& counts)
{
    return Chosen(data, k) ? InLevelOrder(UBound(counts) < 0 ? 0 : UBound(counts)) : ByCount(counts);
}

} // namespace LevelOrder
