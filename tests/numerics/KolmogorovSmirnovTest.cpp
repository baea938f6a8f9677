#include "numerics/KolmogorovSmirnov.h"

#include "FrozenTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(KSTwoEqual, CountsMergedOrders)
{
    // Three and three: D is 1/3, 2/3 and 1 in 8, 10 and 2 of the 20 merged orders.
    const double threes[] = {0, 0, 0, 0.4, 0.4, 0.4, 0.9, 0.9, 0.9, 1, 1};
    for (int d = 0; d <= 10; ++d) EXPECT_NEAR(Numerics::KSTwoEqual(3, 3, d), threes[d], 1e-15) << d;
    // Two and two: D is 1/2 and 1 in 4 and 2 of the 6 merged orders.
    const double twos[] = {0, 0, 2.0 / 3.0, 2.0 / 3.0, 1, 1};
    for (int d = 0; d <= 5; ++d) EXPECT_NEAR(Numerics::KSTwoEqual(2, 2, d), twos[d], 1e-15) << d;
}

TEST(KSTwoEqual, SymmetricAndBounded)
{
    for (int m : {1, 2, 5, 9})
        for (int n : {1, 3, 4, 11}) {
            for (int d = 0; d <= m * n; d += 3) EXPECT_EQ(Numerics::KSTwoEqual(m, n, d), Numerics::KSTwoEqual(n, m, d));
            EXPECT_EQ(Numerics::KSTwoEqual(m, n, 0), 0.0);
            EXPECT_NEAR(Numerics::KSTwoEqual(m, n, m * n), 1.0, 1e-15);
            EXPECT_NEAR(Numerics::KSTwoEqual(m, n, m * n + 7), 1.0, 1e-15);
        }
    EXPECT_TRUE(std::isnan(Numerics::KSTwoEqual(0, 5, 3)));
    EXPECT_TRUE(std::isnan(Numerics::KSTwoEqual(4, -1, 3)));
}

TEST(InverseKSTwo, CriticalBands)
{
    struct Case {
        int m, n;
        double p, band;
    };
    const Case cases[] = {
        {10, 10, 0.90, 0.5},       {10, 10, 0.95, 0.6},   {10, 10, 0.99, 0.7},
        {5, 7, 0.95, 25.0 / 35.0}, {8, 12, 0.95, 56.0 / 96.0},
        {3, 4, 0.95, 1.0}, // no smaller band reaches 0.95
        {1, 1, 0.0, 1.0},          {1, 1, 0.5, 1.0},      {1, 1, 0.99, 1.0},
        {6, 9, 1.0, 1.0},          {6, 9, -0.1, 1.0 / 54.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Numerics::InverseKSTwo(c.m, c.n, c.p), c.band) << c.m << " " << c.n << " " << c.p;
    EXPECT_TRUE(std::isnan(Numerics::InverseKSTwo(0, 3, 0.95)));
}

TEST(KSTwoEqual, AgreesWithReferenceValues)
{
    const FrozenTable table("numerics/ks-two-sample.txt");
    ASSERT_GT(table.Rows(), 140u);
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const int m = table.Int(i, "m"), n = table.Int(i, "n"), d = table.Int(i, "d");
        EXPECT_NEAR(Numerics::KSTwoEqual(m, n, d), table(i, "cdf"), 1e-12) << m << " " << n << " " << d;
    }
}

TEST(InverseKSTwo, AgreesWithReferenceValues)
{
    const FrozenTable table("numerics/ks-two-sample-inverse.txt");
    ASSERT_GT(table.Rows(), 30u);
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const int m = table.Int(i, "m"), n = table.Int(i, "n");
        const double p = table(i, "p");
        EXPECT_DOUBLE_EQ(Numerics::InverseKSTwo(m, n, p), table(i, "d") / (m * n)) << m << " " << n << " " << p;
    }
}

} // namespace

namespace {

// From m n = 10,000 on, ks.test takes the Kolmogorov limit; below it, the exact count.
TEST(KSTwoEqual, TakesTheLimitFromTenThousandOrders)
{
    const FrozenTable table("numerics/ks-two-sample-limit.txt");
    ASSERT_GT(table.Rows(), 20u);
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const int m = table.Int(i, "m"), n = table.Int(i, "n"), d = table.Int(i, "d");
        EXPECT_NEAR(Numerics::KSTwoEqual(m, n, d), table(i, "cdf"), 1e-12 * table(i, "cdf")) << m << " " << n << " " << d;
    }
}

// The bands of large samples: at m = n = 2,500 the 0.05 band is d = 0.0384 (the exact count
// lost a quarter of the probability there and gave the whole square), and the halving at
// m = n = 50,000 counts no merged orders at all.
TEST(InverseKSTwo, LargeSamplesTakeTheLimitingBandWithoutCounting)
{
    const FrozenTable table("numerics/ks-two-sample-limit-inverse.txt");
    ASSERT_GT(table.Rows(), 20u);
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const int m = table.Int(i, "m"), n = table.Int(i, "n");
        const double p = table(i, "p");
        const long long before = Numerics::KSLatticeSteps();
        const double band = Numerics::InverseKSTwo(m, n, p);
        // At most 64 halving steps, each an exact count of fewer than 10,000 points.
        ASSERT_LT(Numerics::KSLatticeSteps() - before, 64 * Numerics::KSExactBelow) << m << " " << n << " " << p;
        EXPECT_DOUBLE_EQ(band, table(i, "d") / (static_cast<double>(m) * n)) << m << " " << n << " " << p;
    }
}

} // namespace
