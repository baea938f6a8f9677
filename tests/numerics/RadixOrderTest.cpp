// The radix sort's stable order of unsigned keys, and the stable sort on all cores, against
// std::stable_sort: ties keep their order, on lengths that take one block and many.
#include "numerics/ParallelSort.h"
#include "numerics/RadixSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

namespace {

std::vector<int> StableReference(const std::vector<std::uint64_t>& keys)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    return order;
}

TEST(RadixStableOrder, EqualsTheStableSortOfTheKeys)
{
    std::mt19937_64 random(5);
    const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        const char* Name;
        std::vector<std::uint64_t> Keys;
    };
    std::vector<Case> cases = {{"empty", {}}, {"one", {42}}, {"all equal", std::vector<std::uint64_t>(70000, 9)},
                               {"the ends", {top, 0, top, 1, 0, top - 1}}};
    // Lengths that take one block and many; keys that differ in the low bits alone, in the
    // high bits alone, in every bit, and few values with many ties.
    for (const std::size_t n : {1000u, 100000u}) {
        Case low{"low bits", {}}, high{"high bits", {}}, wide{"every bit", {}}, ties{"ties", {}};
        for (std::size_t i = 0; i < n; ++i) {
            low.Keys.push_back(random() % 5000);
            high.Keys.push_back((random() % 3000) << 50);
            wide.Keys.push_back(random());
            ties.Keys.push_back(random() % 7 == 0 ? top : (random() % 4) << 33);
        }
        cases.insert(cases.end(), {low, high, wide, ties});
    }
    for (const Case& c : cases) EXPECT_EQ(RadixSort::StableOrder(c.Keys), StableReference(c.Keys)) << c.Name << " " << c.Keys.size();
}

TEST(RadixStableOrder, KeysOfDoublesKeepTheirOrder)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const std::vector<double> ascending = {-inf, -std::numeric_limits<double>::max(), -1e10, -1.5, -1.0, -tiny, -0.0, 0.0,
                                           tiny, std::numeric_limits<double>::min(), 1.0, 1.5, 1e300, inf};
    for (std::size_t i = 1; i < ascending.size(); ++i)
        EXPECT_LT(RadixSort::OrderedKey(ascending[i - 1]), RadixSort::OrderedKey(ascending[i])) << ascending[i];
    EXPECT_LT(RadixSort::OrderedKey(inf), std::numeric_limits<std::uint64_t>::max());
}

TEST(ParallelStableSort, EqualsStdStableSortWithTiesInTheirOrder)
{
    std::mt19937 random(3);
    for (const std::size_t n : {0u, 1u, 5000u, 100000u, 300001u}) {
        // Few keys, so that ties run across the blocks; the second member tells them apart.
        std::vector<std::pair<int, int>> items(n);
        for (std::size_t i = 0; i < n; ++i) items[i] = {static_cast<int>(random() % 50), static_cast<int>(i)};
        std::vector<std::pair<int, int>> expected = items;
        const auto less = [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; };
        std::stable_sort(expected.begin(), expected.end(), less);
        ParallelSort::StableSort(items, less);
        EXPECT_EQ(items, expected) << n;
    }
}

} // namespace
