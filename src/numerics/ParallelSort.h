#pragma once
// A stable comparison sort of a long array on all cores: blocks sorted side by side, then
// merged pairwise, the merges of each round side by side. Equal items keep their order.
#include "numerics/Parallel.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace ParallelSort {

// Items per block below which a block is not worth a thread.
inline constexpr std::size_t BlockItems = std::size_t{1} << 13;
// Blocks at most; a power of two, so that the merges pair them off evenly.
inline constexpr int MostBlocks = 32;

// Sorts items stably by less (a strict weak order, called from several threads at once).
template <class T, class Less>
void StableSort(std::vector<T>& items, const Less& less)
{
    const std::size_t n = items.size();
    int blocks = 1;
    while (blocks < MostBlocks && n / static_cast<std::size_t>(2 * blocks) >= BlockItems) blocks *= 2;
    if (blocks == 1) {
        std::stable_sort(items.begin(), items.end(), less);
        return;
    }
    const auto first = [&](int b) { return static_cast<std::ptrdiff_t>(n * static_cast<std::size_t>(b) / static_cast<std::size_t>(blocks)); };
    Parallel::ForEach(blocks, [&](int b) { std::stable_sort(items.begin() + first(b), items.begin() + first(b + 1), less); });
    std::vector<T> merged(n);
    for (int width = 1; width < blocks; width *= 2) {
        // Runs of width blocks, merged in pairs into merged, which then holds the items.
        Parallel::ForEach(blocks / (2 * width), [&](int pair) {
            const int b = 2 * width * pair;
            std::merge(items.begin() + first(b), items.begin() + first(b + width), items.begin() + first(b + width),
                       items.begin() + first(b + 2 * width), merged.begin() + first(b), less);
        });
        items.swap(merged);
    }
}

} // namespace ParallelSort
