/*
 * Checks the mean colour level that KDE1Average works out for each of 256 grid cells. It hands
 * back the packed Fourier transform of those means, so most tests undo the transform with
 * CellMeans and let ExpectCells compare the cells, which hold 0.5 wherever no counted value
 * contributes. The fake's map leads from a value's index to the observation whose level and
 * presence are read.
 */
#include "density/FourierTransform.h"
#include "density/KernelAverages1D.h"
#include "FakeObservationLevels.h"

#include "OneBased.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

using KernelDensityEstimation::KDE1Average;

namespace {

// Grid from 0 to 256: grid point k lies at k.
constexpr double Min = 0, Max = 256;

// The cell means behind the packed transform that KDE1Average hands back.
std::vector<double> CellMeans(std::vector<double> transform)
{
    // The inverse includes the division by the length, so the cells need no rescaling here.
    Numerics::RealFFT(transform, -1);
    return transform;
}

// Every cell holds 0.5 except those listed.
void ExpectCells(const std::vector<double>& means, const std::map<int, double>& expected)
{
    ASSERT_EQ(means.size(), 257u);
    for (int k = 1; k <= 256; ++k) {
        const auto found = expected.find(k);
        EXPECT_NEAR(means[k], found == expected.end() ? 0.5 : found->second, 1e-13) << "cell " << k;
    }
}

} // namespace

TEST(KDE1Average, WithoutCountedValuesEveryCellIsTheMiddleLevel)
{
    struct Case {
        const char* Name;
        std::vector<double> Values, Levels;
        std::vector<bool> Missing;
    };
    const std::vector<Case> cases{
        {"no values", {}, {}, {}},
        {"colouring variable missing", {10.5, 20}, {0.1, 0.9}, {true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const FakeObservationLevels dw = FakeObservationLevels::InOrder(c.Levels, c.Missing);
        std::vector<double> result;
        KDE1Average(dw, dw.Variable, OneBased(c.Values), result, Min, Max);
        ASSERT_EQ(result.size(), 257u);
        EXPECT_NEAR(result[1], 128, 1e-12); // the transform of a constant 0.5
        for (int k = 2; k <= 256; ++k) EXPECT_NEAR(result[k], 0, 1e-12) << k;
    }
}

TEST(KDE1Average, CellMeansOfTheShares)
{
    struct Case {
        const char* Name;
        std::vector<double> Values, Levels;
        std::vector<bool> Missing;
        std::map<int, double> Cells;
    };
    // A value splits its weight linearly between its neighbours: 10.25 gives 0.75 to cell 10 and
    // 0.25 to cell 11. Each cell divides by the shares it received, so a lone value leaves its
    // full level in both, while a share of 0 leaves 0.5. In the folding case, 0.5 gives half its
    // weight to point 0, which counts as 256, and 255.5 puts half there too: (0.2 * 0.5 + 0.6 *
    // 0.5) / 1 = 0.4.
    const std::vector<Case> cases{
        {"between two points", {10.25}, {0.9}, {}, {{10, 0.9}, {11, 0.9}}},
        {"on a grid point", {10}, {0.9}, {}, {{10, 0.9}}},
        {"shares weight the levels", {10.25, 10.75}, {0.2, 1.0}, {}, {{10, (0.2 * 0.75 + 1.0 * 0.25) / 1.0}, {11, (0.2 * 0.25 + 1.0 * 0.75) / 1.0}}},
        {"equal levels", {3.1, 3.7, 50.2}, {0.3, 0.3, 0.3}, {}, {{3, 0.3}, {4, 0.3}, {50, 0.3}, {51, 0.3}}},
        {"first cell folds into the last point", {0.5, 255.5}, {0.2, 0.6}, {}, {{1, 0.2}, {255, 0.6}, {256, 0.4}}},
        {"missing values change nothing", {10.25, 30.5}, {0.9, 0.1}, {false, true}, {{10, 0.9}, {11, 0.9}}},
        {"values off the grid are skipped", {10.25, NAN, -INFINITY, 256, 300, -0.5}, {0.9, 0, 0, 0, 0, 0}, {}, {{10, 0.9}, {11, 0.9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const FakeObservationLevels dw = FakeObservationLevels::InOrder(c.Levels, c.Missing);
        std::vector<double> result;
        KDE1Average(dw, dw.Variable, OneBased(c.Values), result, Min, Max);
        ExpectCells(CellMeans(result), c.Cells);
    }
}

TEST(KDE1Average, FollowsTheMapToTheObservations)
{
    FakeObservationLevels dw;
    // Value 1 belongs to observation 3 and value 2 to observation 1, so 20 gets 0.7 and 40 gets
    // 0.1. Reading levels by value index would give 0.1 and 0.5.
    dw.Map = {0, 3, 1};
    dw.Levels = {0, 0.1, 0.5, 0.7};
    dw.Missing = {false, false, false, false};
    std::vector<double> result;
    KDE1Average(dw, dw.Variable, OneBased({20, 40}), result, Min, Max);
    ExpectCells(CellMeans(result), {{20, 0.7}, {40, 0.1}});
}

TEST(KDE1Average, ReversedIntervalLeavesEveryCellInTheMiddle)
{
    // Both values lie between the two ends and have levels far from 0.5, so a counted one would
    // show.
    const FakeObservationLevels dw = FakeObservationLevels::InOrder({0.9, 0.1});
    std::vector<double> result;
    KDE1Average(dw, dw.Variable, OneBased({-1.05, -1.02}), result, -1.0, -1.1);
    ExpectCells(CellMeans(result), {});
}

TEST(KDE1Average, ZeroWidthGivesNoEstimate)
{
    const FakeObservationLevels dw = FakeObservationLevels::InOrder({0.9});
    std::vector<double> result;
    KDE1Average(dw, dw.Variable, OneBased({0}), result, 0, 0);
    // Only element 0 is left, which sets "no estimate" apart from the full array of 0.5 that an
    // interval without counted values gives.
    EXPECT_EQ(result.size(), 1u);
}
