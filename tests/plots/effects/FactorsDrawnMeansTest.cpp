// The Factors tab draws every level mean of a factor while each has a pixel column of its
// slot; past that, one a column, evenly through the sorted means, the smallest and the
// largest among them, so half a million levels draw a few hundred markers.
#include "plots/effects/EffectsPlot.h"

#include <gtest/gtest.h>

TEST(FactorsDrawnMeans, EveryMeanOrOneAColumnWithBothEnds)
{
    struct Case {
        const char* what;
        int k;
        double width;
        std::vector<int> drawn;
    };
    const Case cases[] = {
        {"fewer means than columns", 3, 10.0, {0, 1, 2, 3}},
        {"as many means as columns", 4, 4.0, {0, 1, 2, 3, 4}},
        {"more means than columns", 1000, 5.0, {0, 1, 251, 501, 750, 1000}},
        {"a slot narrower than two columns", 5, 0.5, {0, 1, 5}},
        {"no means", 0, 100.0, {0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Effects::DrawnMeans(c.k, c.width), c.drawn) << c.what;
    EXPECT_EQ(Effects::DrawnMeans(500000, 200.0).size(), 201u);
}
