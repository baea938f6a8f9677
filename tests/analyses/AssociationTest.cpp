/*
 * Checks the association statistics at two levels: the labelled rows made from raw pairs, and the
 * test of a correlation given only its value and the number of pairs. Small samples that can be
 * worked by hand fix the formulas, the rounding and the cases left blank. Reference values then
 * check the unrounded numbers, which the formatted texts cannot show.
 */
#include "analyses/Association.h"

#include "OneBased.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using AnalysesTest::OneBased;
using Stats::Method;

namespace {

// "label=value" for each row, to compare whole tables at once.
std::vector<std::string> Rows(Method m, const std::vector<double>& xs, const std::vector<double>& ys)
{
    // A row with a blank value becomes "SE=", so the comparison tells a row that is present but
    // empty from one that is absent, and also checks the order of the rows.
    std::vector<std::string> rows;
    for (const auto& row : Stats::AssociationRows(m, xs, ys))
        rows.push_back((row.Label + u'=' + row.Value).toStdString());
    return rows;
}

} // namespace

TEST(AssociationRows, ThreePairsUnderEveryMethod)
{
    struct Case {
        std::vector<double> xs, ys;
        Method method;
        std::vector<std::string> rows;
    };
    const auto x = OneBased({1.0, 2.0, 3.0});
    // For y = 1, 3, 2 the products of deviations sum to 1, so s = 1/2, and with both variances 1,
    // r = 0.5. Pearson's SE is sqrt((1 - 0.25) / 1) = 0.8660 and T = 0.5 / 0.8660 = 0.58.
    // Spearman's SD is 1 / sqrt(2) = 0.7071, whatever r is. The differences 0, -1, 1 give CR =
    // 1.96 * sqrt(2/3) = 1.600.
    const Case cases[] = {
        {x, OneBased({1.0, 3.0, 2.0}), Method::Covariance, {"s=0.5000"}},
        {x, OneBased({1.0, 3.0, 2.0}), Method::Pearson, {"r=+0.5000", "SE=0.8660", "T=0.58", "P=0.6667"}},
        {x, OneBased({1.0, 3.0, 2.0}), Method::Spearman, {"r=+0.5000", "SD=0.7071", "Z=0.71", "P=0.4795"}},
        {x, OneBased({1.0, 3.0, 2.0}), Method::Repeatability, {"CR=1.600"}},
        {x, OneBased({3.0, 1.0, 2.0}), Method::Pearson, {"r=-0.5000", "SE=0.8660", "T=-0.58", "P=0.6667"}},
        // A perfect line: no Pearson test; Spearman's test still stands.
        {x, OneBased({2.0, 4.0, 6.0}), Method::Pearson, {"r=+1.0000", "SE=", "T=", "P="}},
        {x, OneBased({2.0, 4.0, 6.0}), Method::Spearman, {"r=+1.0000", "SD=0.7071", "Z=1.41", "P=0.1573"}},
        // A constant variable has no Pearson correlation.
        {x, OneBased({5.0, 5.0, 5.0}), Method::Pearson, {"r=", "SE=", "T=", "P="}},
        // Nor one whose computed mean is off in its last bit; its covariance is exactly 0.
        {OneBased({0.1, 0.1, 0.1, 0.1, 0.1, 0.1}), OneBased({1.0, 2.0, 3.0, 4.0, 5.0, 7.0}), Method::Pearson,
         {"r=", "SE=", "T=", "P="}},
        {OneBased({1.0, 2.0, 3.0, 4.0, 5.0, 7.0}), OneBased({0.1, 0.1, 0.1, 0.1, 0.1, 0.1}), Method::Pearson,
         {"r=", "SE=", "T=", "P="}},
        {OneBased({0.1, 0.1, 0.1, 0.1, 0.1, 0.1}), OneBased({1.0, 2.0, 3.0, 4.0, 5.0, 7.0}), Method::Covariance, {"s=0"}},
        // Two pairs: a correlation, but nothing to test it with.
        {OneBased({1.0, 2.0}), OneBased({1.0, 3.0}), Method::Pearson, {"r=+1.0000", "SE=", "T=", "P="}},
        {OneBased({1.0, 2.0}), OneBased({3.0, 1.0}), Method::Spearman, {"r=-1.0000", "SD=", "Z=", "P="}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rows(c.method, c.xs, c.ys), c.rows) << static_cast<int>(c.method);
}

TEST(AddTest, SmallPValuesShowTheirFloor)
{
    // r = 0.9 over 20 pairs: T = 8.76.
    const auto test = Stats::AddTest(Method::Pearson, 20, 0.9);
    // The entries are spread, statistic and P, in that order. Here the spread is sqrt((1 - 0.81) /
    // 18) = 0.1027.
    EXPECT_EQ(test[0], "0.1027");
    EXPECT_EQ(test[1], "8.76");
    EXPECT_EQ(test[2], "<0.0001");
}

// The numbers behind the texts, where "<0.0001" hid them: iris's sepal against petal length
// as R tests them (tests/fixtures/analyses/stats-reference.txt, by make-stats-reference.R).
TEST(AddTest, TheNumbersAgreeWithR)
{
    struct Case {
        Method method;
        double r, spread, statistic, p;
    };
    for (const Case& c : {Case{Method::Pearson, 0.87175377588658309, 0.040273168103647235, 21.646019345759765, 1.0386674194498124e-47},
                          Case{Method::Spearman, 0.88189812643498589, 0.081923192051904042, 10.764938527740009,
                               5.0395175340681228e-27}}) {
        const std::optional<Stats::CorrelationTest> test = Stats::CorrelationTestOf(c.method, 150, c.r);
        // Ends the whole test when there is no result, because the lines below dereference it.
        ASSERT_TRUE(test) << static_cast<int>(c.method);
        EXPECT_NEAR(test->Spread, c.spread, 1e-15) << static_cast<int>(c.method);
        EXPECT_NEAR(test->Statistic, c.statistic, 1e-12) << static_cast<int>(c.method);
        // The tolerance is relative: these P values are so small that an absolute 1e-12 would
        // accept 0 as well.
        EXPECT_NEAR(test->P, c.p, 1e-12 * c.p) << static_cast<int>(c.method);
    }
}

TEST(AddTest, NothingForTheOtherMeasuresOrTooFewPairs)
{
    const std::array<QString, 3> blank{};
    EXPECT_EQ(Stats::AddTest(Method::Covariance, 10, 0.5), blank);
    EXPECT_EQ(Stats::AddTest(Method::Repeatability, 10, 0.5), blank);
    // At two pairs Pearson's divisor n - 2 is 0. Spearman's 1 / sqrt(n - 1) would still be finite
    // there, yet its test must be blank too.
    for (int n : {0, 1, 2}) {
        EXPECT_EQ(Stats::AddTest(Method::Pearson, n, 0.5), blank) << n;
        EXPECT_EQ(Stats::AddTest(Method::Spearman, n, 0.5), blank) << n;
    }
    // A perfect correlation makes 1 - r * r zero, so the statistic would divide by a zero spread.
    EXPECT_EQ(Stats::AddTest(Method::Pearson, 10, -1.0), blank);
    EXPECT_EQ(Stats::AddTest(Method::Spearman, 10, std::numeric_limits<double>::quiet_NaN()), blank);
}

TEST(CorrelationText, SignedFourDecimals)
{
    EXPECT_EQ(Stats::CorrelationText(0.5), "+0.5000");
    EXPECT_EQ(Stats::CorrelationText(-0.25), "-0.2500");
    // Zero carries no sign, unlike the positive value above.
    EXPECT_EQ(Stats::CorrelationText(0.0), "0.0000");
    EXPECT_EQ(Stats::CorrelationText(std::numeric_limits<double>::quiet_NaN()), "");
}
