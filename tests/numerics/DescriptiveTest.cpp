/*
 * Checks the descriptive statistics of plain arrays against hand-worked figures, their own
 * definitions and the results of degenerate input. The arrays come from Items or are built with a
 * placeholder at element 0, so n items occupy 1 to n. Comparisons are exact where the arithmetic
 * is, and allow rounding elsewhere. Empty and constant arrays are expected to give the NaN or
 * signed zero that the formulas yield, not an error.
 */
#include "numerics/Descriptive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// The placeholder is large so that a routine that wrongly included it would show: the sum of 40
// below would become 12385. Percentile does return it when there are no items.
std::vector<double> Items(std::initializer_list<double> items)
{
    std::vector<double> v{12345.0}; // element 0 is never read
    v.insert(v.end(), items);
    return v;
}

const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(Percentile, InterpolatesBetweenOrderStatistics)
{
    const std::vector<double> x = Items({1, 2, 3, 4});
    // The expected values fit the position (n + 1) p / 100, held within 1 to n. For four items p =
    // 25 gives position 1.25 and so the value 1.25, while p = 90 gives 4.5, which is held to the
    // last item.
    const std::vector<std::pair<double, double>> cases = {
        {10, 1}, {25, 1.25}, {50, 2.5}, {75, 3.75}, {90, 4}, {2.5, 1}, {97.5, 4}, {0, 1},
    };
    for (const auto& [p, expected] : cases) EXPECT_DOUBLE_EQ(Numerics::Percentile(x, p), expected) << "p = " << p;
    EXPECT_EQ(Numerics::Median(Items({1, 2, 3, 4, 5})), 3);
    for (double p : {0.0, 2.5, 50.0, 99.9}) EXPECT_EQ(Numerics::Percentile(Items({7}), p), 7);
    // Read as it stands: the caller sorts first.
    EXPECT_EQ(Numerics::Median(Items({5, 1, 3})), 1);
}

TEST(Percentile, ArgumentsOutsideTheRangeStayInsideTheArray)
{
    const std::vector<double> x = Items({1, 2, 3, 4});
    EXPECT_EQ(Numerics::Percentile(x, 100), 4);
    EXPECT_EQ(Numerics::Percentile(x, 250), 4);
    EXPECT_EQ(Numerics::Percentile(x, -40), 1);
    EXPECT_EQ(Numerics::Percentile(x, NaN), 1);
    EXPECT_EQ(Numerics::Percentile(Items({}), 50), 12345.0); // no items: element 0
    // Here even element 0 is absent, so there is nothing to return but NaN.
    EXPECT_TRUE(std::isnan(Numerics::Percentile(std::vector<double>{}, 50)));
}

TEST(Descriptive, WorkedValues)
{
    const std::vector<double> x = Items({2, 4, 4, 4, 5, 5, 7, 9});
    EXPECT_EQ(Numerics::Sum(x), 40);
    EXPECT_EQ(Numerics::Mean(x), 5);
    EXPECT_EQ(Numerics::SumSquares(x), 232);
    EXPECT_EQ(Numerics::SquaredDeviations(x), 32);
    // The squared deviations 9, 1, 1, 1, 0, 0, 4 and 16 add up to 32, divided by n - 1 = 7.
    EXPECT_DOUBLE_EQ(Numerics::StandardDeviation(x), std::sqrt(32.0 / 7));
    EXPECT_EQ(Numerics::Minimum(x), 2);
    EXPECT_EQ(Numerics::Maximum(x), 9);

    EXPECT_EQ(Numerics::Skewness(Items({1, 2, 3})), 0);
    // The moments are divided by n and 3 is subtracted: 2.5625 / 1.25² - 3 = -1.36.
    EXPECT_DOUBLE_EQ(Numerics::Kurtosis(Items({1, 2, 3, 4})), -1.36);

    const std::vector<double> a = Items({1, 2, 3});
    const std::vector<double> b = Items({2, 4, 6});
    EXPECT_DOUBLE_EQ(Numerics::Covariance(a, b), 2);
    EXPECT_DOUBLE_EQ(Numerics::Correlation(a, b), 1);
    // This is 1.96 times the root mean square of the differences, not taken about their mean: -2
    // and 0 give sqrt(4 / 2). A single pair therefore still has a result, as a later test expects.
    EXPECT_DOUBLE_EQ(Numerics::Repeatability(Items({1, 2}), Items({3, 2})), 1.96 * std::sqrt(2.0));

    EXPECT_EQ(Numerics::OddsToProb(1), 0.5);
    EXPECT_EQ(Numerics::OddsToProb(3), 0.75);
    EXPECT_NEAR(Numerics::Log10(1000), 3, 1e-15);
}

TEST(GeometricMean, TheFirstZeroOrNegativeItemDecides)
{
    EXPECT_NEAR(Numerics::GeometricMean(Items({1, 10, 100})), 10, 1e-12);
    EXPECT_NEAR(Numerics::GeometricMean(Items({0.5, 2})), 1, 1e-15);
    // The same items in another order give another answer, as the scan ends at the first item that
    // is not positive; -1 is a marker, not a mean.
    EXPECT_EQ(Numerics::GeometricMean(Items({4, 0, -2})), 0);
    EXPECT_EQ(Numerics::GeometricMean(Items({4, -2, 0})), -1);
}

TEST(Descriptive, DegenerateInputGivesWhatTheArithmeticGives)
{
    const std::vector<double> none = Items({});
    EXPECT_EQ(Numerics::Sum(none), 0);
    EXPECT_TRUE(std::isnan(Numerics::Mean(none)));
    const double sd0 = Numerics::StandardDeviation(none);
    // A negative zero compares equal to 0, so only signbit tells the two apart.
    EXPECT_TRUE(sd0 == 0 && std::signbit(sd0)); // sqrt(0 / -1) is a negative zero
    const double cov0 = Numerics::Covariance(none, none);
    EXPECT_TRUE(cov0 == 0 && std::signbit(cov0));
    EXPECT_TRUE(std::isnan(Numerics::Skewness(none)));
    EXPECT_TRUE(std::isnan(Numerics::GeometricMean(none)));
    EXPECT_TRUE(std::isnan(Numerics::Minimum(none)));
    EXPECT_TRUE(std::isnan(Numerics::Maximum(none)));

    const std::vector<double> one = Items({3});
    EXPECT_EQ(Numerics::Mean(one), 3);
    EXPECT_TRUE(std::isnan(Numerics::StandardDeviation(one)));
    EXPECT_TRUE(std::isnan(Numerics::Kurtosis(one)));
    EXPECT_NEAR(Numerics::Repeatability(Items({1}), Items({4})), 1.96 * 3, 1e-12);

    const std::vector<double> equal = Items({2, 2, 2});
    EXPECT_EQ(Numerics::StandardDeviation(equal), 0);
    EXPECT_TRUE(std::isnan(Numerics::Correlation(equal, Items({1, 2, 3}))));
}

// The correlation's sums run side by side, but each is added in ascending order as the
// module's sums are: the same bits as the cross products over the means, divided by n - 1
// and the two standard deviations, one sum at a time. Values far from 0 with small spread
// show any change of order.
TEST(Correlation, EqualsItsDefinitionToTheLastBit)
{
    std::vector<double> x{0.0}, y{0.0};
    unsigned long long state = 12345;
    // Unsigned overflow wraps, so the fixed seed gives the same sequence everywhere. The shift
    // leaves 53 bits, which a double holds exactly, and dividing by 2^53 gives a number from 0 up
    // to but not including 1.
    auto next = [&] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    for (int i = 1; i <= 1000; ++i) {
        x.push_back(1e8 + next());
        y.push_back(-3e7 + x.back() / 1e8 + 0.1 * next());
    }
    for (int n : {2, 3, 17, 1000}) {
        // One more than n elements are copied, because the placeholder comes along.
        const std::vector<double> a(x.begin(), x.begin() + n + 1), b(y.begin(), y.begin() + n + 1);
        const double ma = Numerics::Mean(a), mb = Numerics::Mean(b);
        double cross = 0;
        for (int i = 1; i <= n; ++i) cross += (a[i] - ma) * (b[i] - mb);
        // The grouping of the product matters: multiplying in another order may round differently
        // and break the exact comparison.
        const double defined = cross / (((n - 1) * Numerics::StandardDeviation(a)) * Numerics::StandardDeviation(b));
        EXPECT_EQ(Numerics::Correlation(a, b), defined) << n;
    }
}

TEST(MinimumMaximum, StartFromTheFirstItemAndCompareStrictly)
{
    // Every comparison with NaN is false, so a NaN further on is passed over, but one in first
    // place is never replaced.
    EXPECT_EQ(Numerics::Minimum(Items({3, NaN, 1})), 1);
    EXPECT_EQ(Numerics::Maximum(Items({3, NaN, 5})), 5);
    EXPECT_TRUE(std::isnan(Numerics::Minimum(Items({NaN, 1}))));
}

} // namespace
