// The least-squares fit of many cases, factorised a block of cases at a time on the cores:
// the same to the last bit on one core or many, and the fit of the design factorised whole.
#include "analyses/MultipleRegressionReport.h"
#include "numerics/Arrays.h"
#include "numerics/Matrix.h"
#include "numerics/QRFactor.h"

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
