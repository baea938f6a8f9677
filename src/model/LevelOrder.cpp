#include "model/LevelOrder.h"

#include "numerics/Arrays.h"
#include "numerics/Sorting.h"
#include "numerics/SortingRoutines.h"

#include <cstddef>

namespace LevelOrder {

std::vector<int> DescendingLevels(std::vector<double> counts)
{
    const int n = UBound(counts) < 0 ? 0 : UBound(counts);
    std::vector<int> position;
    SortingRoutines::DoQuickSort(counts, position);
    // After the inversion position(k) is the ascending position of the level that appeared
    // k-th; the descending position is n + 1 less that.
    Numerics::InvertPermutation(position);
    std::vector<int> final(static_cast<std::size_t>(n) + 1, 0);
    for (int k = 1; k <= n; ++k) final[static_cast<std::size_t>(k)] = n + 1 - position[static_cast<std::size_t>(k)];
    return final;
}

} // namespace LevelOrder
