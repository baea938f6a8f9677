/*
 * Checks the mean colour level per cell of a 64 by 64 grid, first on a few hand-placed pairs, then
 * against the histogram of the same data. The second test also sends the means through
 * KDETransform and KDE2D, the path on which they get smoothed, to show that they come back
 * unchanged when no smoothing is asked for.
 */
#include "density/Density2D.h"
#include "density/KernelAverages2D.h"
#include "FakeObservationLevels.h"

#include "OneBased.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

using namespace KernelDensityEstimation;

namespace {

using Cell = std::pair<int, int>;

} // namespace

TEST(KDEAverage, MeanLevelPerCell)
{
    // Points (0, 0), (1, 1) and (0.5, 0.5) rescale into cells 11, 54 and 32 of both coordinates.
    struct Case {
        const char* Name;
        std::vector<double> Xs, Ys, Levels;
        std::vector<bool> Missing;
        std::map<Cell, double> Cells; // every other cell holds 0.5
    };
    // Here a pair counts whole in one cell, so two pairs in a cell average plainly: (0.2 + 0.6) /
    // 2 = 0.4. A pair without the variable still helps to set the range: were (0, 0) left out of
    // it, (0.5, 0.5) would become the lowest point and move from cell 32 to 11.
    const std::vector<Case> cases{
        {"one pair per cell", {0, 1, 0.5}, {0, 1, 0.5}, {0.1, 0.9, 0.3}, {}, {{{11, 11}, 0.1}, {{54, 54}, 0.9}, {{32, 32}, 0.3}}},
        {"two pairs in one cell", {0, 1, 0, 0.5}, {0, 1, 0, 0.5}, {0.2, 1, 0.6, 0.3}, {}, {{{11, 11}, 0.4}, {{54, 54}, 1}, {{32, 32}, 0.3}}},
        {"a cell whose pairs all lack the variable", {0, 1, 0.5}, {0, 1, 0.5}, {0.1, 0.9, 0.3}, {true, false, false}, {{{54, 54}, 0.9}, {{32, 32}, 0.3}}},
        {"no pair has the variable", {0, 1}, {0, 1}, {0.1, 0.9}, {true, true}, {}},
        {"a pair with a NaN is skipped", {0, 1, NAN}, {0, 1, 0.5}, {0.1, 0.9, 0.3}, {}, {{{11, 11}, 0.1}, {{54, 54}, 0.9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const FakeObservationLevels dw = FakeObservationLevels::InOrder(c.Levels, c.Missing);
        std::vector<double> xs = OneBased(c.Xs), ys = OneBased(c.Ys);
        Grid grid;
        KDEAverage(dw, dw.Variable, xs, ys, 64, grid);
        ASSERT_EQ(grid.UBound1(), 64);
        for (int a = 1; a <= 64; ++a)
            for (int b = 1; b <= 64; ++b) {
                const auto found = c.Cells.find({a, b});
                EXPECT_NEAR(grid(a, b), found == c.Cells.end() ? 0.5 : found->second, 1e-15) << a << ", " << b;
            }
    }
}

TEST(KDEAverage, LinesUpWithTheHistogramAndSmoothsLikeIt)
{
    // The coordinates carry a placeholder in element 0, but the levels do not, because InOrder
    // adds its own; pair i goes with levels[i - 1].
    std::vector<double> xs{0}, ys{0}, levels;
    for (int i = 1; i <= 150; ++i) {
        xs.push_back(std::sin(i * 0.77) * 5);
        ys.push_back(std::cos(i * 0.43) * 2 + i * 0.02);
        levels.push_back(0.5 + 0.5 * std::sin(i * 0.3));
    }
    Grid histogram;
    KDEHistogram(xs, ys, 64, histogram);
    // The arrays already rescaled by the histogram, as the bivariate plot passes them.
    const FakeObservationLevels dw = FakeObservationLevels::InOrder(levels);
    Grid means;
    // Rescaling values a second time must keep them in their cells, or a level would turn up in a
    // cell that the histogram has empty.
    KDEAverage(dw, dw.Variable, xs, ys, 64, means);
    for (int a = 1; a <= 64; ++a)
        for (int b = 1; b <= 64; ++b) {
            const bool occupied = histogram(a, b) > 0;
            ASSERT_TRUE(means(a, b) >= 0 && means(a, b) <= 1);
            if (!occupied) {
                EXPECT_EQ(means(a, b), 0.5) << a << ", " << b;
            }
        }

    // KDETransform overwrites its argument, and the means are needed again for the comparison.
    Grid transformed = means;
    KDETransform(transformed);
    Grid smoothed;
    // With 0 as the third argument the round trip smooths nothing and adds no factor, but the
    // result has its two indices swapped.
    KDE2D(smoothed, 64, 0, transformed);
    for (int a = 1; a <= 64; ++a)
        for (int b = 1; b <= 64; ++b) EXPECT_NEAR(smoothed(b, a), means(a, b), 1e-13) << a << ", " << b;
}
