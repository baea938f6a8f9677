/*
 * Checks the exact distributions of two rank statistics, the rank sum of one of two samples and
 * the signed-rank sum, with their upper tails and critical values. WilcoxonClass counts
 * arrangements in a memo; after Constructor has set the sizes, Distribution turns the counts into
 * an array indexed by the statistic. WilcoxonInverse and SignedRankInverse search such arrays for
 * a critical value, while SignedRank gives a tail straight from n and w. Expected values come from
 * worked cases, symmetries, a second recurrence and reference tables.
 */
#include "numerics/RankDistributions.h"
#include "numerics/WilcoxonClass.h"

#include "FrozenTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace {

// Gives the probabilities of the first sample's rank sum at indexes 0 to n1 * n2 + n1 * (n1 + 1) /
// 2; those below the least sum, n1 * (n1 + 1) / 2, hold 0.
std::vector<double> RankSumByMemo(int n1, int n2)
{
    WilcoxonClass w;
    w.Constructor(n1, n2);
    std::vector<double> dist;
    w.Distribution(dist);
    return dist;
}

double Choose(int n, int k)
{
    double c = 1.0;
    // Multiplying before dividing keeps c whole, as after step i it is the number of ways to
    // choose i out of n - k + i: for 4 and 2, first 3 and then 6.
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return std::round(c);
}

// Sums the tail top..w of a distribution array.
double UpperTail(const std::vector<double>& dist, int w)
{
    double tail = 0.0;
    // Going down from the top adds small probabilities first, which loses less to rounding. A w
    // past the top gives 0, and a negative one stops at index 0.
    for (int v = static_cast<int>(dist.size()) - 1; v >= w && v >= 0; --v) tail += dist[static_cast<std::size_t>(v)];
    return tail;
}

TEST(WilcoxonClass, RankfoldCountsArePartitions)
{
    for (const auto& [m, n] : std::vector<std::pair<int, int>>{{1, 1}, {1, 4}, {2, 2}, {3, 5}, {6, 4}, {7, 7}, {9, 12}}) {
        WilcoxonClass w;
        w.Constructor(m, n);
        double total = 0.0;
        for (int k = 0; k <= m * n; ++k) {
            // Counts the partitions of k into at most m parts of at most n. Swapping the sides of
            // the m by n box, or taking what a partition leaves of it, keeps the count. For 2 and
            // 2 the counts are 1, 1, 2, 1, 1, in all 6 = Choose(4, 2).
            const double count = w.Rankfold(k, m, n);
            EXPECT_GE(count, 1.0);
            EXPECT_EQ(count, w.Rankfold(k, n, m));
            EXPECT_EQ(count, w.Rankfold(m * n - k, m, n));
            total += count;
        }
        EXPECT_EQ(w.Rankfold(0, m, n), 1.0);
        EXPECT_EQ(w.Rankfold(m * n, m, n), 1.0);
        EXPECT_EQ(w.Rankfold(m * n + 1, m, n), 0.0);
        EXPECT_EQ(w.Rankfold(-1, m, n), 0.0);
        EXPECT_EQ(total, Choose(m + n, m)) << m << " and " << n;
    }
}

TEST(WilcoxonClass, CountsPastTheInt32RangeStayExact)
{
    WilcoxonClass w;
    w.Constructor(21, 21);
    // Each k here is at the middle of its range, where the counts are largest; they stay far below
    // 2^53, so a double holds them exactly.
    EXPECT_EQ(w.Rankfold(200, 20, 20), 1470597342.0);
    EXPECT_EQ(w.Rankfold(220, 21, 21), 5342750699.0);
    // Sizes beyond the constructor's lay the memo out anew.
    EXPECT_EQ(w.Rankfold(450, 30, 30), 692260288169282.0);
}

// The exact counts of sizes m and n by the other recurrence of partitions in an m by n box
// (largest part n or not: c(k, m, n) = c(k - n, m - 1, n) + c(k, m, n - 1)), in unsigned
// 128-bit integers: only additions of counts no larger than those of m and n themselves.
std::vector<unsigned __int128> ExactCounts(int m, int n)
{
    // counts[j][k] for j parts at most and the largest part so far.
    std::vector<std::vector<unsigned __int128>> counts(static_cast<std::size_t>(m) + 1, std::vector<unsigned __int128>{1});
    // Works in place: counts[j] still holds the counts for parts below largest, while counts[j -
    // 1] already allows largest, so that part can repeat. With j running downwards it could occur
    // only once. For 2 and 2, counts[2] goes from 1, 1, 1 to 1, 1, 2, 1, 1.
    for (int largest = 1; largest <= n; ++largest)
        for (int j = 1; j <= m; ++j) { // j - 1 parts already with this largest part
            std::vector<unsigned __int128>& c = counts[static_cast<std::size_t>(j)];
            const std::vector<unsigned __int128>& fewer = counts[static_cast<std::size_t>(j - 1)];
            c.resize(static_cast<std::size_t>(j) * largest + 1, 0);
            for (std::size_t k = static_cast<std::size_t>(largest); k < c.size(); ++k)
                if (k - largest < fewer.size()) c[k] += fewer[k - largest];
        }
    return counts[static_cast<std::size_t>(m)];
}

TEST(WilcoxonClass, CountsAreTheExactCountsCorrectlyRounded)
{
    // Every count: exact below 2^53 (all of 30 + 30) and the nearest Double above it, in
    // 128-bit integers up to 65 + 65; in long double beyond, within one unit in the last place.
    struct Case {
        int m, n;
        bool nearest;
    };
    for (const Case& c : {Case{30, 30, true}, Case{50, 50, true}, Case{17, 83, true}, Case{65, 65, true},
                          Case{66, 66, false}}) {
        const std::vector<unsigned __int128> exact = ExactCounts(c.m, c.n);
        ASSERT_EQ(exact.size(), static_cast<std::size_t>(c.m) * c.n + 1);
        // Constructor is not called here, so Rankfold has to lay out the memo for the sizes it is
        // given.
        WilcoxonClass w;
        for (int k = 0; k <= c.m * c.n; ++k) {
            const double expected = static_cast<double>(exact[static_cast<std::size_t>(k)]);
            const double count = w.Rankfold(k, c.m, c.n);
            if (c.nearest) ASSERT_EQ(count, expected) << c.m << " + " << c.n << " at " << k;
            else ASSERT_LE(std::fabs(count - expected), std::nextafter(expected, INFINITY) - expected) << k;
        }
    }
}

TEST(WilcoxonClass, SmallDistributions)
{
    const double sixth = 1.0 / 6.0;
    // Two of the ranks 1 to 4 sum to 3, 4, 5, 5, 6 or 7, so 5 has twice the chance of the others.
    // For 3 and 1 the sums run from 6 to 9, for 1 and 3 from 1 to 4.
    EXPECT_EQ(RankSumByMemo(2, 2), (std::vector<double>{0, 0, 0, sixth, sixth, 2.0 / 6.0, sixth, sixth}));
    EXPECT_EQ(RankSumByMemo(3, 1), (std::vector<double>{0, 0, 0, 0, 0, 0, 0.25, 0.25, 0.25, 0.25}));
    EXPECT_EQ(RankSumByMemo(1, 3), (std::vector<double>{0, 0.25, 0.25, 0.25, 0.25}));
}

// Exposes the memo to count the entries computed.
class CountingWilcoxon : public WilcoxonClass {
public:
    int ComputedEntries() const
    {
        int count = 0;
        for (double c : T) count += c > 0.0 ? 1 : 0;
        return count;
    }
};

TEST(WilcoxonClass, SecondDistributionReusesTheMemo)
{
    CountingWilcoxon w;
    w.Constructor(9, 7);
    // The second array starts with other content, so equality also shows that Distribution
    // replaces what it finds.
    std::vector<double> first, second{1, 2, 3};
    w.Distribution(first);
    const int computed = w.ComputedEntries();
    EXPECT_GT(computed, 0);
    w.Distribution(second);
    EXPECT_EQ(second, first);
    EXPECT_EQ(w.ComputedEntries(), computed);
}

TEST(WilcoxonInverse, CriticalRankSums)
{
    const double levels[] = {0.1, 0.05, 0.025, 0.01};
    // Expected is the least w whose upper tail is at most p, or -1 if even the top sum is likelier
    // than p. For 4 and 4 the top, 26, has 1/70 = 0.0143: small enough for 0.025, too large for
    // 0.01.
    const std::map<int, std::vector<int>> expected = {
        {4, {23, 25, 26, -1}}, {5, {35, 36, 38, 39}}, {10, {123, 128, 132, 136}}, {2, {-1, -1, -1, -1}}};
    for (const auto& [size, criticals] : expected) {
        const std::vector<double> dist = RankSumByMemo(size, size);
        for (int l = 0; l < 4; ++l) EXPECT_EQ(Numerics::WilcoxonInverse(levels[l], dist), criticals[l]) << size;
    }
    // A tail exactly equal to p qualifies: P(W >= 7) = 1/6 for two samples of 2.
    EXPECT_EQ(Numerics::WilcoxonInverse(1.0 / 6.0, RankSumByMemo(2, 2)), 7);
    EXPECT_EQ(Numerics::WilcoxonInverse(1.0, RankSumByMemo(2, 2)), 0);
}

TEST(WilcoxonClass, AgreesWithReferenceValues)
{
    const FrozenTable table("numerics/ranksum.txt");
    // A table read short would otherwise let the loop pass with little or nothing compared.
    ASSERT_GT(table.Rows(), 150u);
    std::map<std::pair<int, int>, std::vector<double>> distributions;
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const std::pair<int, int> sizes{table.Int(i, "n1"), table.Int(i, "n2")};
        auto found = distributions.find(sizes);
        if (found == distributions.end()) found = distributions.emplace(sizes, RankSumByMemo(sizes.first, sizes.second)).first;
        const std::vector<double>& dist = found->second;
        const int w = table.Int(i, "w");
        const double density = table(i, "density"), upper = table(i, "upper");
        EXPECT_NEAR(dist.at(static_cast<std::size_t>(w)), density, 1e-13 * density) << sizes.first << " " << sizes.second << " " << w;
        EXPECT_NEAR(UpperTail(dist, w), upper, 1e-12 * upper) << sizes.first << " " << sizes.second << " " << w;
    }
}

TEST(SignedRankDistribution, SmallDistributions)
{
    struct Case {
        int n;
        std::vector<double> counts;
    };
    // Entry w counts the sets of ranks from 1 to n that sum to w: for n = 3, the sum 3 comes from
    // {3} and from {1, 2}.
    const Case cases[] = {{1, {1, 1}}, {2, {1, 1, 1, 1}}, {3, {1, 1, 1, 2, 1, 1, 1}}, {4, {1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1}}};
    for (const Case& c : cases) {
        std::vector<double> dist{7, 7};
        Numerics::SignedRankDistribution(c.n, dist);
        std::vector<double> expected = c.counts;
        for (double& e : expected) e /= std::pow(2.0, c.n);
        EXPECT_EQ(dist, expected) << c.n;
    }
    std::vector<double> none;
    Numerics::SignedRankDistribution(0, none);
    EXPECT_EQ(none, std::vector<double>{1.0});
}

TEST(SignedRankDistribution, SumsToOneAndIsSymmetric)
{
    for (int n = 1; n <= 20; ++n) {
        std::vector<double> dist;
        Numerics::SignedRankDistribution(n, dist);
        const int top = n * (n + 1) / 2;
        ASSERT_EQ(dist.size(), static_cast<std::size_t>(top) + 1);
        double total = 0.0;
        for (int w = 0; w <= top; ++w) {
            total += dist[static_cast<std::size_t>(w)];
            EXPECT_EQ(dist[static_cast<std::size_t>(w)], dist[static_cast<std::size_t>(top - w)]);
        }
        // The terms are multiples of 2^-n with n at most 20, so the sum carries no rounding and
        // can be compared exactly.
        EXPECT_EQ(total, 1.0) << n;
    }
}

TEST(SignedRank, UpperTails)
{
    // A sum of at least 45 out of 55 leaves at most 10 for the other ranks, which 43 sets do; at
    // 44, the 11 sets leaving exactly 11 join them.
    EXPECT_EQ(Numerics::SignedRank(10, 45), 43.0 / 1024.0);
    EXPECT_EQ(Numerics::SignedRank(10, 44), 54.0 / 1024.0);
    EXPECT_EQ(Numerics::SignedRank(5, 15), 1.0 / 32.0);
    for (int n : {1, 4, 10}) {
        EXPECT_EQ(Numerics::SignedRank(n, 0), 1.0);
        EXPECT_EQ(Numerics::SignedRank(n, -2), 1.0);
        EXPECT_EQ(Numerics::SignedRank(n, n * (n + 1) / 2 + 1), 0.0);
    }
}

TEST(SignedRankInverse, CriticalValues)
{
    const double levels[] = {0.1, 0.05, 0.025, 0.01};
    // The top sum has probability 1 / 2^n: for n = 5, 1/32 = 0.031 is within 0.05 but not within
    // 0.025, which therefore gives -1.
    const std::map<int, std::vector<int>> expected = {{3, {-1, -1, -1, -1}},     {4, {10, -1, -1, -1}},
                                                      {5, {13, 15, -1, -1}},     {6, {18, 19, 21, -1}},
                                                      {10, {41, 45, 47, 50}},    {20, {141, 150, 158, 167}}};
    for (const auto& [n, criticals] : expected) {
        std::vector<double> dist;
        Numerics::SignedRankDistribution(n, dist);
        for (int l = 0; l < 4; ++l) EXPECT_EQ(Numerics::SignedRankInverse(levels[l], dist), criticals[l]) << n;
    }
    // A p equal to a cumulative value moves on: P(W+ >= 6) = 1/8 for three ranks.
    std::vector<double> three;
    Numerics::SignedRankDistribution(3, three);
    EXPECT_EQ(Numerics::SignedRankInverse(0.125, three), 6);
    EXPECT_EQ(Numerics::SignedRankInverse(1.0, three), 0);
}

TEST(SignedRankDistribution, AgreesWithReferenceValues)
{
    const FrozenTable table("numerics/signedrank.txt");
    ASSERT_GT(table.Rows(), 100u);
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const int n = table.Int(i, "n");
        const int w = table.Int(i, "w");
        std::vector<double> dist;
        Numerics::SignedRankDistribution(n, dist);
        const double density = table(i, "density"), upper = table(i, "upper");
        EXPECT_NEAR(dist.at(static_cast<std::size_t>(w)), density, 1e-13 * density) << n << " " << w;
        // The density comes from the array and the tail from SignedRank, so both routes are held
        // against the table.
        EXPECT_NEAR(Numerics::SignedRank(n, w), upper, 1e-12 * upper) << n << " " << w;
    }
}

} // namespace
