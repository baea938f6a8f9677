// The regression window's fit on pairs with counts: the weighted least squares whose
// estimates, standard errors, degrees of freedom and tests are those of the expanded pairs.
#include "CountedTables.h"

#include "analyses/PolynomialReport.h"
#include "model/CountedExtraction.h"

#include <gtest/gtest.h>

using ModelTest::CountedRow;
using ModelTest::CountedTable;

namespace {

using Regression::PolynomialKind;

// Fits the same pairs twice, once weighted by their counts and once written out in full, and
// compares the fits, the reports made from them and a prediction.
TEST(CountedRegression, EveryFitEqualsThatOfTheExpandedPairs)
{
    // The counts add up to 58 observations, and the two rows counted 0 must leave no mark on the
    // fit.
    const std::vector<CountedRow> rows = {
        {"1\t2.5", 3}, {"2\t3.1", 0}, {"2\t4.4", 5}, {"3\t5.2", 1}, {"4\t7.9", 12},
        {"5\t8.1", 2}, {"6\t11.5", 0}, {"6\t12.2", 4}, {"8\t15.8", 1}, {"9\t17.1", 30},
    };
    const auto tables = CountedTable("X\tY", rows);
    const DataModel& c = *tables.Counted;
    const DataModel& e = *tables.Expanded;
    const Extraction::Pairs counted = Extraction::NumericalBi(c, c.ContinuousID("X"), c.ContinuousID("Y"), 0, 0, {}, {});
    // The extracted pairs carry no counts of their own; they are joined here from the same model
    // the pairs came from.
    const Numerics::CountedPairs pairs = Extraction::WithCounts(c, counted).Pairs;
    const Extraction::Pairs expanded = Extraction::NumericalBi(e, e.ContinuousID("X"), e.ContinuousID("Y"), 0, 0, {}, {});
    for (PolynomialKind kind : {PolynomialKind::Linear, PolynomialKind::Quadratic, PolynomialKind::Cubic, PolynomialKind::Origin}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const auto fitCounted = Regression::FitPolynomial(kind, pairs.X, pairs.Y, &pairs.Counts);
        const auto fitExpanded = Regression::FitPolynomial(kind, expanded.X, expanded.Y);
        // Both fits are dereferenced below, so a failed one has to end the test here.
        ASSERT_TRUE(fitCounted && fitExpanded);
        // Observations less coefficients: 58 - 2 = 56 for the straight line, not 10 - 2 from the
        // rows.
        EXPECT_EQ(fitCounted->DegreesOfFreedom, fitExpanded->DegreesOfFreedom);
        for (int i = 1; i <= fitExpanded->Estimate.Number(); ++i) {
            const double b = fitExpanded->Estimate.Element[static_cast<std::size_t>(i)];
            const double se = fitExpanded->StandardError.Element[static_cast<std::size_t>(i)];
            // Weighted and repeated sums round differently, so the match is close rather than
            // exact. The tolerance is relative above 1 and absolute below it, as a purely relative
            // one would vanish for an estimate near zero: 20 may be off by 2e-10, 0.002 by 1e-11.
            EXPECT_NEAR(fitCounted->Estimate.Element[static_cast<std::size_t>(i)], b, 1e-11 * std::max(1.0, std::abs(b)));
            EXPECT_NEAR(fitCounted->StandardError.Element[static_cast<std::size_t>(i)], se, 1e-11 * se);
        }
        // The report takes Y and the counts again beside the fit; they must be the ones it was
        // fitted with.
        const auto reportCounted = Regression::ReportPolynomial(*fitCounted, pairs.Y, "Y", "X", 0.05, &pairs.Counts);
        const auto reportExpanded = Regression::ReportPolynomial(*fitExpanded, expanded.Y, "Y", "X", 0.05);
        EXPECT_EQ(ModelTest::CellTexts(reportCounted.Coefficients), ModelTest::CellTexts(reportExpanded.Coefficients));
        EXPECT_EQ(reportCounted.Equation, reportExpanded.Equation);
        EXPECT_EQ(reportCounted.ResidualError, reportExpanded.ResidualError);
        EXPECT_EQ(ModelTest::CellTexts(reportCounted.Anova), ModelTest::CellTexts(reportExpanded.Anova));
        EXPECT_EQ(reportCounted.RSquared, reportExpanded.RSquared);
        // No counts are passed here, so the prediction rests on what the fit itself holds. 5.5
        // lies inside the range of X but on no row.
        EXPECT_EQ(Regression::PredictionText(*fitCounted, 5.5, "Y", 0.05, "95%"),
                  Regression::PredictionText(*fitExpanded, 5.5, "Y", 0.05, "95%"));
    }
}

// Counts of a billion weigh the fit without expanding it: the residual degrees of freedom are
// the counted observations less the coefficients.
TEST(CountedRegression, BillionsOfObservationsCostTheirRows)
{
    // Index 0 is filler in all three, leaving four pairs whose counts add up to 2000000003.
    const std::vector<double> x{0, 1, 2, 3, 4}, y{0, 1.5, 2, 3.5, 4}, counts{0, 1e9, 1, 1e9, 2};
    const auto fit = Regression::FitPolynomial(PolynomialKind::Linear, x, y, &counts);
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->DegreesOfFreedom, 2000000001);
    const auto report = Regression::ReportPolynomial(*fit, y, "Y", "X", 0.05, &counts);
    // The total line's degrees of freedom, observations less one; the residual ones above are less
    // two, for the intercept and the slope.
    EXPECT_EQ(report.Anova.Text(3, 1), QStringLiteral("2000000002"));
}

} // namespace
