/*
 * Checks one-dimensional k-means and the choice of a category from its means. KMeans returns a
 * Clustering whose Means count from 1, and Category gives the index of the nearest mean, or 0 when
 * there are none. An empty group stays in place as a NaN, so the later groups keep their numbers.
 */
#include "numerics/Clustering.h"

#include "OneBasedArrays.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Compares means, NaN matching NaN.
void ExpectMeans(const Clustering& c, const std::vector<double>& expected)
{
    // A wrong size ends this helper here, before the loop could index past the shorter array.
    ASSERT_EQ(c.Means.size(), expected.size());
    for (std::size_t i = 1; i < expected.size(); ++i) {
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(c.Means[i])) << "mean " << i;
        else
            EXPECT_DOUBLE_EQ(c.Means[i], expected[i]) << "mean " << i;
    }
}

TEST(KMeans, FivePassesFromEvenlySpacedStarts)
{
    const double nan = std::nan("");
    struct Case {
        std::vector<double> values;
        int k;
        std::vector<double> means;
    };
    // In the second case the groups are 1 to 4, 5 to 7 and 8 to 10. Their means 2.5, 6 and 9 have
    // midpoints 4.25 and 7.5, so a further pass moves no value.
    const Case cases[] = {
        {Doubles1({1, 2, 3, 10, 11, 12}), 2, Doubles1({2, 11})},
        // 4 and 7 lie halfway between starting means and fall to the lower group.
        {Doubles1({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 3, Doubles1({2.5, 6, 9})},
        // An empty group keeps a NaN mean.
        {Doubles1({0, 0, 0, 10, 10}), 3, Doubles1({0, nan, 10})},
        {Doubles1({5, 5, 5, 5}), 3, Doubles1({5, nan, nan})},
        {Doubles1({4, 8, 1, 7}), 1, Doubles1({5})},
    };
    for (const Case& c : cases) {
        const std::vector<double> before = c.values;
        ExpectMeans(Numerics::KMeans(c.values, c.k), c.means);
        EXPECT_EQ(c.values, before);
    }
}

TEST(KMeans, DegenerateRequests)
{
    // With no groups asked for, only the unused element 0 is left.
    EXPECT_EQ(Numerics::KMeans(Doubles1({1, 2}), 0).Means.size(), 1u);
    const Clustering empty = Numerics::KMeans(Doubles1({}), 2);
    ExpectMeans(empty, Doubles1({std::nan(""), std::nan("")}));
}

TEST(Clustering, CategoryPicksTheNearestLowestMean)
{
    Clustering c;
    EXPECT_EQ(c.Category(3.0), 0); // no means
    c.CopyMeans(Doubles1({1, 5, 9}));
    EXPECT_EQ(ItemsOf(c.Means), ItemsOf(Doubles1({1, 5, 9})));
    EXPECT_EQ(c.Category(-10), 1);
    EXPECT_EQ(c.Category(3), 1); // halfway: the lower index wins
    EXPECT_EQ(c.Category(3.1), 2);
    EXPECT_EQ(c.Category(7), 2);
    EXPECT_EQ(c.Category(100), 3);
    // The NaN mean is never nearest, and it still holds index 2: 3.5 lies nearest to 4 and gets
    // category 3.
    c.CopyMeans(Doubles1({2, std::nan(""), 4}));
    EXPECT_EQ(c.Category(2.9), 1);
    EXPECT_EQ(c.Category(3.5), 3);
    c.CopyMeans(Doubles1({42}));
    EXPECT_EQ(c.Category(-1e9), 1);
}

} // namespace
