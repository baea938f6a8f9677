// Counted values: every figure equals that of the expanded array (each value repeated its
// count times), and with every count 1 that of the plain routine to the last bit.
#include "numerics/CountedPairs.h"
#include "numerics/CountedValues.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Ranks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Numerics::CountedValues;

// Values (sorted) with counts, a large one among them; and the expanded array.
struct Sample {
    CountedValues Counted;
    // Element 0 is a placeholder, so that the items count from 1 as the numeric routines expect.
    std::vector<double> Expanded{0.0};
};

// Stores each value once with its count and pushes it that many times to Expanded, so values given
// in ascending order leave both forms sorted. Values {3.5, 7} with counts {1, 999} give 1000
// expanded items. There must be a count for every value.
Sample MakeSample(const std::vector<double>& values, const std::vector<int>& counts)
{
    Sample s;
    for (std::size_t i = 0; i < values.size(); ++i) {
        s.Counted.Values.push_back(values[i]);
        s.Counted.Counts.push_back(counts[i]);
        for (int c = 0; c < counts[i]; ++c) s.Expanded.push_back(values[i]);
    }
    return s;
}

// The samples are built on the first call and shared by the tests as const. The first starts with
// a negative value, for which the geometric mean is -1 in both forms; the fourth lies far from 0
// with a small spread, where deviations from the mean lose the most digits.
const std::vector<Sample>& Samples()
{
    static const std::vector<Sample> samples = {
        MakeSample({-2.5, 0.25, 1, 1.5, 4, 9.75}, {3, 1, 40, 2, 7, 1}),
        MakeSample({0.1, 0.2, 0.3}, {1, 1, 1}),
        MakeSample({3.5, 7}, {1, 999}),
        MakeSample({1e8 + 1, 1e8 + 2, 1e8 + 4}, {5, 1, 12}),
        MakeSample({2, 3, 5, 8, 13, 21, 34}, {2, 9, 1, 4, 4, 1, 30}),
    };
    return samples;
}

// The floor of 1e-300 avoids dividing by zero: two zeros differ by 0, while any sizeable
// difference from a zero reference gives a huge ratio. A NaN on either side gives NaN, which fails
// EXPECT_LT.
double Relative(double a, double b) { return std::abs(a - b) / std::max(std::abs(b), 1e-300); }

TEST(CountedValues, SummariesEqualThoseOfTheExpandedArray)
{
    for (const Sample& s : Samples()) {
        const CountedValues& c = s.Counted;
        const auto& x = s.Expanded;
        // The expanded length names the failing sample, since the five lengths differ: 54, 3,
        // 1000, 18 and 51.
        SCOPED_TRACE(UBound(x));
        EXPECT_EQ(Numerics::Total(c), UBound(x));
        // Multiplying by a count rounds differently from adding a value that many times, so these
        // figures agree only nearly. The tolerance widens for the higher powers of the deviations.
        EXPECT_LT(Relative(Numerics::CountedMean(c), Numerics::Mean(x)), 1e-14);
        EXPECT_LT(Relative(Numerics::CountedStandardDeviation(c), Numerics::StandardDeviation(x)), 1e-12);
        EXPECT_LT(Relative(Numerics::CountedSkewness(c), Numerics::Skewness(x)), 1e-10);
        EXPECT_LT(Relative(Numerics::CountedKurtosis(c), Numerics::Kurtosis(x)), 1e-10);
        EXPECT_LT(Relative(Numerics::CountedGeometricMean(c), Numerics::GeometricMean(x)), 1e-12);
        // The order statistics are the expanded array's own: the percentiles agree exactly.
        for (double p : {0.0, 2.5, 10.0, 25.0, 33.3, 50.0, 75.0, 90.0, 97.5, 99.99, 100.0})
            EXPECT_EQ(Numerics::CountedPercentile(c, p), Numerics::Percentile(x, p)) << p;
    }
}

TEST(CountedValues, EveryCountOneGivesThePlainFiguresToTheBit)
{
    for (const Sample& s : Samples()) {
        // The expanded array with its ties goes in here, and the comparisons are exact: a count of
        // 1 must not add any rounding of its own.
        const CountedValues once = Numerics::CountedOnce(s.Expanded);
        const auto& x = s.Expanded;
        EXPECT_EQ(Numerics::CountedMean(once), Numerics::Mean(x));
        EXPECT_EQ(Numerics::CountedSquaredDeviations(once), Numerics::SquaredDeviations(x));
        EXPECT_EQ(Numerics::CountedStandardDeviation(once), Numerics::StandardDeviation(x));
        EXPECT_EQ(Numerics::CountedSkewness(once), Numerics::Skewness(x));
        EXPECT_EQ(Numerics::CountedKurtosis(once), Numerics::Kurtosis(x));
        EXPECT_EQ(Numerics::CountedGeometricMean(once), Numerics::GeometricMean(x));
        for (double p : {2.5, 25.0, 50.0, 97.5}) EXPECT_EQ(Numerics::CountedPercentile(once, p), Numerics::Percentile(x, p));
    }
}

// Each counted value takes the average rank its observations take in the expanded array,
// and the tie correction is the expanded array's.
TEST(CountedValues, RanksAreThoseOfTheExpandedTies)
{
    for (const Sample& s : Samples()) {
        // A working copy keeps the shared sample out of the ranking call.
        std::vector<double> expanded = s.Expanded, ranks;
        std::vector<int> order;
        const double correction = Numerics::RanksAverage(expanded, ranks, order);
        std::vector<double> counted;
        EXPECT_EQ(Numerics::CountedRanksAverage(s.Counted, counted), correction);
        // Steps through the expanded observations while the loops go through values and counts;
        // the two stay in line because the samples are sorted. In the first sample -2.5 fills
        // places 1 to 3 and has rank 2, and 1 fills places 5 to 44 and has rank 24.5.
        int at = 0;
        for (int i = 1; i <= UBound(s.Counted.Values); ++i)
            for (int c = 0; c < s.Counted.Counts[static_cast<std::size_t>(i)]; ++c)
                EXPECT_EQ(counted[static_cast<std::size_t>(i)], ranks[static_cast<std::size_t>(++at)]);
    }
}

TEST(CountedValues, OrderStatisticsOfBillionsNeedNoExpansion)
{
    // Of 2e9 + 1 observations the middle one is number 1e9 + 1, the single 2; the ones end just
    // before it and the fives start just after.
    const CountedValues x{{0, 1, 2, 5}, {0, 1e9, 1, 1e9}};
    EXPECT_EQ(Numerics::Total(x), 2e9 + 1);
    EXPECT_EQ(Numerics::CountedPercentile(x, 50), 2);
    EXPECT_EQ(Numerics::OrderStatistic(x, 1e9), 1);
    EXPECT_EQ(Numerics::OrderStatistic(x, 1e9 + 2), 5);
    std::vector<double> ranks;
    Numerics::CountedRanksAverage(x, ranks);
    // Each rank is the mean of the first and last place a value fills: (1 + 1e9) / 2 for the ones,
    // and (1e9 + 2 + 2e9 + 1) / 2 for the fives. These halves are exact in a double, so equality
    // can be asked for.
    EXPECT_EQ(ranks, (std::vector<double>{0, 5e8 + 0.5, 1e9 + 1, 1.5e9 + 1.5}));
}

// Pairs: the association of the expanded pairs, ties and all.
TEST(CountedPairs, AssociationEqualsThatOfTheExpandedPairs)
{
    // Ties also run across separate entries: x = 2 occurs with y = 1 and with y = 4, so its 1 + 12
    // observations share places 4 to 16 and rank 10. Ranking each entry by itself would give a
    // different Spearman coefficient.
    const std::vector<double> xs{0, 1, 2, 2, 3.5, 5, 8};
    const std::vector<double> ys{0, 2.5, 1, 4, 4, 7, 6};
    const std::vector<double> counts{0, 3, 1, 12, 2, 5, 1};
    Numerics::CountedPairs pairs{xs, ys, counts};
    std::vector<double> ex{0}, ey{0};
    for (std::size_t i = 1; i < xs.size(); ++i)
        for (int c = 0; c < counts[i]; ++c) {
            ex.push_back(xs[i]);
            ey.push_back(ys[i]);
        }
    EXPECT_LT(Relative(Numerics::CountedCovariance(pairs), Numerics::Covariance(ex, ey)), 1e-13);
    EXPECT_LT(Relative(Numerics::CountedCorrelation(pairs), Numerics::Correlation(ex, ey)), 1e-13);
    EXPECT_LT(Relative(Numerics::CountedSpearman(pairs), Numerics::CorrelationSpearman(ex, ey)), 1e-13);
    EXPECT_LT(Relative(Numerics::CountedRepeatability(pairs), Numerics::Repeatability(ex, ey)), 1e-13);
}

} // namespace
