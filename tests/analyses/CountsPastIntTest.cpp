// Counts that add up past what an int holds (2^31 - 1): the two-sample t, the one-way and
// two-way analyses of variance, the one-sample t and the regressions count every observation
// and degree of freedom exactly, and their statistics and P values equal those found here
// from the sums the counts make. Two samples of 0s and 1s, of 3,000,000,000 and
// 2,000,000,000 observations, whose means differ by 0.000025: a difference about 1.7 of its
// standard errors, so that P is neither 0 nor 1.
#include "analyses/MultipleRegressionReport.h"
#include "analyses/OneSampleTests.h"
#include "analyses/OneWayAnalysis.h"
#include "analyses/PolynomialReport.h"
#include "analyses/TwoSampleTests.h"
#include "analyses/TwoWayAnovaTable.h"
#include "numerics/CountedValues.h"
#include "numerics/Matrix.h"
#include "numerics/StringRoutines.h"

#include "ReportRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace Inference;

namespace {

// Sample 1: 1.5e9 zeros and 1.5e9 ones; sample 2: 999,950,000 zeros and 1,000,050,000 ones.
const Numerics::CountedValues First{{0.0, 0.0, 1.0}, {0.0, 1.5e9, 1.5e9}};
const Numerics::CountedValues Second{{0.0, 0.0, 1.0}, {0.0, 999950000.0, 1000050000.0}};

// The pooled comparison from the samples' sums: n, sum and sum of squares about the mean of
// each sample of 0s and 1s (ones of n: SS = ones (n - ones) / n).
struct Pooled {
    double N = 5e9;
    double Difference = 0.5 - 1000050000.0 / 2e9; // mean 1 - mean 2
    double SSE = 1.5e9 * 1.5e9 / 3e9 + 1000050000.0 * 999950000.0 / 2e9;
    double StandardError() const { return std::sqrt(SSE / (N - 2) * (1 / 3e9 + 1 / 2e9)); }
    double T() const { return Difference / StandardError(); }
};

// Student's t at five thousand million degrees of freedom is the normal to within about
// t^2 / (4 df), below 1e-9: the two-sided P from the normal.
double TwoSidedP(double t) { return std::erfc(std::abs(t) / std::sqrt(2.0)); }
constexpr double PTolerance = 1e-9;

} // namespace

TEST(CountsPastInt, TwoSampleTAndOneWayAnova)
{
    const Pooled pooled;
    const TwoSampleT t = TwoSampleTTest(First, Second, Degrees::Pooled, Alternative::NotEqual, 0.05);
    EXPECT_EQ(t.df, 4999999998.0);
    EXPECT_NEAR(t.t, pooled.T(), 1e-9 * std::abs(pooled.T()));
    EXPECT_NEAR(t.p, TwoSidedP(pooled.T()), PTolerance);
    EXPECT_NE(TwoSampleTText(t, "a", "b", "95%").find("\ndf = 4999999998\n"), std::string::npos);
    // Welch's degrees of freedom, floored, from the two variances.
    const double v1 = 7.5e8 / (3e9 - 1) / 3e9, v2 = 1000050000.0 * 999950000.0 / 2e9 / (2e9 - 1) / 2e9;
    const double welch = std::floor((v1 + v2) * (v1 + v2) / (v1 * v1 / (3e9 - 1) + v2 * v2 / (2e9 - 1)));
    ASSERT_GT(welch, 2147483647.0);
    EXPECT_EQ(TwoSampleTTest(First, Second, Degrees::Welch, Alternative::NotEqual, 0.05).df, welch);

    // Two levels: F is the pooled t squared, on 1 and N - 2 degrees of freedom.
    const OneWayAnova anova = OneWayAnalysis(CountedSamples{{}, First, Second});
    ASSERT_TRUE(anova.computed);
    EXPECT_EQ(anova.N, 5e9);
    EXPECT_NEAR(anova.F, pooled.T() * pooled.T(), 1e-9 * pooled.T() * pooled.T());
    EXPECT_NEAR(anova.p, TwoSidedP(pooled.T()), PTolerance);
    const std::vector<std::string> rows = AnalysesTest::JoinedRows(AnovaTable(anova, "G"), 2);
    EXPECT_EQ(rows, (std::vector<std::string>{"Source|df", "G|1", "Error|4999999998", "Total|4999999999"}));
}

TEST(CountsPastInt, OneSampleT)
{
    // Both samples as one, tested against 0.5: mean 0.50001 of 5e9 observations.
    const Numerics::CountedValues both{{0.0, 0.0, 1.0}, {0.0, 1.5e9 + 999950000.0, 1.5e9 + 1000050000.0}};
    const double ones = 2500050000.0, n = 5e9, mean = ones / n;
    const double se = std::sqrt(ones * (n - ones) / n / (n - 1) / n);
    const TTest t = OneSampleT(both, 0.5, Alternative::NotEqual, 0.05);
    EXPECT_EQ(t.n, 5e9);
    EXPECT_EQ(t.df, 4999999999.0);
    EXPECT_NEAR(t.t, (mean - 0.5) / se, 1e-9 * std::abs((mean - 0.5) / se));
    EXPECT_NEAR(t.p, TwoSidedP((mean - 0.5) / se), PTolerance);
    EXPECT_NE(TTestText(t, "x", 0.5, Alternative::NotEqual, "95%").find("\ndf = 4999999999\n"), std::string::npos);
}

TEST(CountsPastInt, RegressionOnTheSampleIndicator)
{
    // y on x = 0 for the first sample and 1 for the second: the slope is the difference of the
    // means (sample 2 less sample 1), its t the pooled t of the other sign.
    const Pooled pooled;
    const std::vector<double> x{0, 0, 0, 1, 1}, y{0, 0, 1, 0, 1}, counts{0, 1.5e9, 1.5e9, 999950000.0, 1000050000.0};
    const auto fit = Regression::FitPolynomial(Regression::PolynomialKind::Linear, x, y, &counts);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->DegreesOfFreedom, 4999999998.0);
    const double slope = fit->Estimate.Element[2], se = fit->StandardError.Element[2];
    EXPECT_NEAR(slope, -pooled.Difference, 1e-9 * std::abs(pooled.Difference));
    EXPECT_NEAR(slope / se, -pooled.T(), 1e-9 * std::abs(pooled.T()));
    const Regression::PolynomialReport report = Regression::ReportPolynomial(*fit, y, "y", "x", 0.05, &counts);
    EXPECT_EQ(AnalysesTest::JoinedRows(report.Anova, 2),
              (std::vector<std::string>{"Source|df", "x|1", "Error|4999999998", "Total|4999999999"}));
    EXPECT_EQ(report.Coefficients.Text(2, 4).toStdString(), Numerics::PValueTable(TwoSidedP(pooled.T())));

    // The multiple regression of the same design (terms by cases): the same fit.
    Matrix design(2, 4);
    for (int i = 1; i <= 4; ++i) {
        design.Cell(1, i) = 1;
        design.Cell(2, i) = x[static_cast<std::size_t>(i)];
    }
    const Regression::MultipleFit multiple = Regression::FitMultiple(design, y, true, false, nullptr, &counts);
    EXPECT_EQ(multiple.Observations, 5e9);
    EXPECT_EQ(multiple.dfe, 4999999998.0);
    EXPECT_EQ(multiple.N, 4999999999.0);
    EXPECT_NEAR(multiple.SSE, pooled.SSE, 1e-9 * pooled.SSE);
    EXPECT_EQ(AnalysesTest::JoinedRows(Regression::AnovaTable(multiple), 2),
              (std::vector<std::string>{"Source|df", "Model|1", "Error|4999999998", "Total|4999999999"}));
    EXPECT_EQ(Regression::CoefficientTable(multiple, {"Constant", "x"}).Text(1, 4).toStdString(),
              Numerics::PValueTable(TwoSidedP(pooled.T())));
}

TEST(CountsPastInt, TwoWayAnova)
{
    // Two rows by two columns, each cell 1.25e9 observations: a 0 and a 1 counted alike, so
    // every cell mean is 0.5 and the whole spread is within the cells.
    Cells cells{{}}, counts{{}};
    for (int i = 1; i <= 2; ++i) {
        cells.push_back({{0.0}});
        counts.push_back({{0.0}});
        for (int j = 1; j <= 2; ++j) {
            cells[static_cast<std::size_t>(i)].push_back({0.0, 0.0, 1.0});
            counts[static_cast<std::size_t>(i)].push_back({0.0, 6.25e8, 6.25e8});
        }
    }
    const TwoWayAnova anova = TwoWayAnalysis(cells, &counts);
    ASSERT_EQ(anova.outcome, TwoWayAnova::Outcome::Computed);
    EXPECT_EQ(anova.n, 1.25e9);
    EXPECT_EQ(anova.dfE(), 4999999996.0);
    EXPECT_EQ(anova.SSE, 5e9 * 0.25);
    EXPECT_EQ(AnalysesTest::JoinedRows(TwoWayAnovaTable(anova, "R", "C", true, true), 2),
              (std::vector<std::string>{"Source|df", "R|1", "C|1", "Interaction|1", "Error|4999999996", "Total|4999999999"}));
}
