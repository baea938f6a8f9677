// The values split by level keep each level's values in row order with their observations;
// codes outside the levels gather nothing, and a level without values is empty.
#include "plots/univariate/SplitValues.h"

#include <gtest/gtest.h>

TEST(SplitByLevel, EachLevelsValuesInRowOrderWithTheirObservations)
{
    const std::vector<double> x{0, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5};
    const std::vector<int> codes{0, 2, 1, 2, 0, 4, 2};
    const std::vector<int> rows{0, 10, 20, 30, 40, 50, 60};
    const std::vector<Univariate::LevelValues> split = Univariate::SplitByLevel(x, codes, rows, 3);
    ASSERT_EQ(split.size(), 4u);
    const std::vector<std::vector<double>> values{{0}, {0, 2.5}, {0, 1.5, 3.5, 6.5}, {0}};
    const std::vector<std::vector<int>> observations{{0}, {0, 20}, {0, 10, 30, 60}, {0}};
    for (std::size_t k = 0; k < split.size(); ++k) {
        EXPECT_EQ(split[k].Values, values[k]) << "level " << k;
        EXPECT_EQ(split[k].Observations, observations[k]) << "level " << k;
    }
}

// Gathered in a visiting order, each level keeps the order of its visits; levels out of
// range and values out of range gather nothing.
TEST(LevelRuns, EachLevelInTheOrderOfItsVisits)
{
    const std::vector<double> x{0, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5};
    const std::vector<int> codes{0, 2, 1, 2, 0, 4, 2};
    const std::vector<int> rows{0, 10, 20, 30, 40, 50, 60};
    const Univariate::LevelRuns runs(x, codes, rows, 3, {0, 6, 5, 4, 3, 2, 1});
    ASSERT_EQ(runs.Levels(), 3);
    const std::vector<std::vector<double>> values{{0}, {0, 2.5}, {0, 6.5, 3.5, 1.5}, {0}, {0}};
    const std::vector<std::vector<int>> observations{{0}, {0, 20}, {0, 60, 30, 10}, {0}, {0}};
    std::vector<double> v{0, 99};
    std::vector<int> o{0, 99};
    for (int k = 0; k <= 4; ++k) {
        runs.Take(k, v, o);
        EXPECT_EQ(v, values[static_cast<std::size_t>(k)]) << "level " << k;
        EXPECT_EQ(o, observations[static_cast<std::size_t>(k)]) << "level " << k;
        EXPECT_EQ(runs.Count(k), static_cast<int>(v.size()) - 1) << "level " << k;
    }
}
