// The means a row of more means than pixel columns draws, on the Factors and the Effects tab
// alike: every mean while each has a column; past that, of each column's means, the smallest
// and the largest finite one, in order, so half a million levels draw a few hundred markers.
#include "plots/effects/DrawnMeans.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DrawnMeans, EveryMeanOrEachColumnsSmallestAndLargest)
{
    const double nan = std::nan("");
    struct Case {
        const char* what;
        int k, columns;
        std::function<double(int)> column, mean;
        std::vector<int> drawn;
    };
    const Case cases[] = {
        {"fewer means than columns, one without a value", 3, 10, [](int i) { return 3.0 * i; },
         [&](int i) { return i == 2 ? nan : 1.0 * i; }, {1, 2, 3}},
        {"three a column, unsorted", 6, 2, [](int i) { return static_cast<double>((i - 1) / 3); },
         [](int i) { return std::vector<double>{0, 5, 1, 3, 2, 2, 9}[static_cast<std::size_t>(i)]; }, {1, 2, 4, 6}},
        {"sorted means, both ends of every column", 1000, 5, [](int i) { return std::floor(5 * (i - 0.5) / 1000); },
         [](int i) { return 1.0 * i; }, {1, 200, 201, 400, 401, 600, 601, 800, 801, 1000}},
        {"a column of one mean draws it once", 4, 2, [](int i) { return 1.0 * i; }, [](int i) { return 1.0 * i; }, {1, 2, 3, 4}},
        {"a column without a finite mean draws none", 3, 1, [](int) { return 0.0; }, [&](int) { return nan; }, {}},
        {"no means", 0, 100, [](int i) { return 1.0 * i; }, [](int i) { return 1.0 * i; }, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Effects::DrawnMeans(c.k, c.columns, c.column, c.mean), c.drawn) << c.what;
    const int k = 500000;
    EXPECT_LE(Effects::DrawnMeans(k, 200, [&](int i) { return std::floor(200.0 * (i - 0.5) / k); }, [](int i) { return std::sin(i); }).size(),
              400u);
}
