// The least-squares fit of many cases, factorised a block of cases at a time on the cores:
// the same to the last bit on one core or many, and the fit of the design factorised whole.
#include "analyses/MultipleRegressionReport.h"
#include "numerics/Arrays.h"
#include "numerics/Fits.h"
#include "numerics/Matrix.h"
#include "numerics/QRFactor.h"
#include "numerics/RegressionSolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

using Arrays::At;

namespace {

// 100,000 cases (three blocks and a longer last one) of the constant, x1, x2, their sum
// (aliased) and two indicators, y a line in them with a spread made from the case number.
Matrix LeastSquaresBlocksDesign(std::vector<double>& y)
{
    const int n = 100000;
    Matrix x(6, n);
    y.assign(1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const double x1 = (i % 97) / 10.0, x2 = ((i * 13) % 89) / 7.0;
        const double column[] = {1, x1, x2, x1 + x2, i % 3 == 0 ? 1.0 : 0.0, i % 7 == 2 ? 1.0 : 0.0};
        for (int j = 1; j <= 6; ++j) x.Cell(j, i) = column[j - 1];
        y.push_back(2 + 0.5 * x1 - 0.25 * x2 + column[4] + ((i * 7919) % 1009) / 1009.0);
    }
    return x;
}

std::uint64_t FitBits(double value) { return std::bit_cast<std::uint64_t>(value); }

} // namespace

TEST(MultipleFitBlocks, TheSameToTheLastBitOnOneCoreOrMany)
{
    std::vector<double> y;
    const Matrix x = LeastSquaresBlocksDesign(y);
    const Regression::MultipleFit alone = Regression::FitMultiple(x, y, true, false);
    const Regression::MultipleFit shared = Regression::FitMultiple(x, y, true, true);
    EXPECT_TRUE(alone.Solution.IsAliased(4));
    EXPECT_EQ(alone.Rank, 5);
    EXPECT_EQ(FitBits(shared.SSE), FitBits(alone.SSE));
    EXPECT_EQ(FitBits(shared.SSR), FitBits(alone.SSR));
    for (int j = 1; j <= x.Rows; ++j) {
        EXPECT_EQ(shared.Solution.IsAliased(j), alone.Solution.IsAliased(j)) << j;
        EXPECT_EQ(FitBits(shared.Solution.Estimate.Element[At(j)]), FitBits(alone.Solution.Estimate.Element[At(j)])) << j;
        EXPECT_EQ(FitBits(shared.Solution.StandardError.Element[At(j)]), FitBits(alone.Solution.StandardError.Element[At(j)])) << j;
        for (int k = 1; k <= x.Rows; ++k)
            EXPECT_EQ(FitBits(shared.Solution.Covariance.Cell(j, k)), FitBits(alone.Solution.Covariance.Cell(j, k))) << j << ',' << k;
    }
    int differing = 0;
    for (int i = 1; i <= x.Columns; ++i)
        differing += FitBits(shared.Fitted[At(i)]) != FitBits(alone.Fitted[At(i)]) ||
                     FitBits(shared.Residuals[At(i)]) != FitBits(alone.Residuals[At(i)]) ||
                     FitBits(shared.Leverages[At(i)]) != FitBits(alone.Leverages[At(i)]);
    EXPECT_EQ(differing, 0);
}

// The blocks' stacked triangles hold the whole design's Gram matrix: the same term aliased,
// the estimates and the residual sum of squares of the whole design's factor to 1e-12 (of
// 1 for an estimate near 0).
TEST(MultipleFitBlocks, AgreeWithTheWholeDesignFactorised)
{
    std::vector<double> y;
    const Matrix x = LeastSquaresBlocksDesign(y);
    const Regression::MultipleFit fit = Regression::FitMultiple(x, y, true);
    const Numerics::QRFactor whole(x);
    double rss = 0;
    const std::vector<double> estimate = whole.Solve(y, rss);
    for (int j = 1; j <= x.Rows; ++j) {
        ASSERT_EQ(fit.Solution.IsAliased(j), whole.Aliased(j)) << j;
        if (whole.Aliased(j)) continue;
        EXPECT_NEAR(fit.Solution.Estimate.Element[At(j)], estimate[At(j)], 1e-12 * std::max(1.0, std::abs(estimate[At(j)]))) << j;
    }
    EXPECT_NEAR(fit.SSE, rss, 1e-12 * rss);
}

// Weights read in place, block by block: a case of weight w counts as w copies of it (0 as
// none), so the weighted fit in blocks is the unweighted fit of the cases repeated, which
// falls into other blocks. A weight read one case off, or from another block's cases, moves
// the estimates far beyond 1e-12.
TEST(MultipleFitBlocks, WeightedEqualsTheCasesRepeated)
{
    std::vector<double> y;
    const Matrix x = LeastSquaresBlocksDesign(y);
    const int n = x.Columns;
    std::vector<double> w(1, 0.0);
    std::vector<int> repeated; // each case as often as its weight
    for (int i = 1; i <= n; ++i) {
        const int weight = (i * 7 + i / 1000) % 4;
        w.push_back(weight);
        for (int r = 0; r < weight; ++r) repeated.push_back(i);
    }
    Matrix copies(x.Rows, static_cast<int>(repeated.size()));
    std::vector<double> yCopies(1, 0.0);
    for (int c = 1; c <= copies.Columns; ++c) {
        const int i = repeated[At(c - 1)];
        for (int t = 1; t <= x.Rows; ++t) copies.Cell(t, c) = x.Cell(t, i);
        yCopies.push_back(y[At(i)]);
    }
    const RegressionSolution weighted = Numerics::MultipleRegression(x, y, &w);
    const RegressionSolution plain = Numerics::MultipleRegression(copies, yCopies);
    const auto rss = [](const RegressionSolution& fit) {
        return fit.ResidualError * fit.ResidualError * fit.DegreesOfFreedom;
    };
    EXPECT_NEAR(rss(weighted), rss(plain), 1e-12 * rss(plain));
    for (int j = 1; j <= x.Rows; ++j) {
        ASSERT_EQ(weighted.IsAliased(j), plain.IsAliased(j)) << j;
        if (plain.IsAliased(j)) continue;
        const double estimate = plain.Estimate.Element[At(j)];
        EXPECT_NEAR(weighted.Estimate.Element[At(j)], estimate, 1e-12 * std::max(1.0, std::abs(estimate))) << j;
        for (int k = 1; k <= x.Rows; ++k) {
            if (plain.IsAliased(k)) continue;
            const double scale = std::sqrt(plain.Covariance.Cell(j, j) * plain.Covariance.Cell(k, k));
            EXPECT_NEAR(weighted.Covariance.Cell(j, k), plain.Covariance.Cell(j, k), 1e-12 * scale) << j << ',' << k;
        }
    }
    const std::vector<double> tooFew(w.begin(), w.end() - 1);
    EXPECT_THROW(Numerics::MultipleRegression(x, y, &tooFew), std::out_of_range);
}
