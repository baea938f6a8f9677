/*
 * Checks average ranks, Spearman's rho, the tail probability of the sum of squared rank
 * differences and the critical values drawn from that tail. Arrays are used from index 1, so
 * element 0 carries no data and an array of n values has n + 1 elements. RanksAverage sorts its
 * first argument in place, fills the ranks and the sorting order, and returns the tie correction;
 * the tests compare these with worked cases, with a separately coded reference sort, and through
 * the inverted order with the input positions. Correlations and tail probabilities are compared
 * with hand-worked fractions and with frozen tables.
 */
#include "numerics/Arrays.h"
#include "numerics/Ranks.h"
#include "numerics/Sorting.h"

#include "FrozenTable.h"
#include "common/LiteralQuickSort.h"
#include "OneBasedArrays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>

namespace {

// One input and its expected results. Ranks run along the sorted values, not the input, and
// order[k] is the input position of sorted[k].
struct RanksCase {
    std::vector<double> values;
    std::vector<double> sorted;
    std::vector<double> ranks;
    std::vector<int> order;
    double correction;
};

// The correction sums (t^3 - t) / 12 over groups of t equal values: two pairs give 0.5 + 0.5 =
// 1.0, four equal values 60 / 12 = 5.0, a pair and a triple 0.5 + 2.0 = 2.5.
TEST(RanksAverage, SortsRanksAndCorrectsForTies)
{
    const RanksCase cases[] = {
        {Doubles1({3, 1, 2, 1, 3}), Doubles1({1, 1, 2, 3, 3}), Doubles1({1.5, 1.5, 3, 4.5, 4.5}), Ints1({4, 2, 3, 1, 5}), 1.0},
        {Doubles1({30, 10, 20}), Doubles1({10, 20, 30}), Doubles1({1, 2, 3}), Ints1({2, 3, 1}), 0.0},
        {Doubles1({5, 5, 5, 5}), Doubles1({5, 5, 5, 5}), Doubles1({2.5, 2.5, 2.5, 2.5}), Ints1({1, 2, 3, 4}), 5.0},
        {Doubles1({7}), Doubles1({7}), Doubles1({1.0}), Ints1({1}), 0.0},
        {Doubles1({}), Doubles1({}), Doubles1({}), std::vector<int>{0}, 0.0},
        {Doubles1({1, 2, 2}), Doubles1({1, 2, 2}), Doubles1({1, 2.5, 2.5}), Ints1({1, 2, 3}), 0.5},
        {Doubles1({1, 1, 2, 3, 3, 3}), Doubles1({1, 1, 2, 3, 3, 3}), Doubles1({1.5, 1.5, 3, 5, 5, 5}), Ints1({1, 2, 3, 4, 5, 6}), 2.5},
    };
    for (const RanksCase& c : cases) {
        std::vector<double> values = c.values;
        std::vector<double> ranks{9, 9, 9, 9, 9, 9, 9, 9, 9}; // earlier contents must not matter
        // Too short for most cases, while ranks starts too long for all of them, so the call has
        // to both grow and shrink its outputs.
        std::vector<int> order{9, 9};
        const double correction = Numerics::RanksAverage(values, ranks, order);
        EXPECT_EQ(values, c.sorted);
        EXPECT_EQ(ItemsOf(ranks), ItemsOf(c.ranks));
        EXPECT_EQ(ItemsOf(order), ItemsOf(c.order));
        // The upper bounds are checked apart from the items: leftovers from the longer starting
        // array would show here.
        EXPECT_EQ(UBound(ranks), UBound(c.values));
        EXPECT_EQ(UBound(order), UBound(c.values));
        EXPECT_EQ(correction, c.correction);
    }
}

TEST(RanksAverage, LongArraysGiveTheRanksOfThePlainRecursion)
{
    // Long enough for the radix sort: many ties, one zero of either sign, or both zeros or a
    // NaN (which leave the order to the comparison sort). The values, the ranks and the tie
    // correction are those of the first-pivot quicksort written out; the order sorts the
    // values, tied ones in their input order where the radix sort ran.
    std::mt19937 rng(12);
    enum class Extra { None, NegativeZero, BothZeros, NaN };
    for (const Extra extra : {Extra::None, Extra::NegativeZero, Extra::BothZeros, Extra::NaN}) {
        const int n = 3000;
        std::vector<double> values(static_cast<std::size_t>(n) + 1, -7.0);
        // The cast comes before the subtraction, since rng() is unsigned and would wrap below
        // zero. The 3000 draws fall on 400 whole numbers from -200 to 199, so ties are certain.
        for (int i = 1; i <= n; ++i) values[i] = static_cast<double>(rng() % 400) - 200;
        // -0.0 == 0 holds, so the test below finds zeros of either sign; afterwards each zero in
        // the array is negative, until the next step makes the last value a positive one.
        if (extra == Extra::NegativeZero || extra == Extra::BothZeros)
            for (int i = 1; i <= n; ++i)
                if (values[i] == 0) values[i] = -0.0;
        if (extra == Extra::BothZeros) values[n] = 0.0;
        if (extra == Extra::NaN) values[n / 3] = std::nan("");

        // Both sorts work in place, so each gets its own copy and values keeps the input order for
        // the checks of order further down.
        std::vector<double> literal = values;
        std::vector<int> literalOrder;
        TestReference::LiteralDoQuickSort(literal, literalOrder);
        std::vector<double> sorted = values, ranks;
        std::vector<int> order;
        const double correction = Numerics::RanksAverage(sorted, ranks, order);
        ASSERT_EQ(UBound(sorted), n);
        ASSERT_EQ(UBound(ranks), n);
        ASSERT_EQ(UBound(order), n);

        double expectedCorrection = 0;
        std::vector<double> expectedRanks(static_cast<std::size_t>(n) + 1, 0.0);
        // Walks the runs of equal neighbours: j is the first position of a run and k ends one past
        // its last. Positions j to k - 1 share their mean, so a run at 4 and 5 has j = 4, k = 6
        // and rank (4 + 6 - 1) / 2 = 4.5.
        for (int j = 1, k = 1; j <= n; j = k) {
            while (k <= n && (literal[k] == literal[j])) ++k;
            // Without this step k would stay at j and the outer loop would never advance. The NaN
            // becomes a run of one, which adds (1 - 1) / 12 = 0 to the correction.
            if (k == j) ++k; // NaN equals nothing
            const double t = k - j;
            expectedCorrection += (std::pow(t, 3.0) - t) / 12.0;
            for (int i = j; i < k; ++i) expectedRanks[i] = (j + k - 1) / 2.0;
        }
        for (int i = 1; i <= n; ++i) {
            // The sign is compared separately because == cannot tell -0 from 0.
            ASSERT_EQ(std::signbit(sorted[i]), std::signbit(literal[i])) << i;
            ASSERT_TRUE(sorted[i] == literal[i] || (std::isnan(sorted[i]) && std::isnan(literal[i]))) << i;
            ASSERT_EQ(ranks[i], expectedRanks[i]) << i;
        }
        // Exact equality is fair here: t^3 - t is a multiple of 6, so each term is a multiple of
        // 0.5 and the sum needs no rounding.
        EXPECT_EQ(correction, expectedCorrection);
        if (extra == Extra::BothZeros || extra == Extra::NaN) {
            EXPECT_EQ(order, literalOrder) << "comparison sort";
            continue;
        }
        for (int i = 1; i <= n; ++i) {
            // Must come before the next check, which uses order[i] as an index.
            ASSERT_TRUE(order[i] >= 1 && order[i] <= n) << i;
            ASSERT_EQ(values[order[i]], sorted[i]) << i;
            // Strictly rising positions within a tie, with the value check above, also rule out a
            // position that appears twice.
            if (i > 1 && sorted[i] == sorted[i - 1]) ASSERT_LT(order[i - 1], order[i]) << "stable at " << i;
        }
    }
}

TEST(RanksAverage, InvertedOrderGivesRanksInInputOrder)
{
    std::vector<double> values = Doubles1({3, 1, 2, 1, 3});
    std::vector<double> ranks;
    std::vector<int> order;
    Numerics::RanksAverage(values, ranks, order);
    // Before the inversion order leads from sorted slot to input position, afterwards from input
    // position to sorted slot. Input position 1 holds a 3, which ended in slot 4, so its rank is
    // ranks[4] = 4.5.
    Numerics::InvertPermutation(order);
    const std::vector<double> expected = Doubles1({4.5, 1.5, 3, 1.5, 4.5});
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(ranks[order[p]], expected[p]) << "input position " << p;
}

TEST(CorrelationSpearman, WorkedValuesAndInputsLeftAlone)
{
    struct Case {
        std::vector<double> x, y;
        double rho;
    };
    const Case cases[] = {
        {Doubles1({1, 5, 2, 8}), Doubles1({10, 50, 20, 80}), 1.0},
        {Doubles1({1, 5, 2, 8}), Doubles1({80, 20, 50, 10}), -1.0},
        // Ranks (1.5, 1.5, 3) against (1, 2, 3): their correlation, not 1 - 6 D / (n (n^2 - 1)) = 7/8.
        {Doubles1({1, 1, 2}), Doubles1({1, 2, 3}), std::sqrt(3.0) / 2.0},
    };
    for (const Case& c : cases) {
        // RanksAverage reorders the array it is given, so a correlation that ranked its caller's
        // arrays directly would hand them back sorted.
        const std::vector<double> x = c.x, y = c.y;
        EXPECT_DOUBLE_EQ(Numerics::CorrelationSpearman(x, y), c.rho);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    // A side of one value has no spread of ranks to correlate.
    EXPECT_TRUE(std::isnan(Numerics::CorrelationSpearman(Doubles1({5, 5, 5}), Doubles1({1, 2, 3}))));
    // A single pair has no spread of ranks either; the empty vectors after it lack even element 0.
    EXPECT_TRUE(std::isnan(Numerics::CorrelationSpearman(Doubles1({4}), Doubles1({2}))));
    EXPECT_TRUE(std::isnan(Numerics::CorrelationSpearman({}, {})));
    EXPECT_TRUE(std::isnan(Numerics::CorrelationSpearman(Doubles1({1, 2, 3}), Doubles1({1, 2})))); // y too short
}

// Tied data (airquality's Ozone and Temp, faithful, two small cases of many ties) against R's
// cor(method = "spearman"), frozen by tests/fixtures/numerics/make-spearman-ties.R.
TEST(CorrelationSpearman, TiedDataAgreeWithR)
{
    const FrozenTable table("numerics/spearman-ties.txt");
    std::map<int, std::vector<std::size_t>> rowsOfCase;
    // Row numbers are gathered per case in table order, which keeps each x beside its y.
    for (std::size_t i = 0; i < table.Rows(); ++i) rowsOfCase[table.Int(i, "case")].push_back(i);
    ASSERT_EQ(rowsOfCase.size(), 4u);
    for (const auto& [id, rows] : rowsOfCase) {
        std::vector<double> x{0.0}, y{0.0};
        for (std::size_t i : rows) {
            x.push_back(table(i, "x"));
            y.push_back(table(i, "y"));
        }
        // The expected rho is read from the first row of the case.
        EXPECT_NEAR(Numerics::CorrelationSpearman(x, y), table(rows.front(), "rho"), 1e-12) << "case " << id;
    }
}

// PRHO(n, s) is the probability that the sum S of squared rank differences is at least s when all
// n! orderings are equally likely. S reaches n(n^2 - 1) / 3 for the reversed order: 20 for n = 4,
// by one ordering in 24.
TEST(PRHO, EdgesOfTheRange)
{
    for (int n : {2, 4, 7, 10}) {
        EXPECT_EQ(Numerics::PRHO(n, 0), 1.0);
        EXPECT_EQ(Numerics::PRHO(n, -3), 1.0);
        const std::int64_t top = static_cast<std::int64_t>(n) * (n * n - 1) / 3;
        EXPECT_EQ(Numerics::PRHO(n, top + 1), 0.0) << n;
        // S is always even, so an odd argument has the same tail as the next even one.
        for (std::int64_t k = 1; 2 * k <= top; k += 3)
            EXPECT_EQ(Numerics::PRHO(n, 2 * k - 1), Numerics::PRHO(n, 2 * k)) << n << " " << k;
    }
    EXPECT_DOUBLE_EQ(Numerics::PRHO(4, 20), 1.0 / 24.0);
    // n = 3: the sum of squared differences is 0, 2, 2, 6, 6, 8 over the six orderings.
    EXPECT_DOUBLE_EQ(Numerics::PRHO(3, 6), 3.0 / 6.0);
    EXPECT_DOUBLE_EQ(Numerics::PRHO(3, 5), 3.0 / 6.0);
    EXPECT_DOUBLE_EQ(Numerics::PRHO(3, 8), 1.0 / 6.0);
    // The mean of S is (n^3 - n) / 6, which is 56 for n = 7 and 165 for n = 10. The tail includes
    // its own starting point, hence values a little over one half.
    EXPECT_NEAR(Numerics::PRHO(7, 56), 0.5158, 5e-5);
    EXPECT_NEAR(Numerics::PRHO(10, 164), 0.5136, 5e-5);
    // One value has a single ordering with S = 0, so the tail is 1 at 0 and 0 beyond.
    EXPECT_EQ(Numerics::PRHO(1, 0), 1.0);
    EXPECT_EQ(Numerics::PRHO(1, 2), 0.0);
}

TEST(PRHO, LargeSamplesDoNotOverflow)
{
    // n(n^2 - 1) passes 2^31 from n = 1291 on.
    const int n = 2000;
    // For n = 2000 this is 2,666,666,000, itself past 2^31, so the product must be formed in 64
    // bits. Half of it is the mean of S, where the tail is near 0.5.
    const std::int64_t top = static_cast<std::int64_t>(n) * (static_cast<std::int64_t>(n) * n - 1) / 3;
    EXPECT_NEAR(Numerics::PRHO(n, top / 2), 0.5, 0.01);
    EXPECT_EQ(Numerics::PRHO(n, top + 1), 0.0);
    // The true tail is 1/2000!, far below the smallest double; for the same reason the tail from
    // 2, which is 1 - 1/2000!, is exactly 1.
    EXPECT_EQ(Numerics::PRHO(n, top), 0.0);
    EXPECT_EQ(Numerics::PRHO(n, 2), 1.0);
}

TEST(PRHO, AgreesWithReferenceValues)
{
    const FrozenTable table("numerics/spearman.txt");
    // Keeps a table that loaded empty or short from passing with few comparisons or none.
    ASSERT_GT(table.Rows(), 200u);
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const int n = table.Int(i, "n");
        const auto s = static_cast<std::int64_t>(table(i, "S"));
        const double expected = table(i, "upper");
        // Exact enumeration to the last place; the series agrees to rounding.
        const double tolerance = n <= 6 ? 1e-15 : 1e-12 + 1e-9 * expected;
        EXPECT_NEAR(Numerics::PRHO(n, s), expected, tolerance) << "n = " << n << ", S = " << s;
    }
}

// Critical values come back as text, so the digits and trailing zeros must match too. For n = 5 at
// 0.05, S = 38 is reached by 5 of 120 orderings (0.0417), giving 1 - 228/120 = -0.9; at 0.01 only
// S = 40 with 1/120 is rare enough, giving -1.
TEST(SpearmanRhoCritical, CriticalValuesAtTheUsualLevels)
{
    const double levels[] = {0.1, 0.05, 0.025, 0.01};
    struct Row {
        int n;
        std::string expected[4];
    };
    // rho = 1 - 6 S / (n^3 - n) at the least even S whose upper tail is below the level, in
    // four significant figures: n = 10 from S = 240, 258, 272, 288 (-5/11 = -0.45454...,
    // -31/55, -107/165, -41/55); n = 20 from S = 1728, 1836, 1924, 2024, the values R's exact
    // upper tail (stats' pRho) gives, over n^3 - n = 7980.
    const Row rows[] = {
        {2, {"", "", "", ""}},
        {3, {"", "", "", ""}},
        {4, {"-1.000", "-1.000", "", ""}},
        {5, {"-0.8000", "-0.9000", "-1.000", "-1.000"}},
        {10, {"-0.4545", "-0.5636", "-0.6485", "-0.7455"}},
        {20, {"-0.2992", "-0.3805", "-0.4466", "-0.5218"}},
    };
    for (const Row& row : rows)
        for (int l = 0; l < 4; ++l)
            EXPECT_EQ(Numerics::SpearmanRhoCritical(row.n, levels[l]), row.expected[l])
                << "n = " << row.n << ", alpha = " << levels[l];
}

} // namespace
