#include "model/SelectionOrder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The selection sort as literally defined: the first smallest of positions i .. n moves
// to position i by an exchange.
std::vector<int> Reference(const std::vector<int>& keys)
{
    const int n = static_cast<int>(keys.size()) - 1;
    std::vector<int> order(keys.size()), k = keys;
    for (int i = 0; i <= n; ++i) order[i] = i;
    for (int i = 1; i < n; ++i) {
        int m = i;
        for (int j = i + 1; j <= n; ++j)
            if (k[j] < k[m]) m = j;
        if (m > i) {
            std::swap(k[i], k[m]);
            std::swap(order[i], order[m]);
        }
    }
    return order;
}

TEST(SelectionOrder, MatchesTheLiteralSelectionSort)
{
    std::mt19937 random(11);
    for (int trial = 0; trial < 300; ++trial) {
        // Short runs of few values, then longer ones of few to many.
        const int n = static_cast<int>(trial < 200 ? random() % 30 : random() % 400);
        const int values = trial < 200 ? 5 : 1 + static_cast<int>(random() % 300);
        std::vector<int> keys(static_cast<std::size_t>(n) + 1, 0);
        for (int i = 1; i <= n; ++i) keys[i] = static_cast<int>(random() % values);
        const auto order = SelectionOrder::Order(n, [&](int a, int b) { return keys[a] < keys[b]; });
        EXPECT_EQ(order, Reference(keys)) << "trial " << trial;
    }
}

} // namespace
