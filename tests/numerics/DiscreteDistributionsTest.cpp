#include "numerics/DiscreteDistributions.h"

#include "FrozenTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Binomial, WorkedValues)
{
    EXPECT_NEAR(Numerics::Binomial(3, 10, 0.3), 0.266828, 5e-7);
    EXPECT_NEAR(Numerics::BinomialCumulative(3, 10, 0.3), 0.649611, 5e-7);
    EXPECT_EQ(Numerics::Binomial(10, 10, 0.5), std::pow(0.5, 10));
    EXPECT_EQ(Numerics::Binomial(12, 10, 0.5), 0.0);
    EXPECT_EQ(Numerics::Binomial(-1, 10, 0.5), 0.0);
    EXPECT_EQ(Numerics::Binomial(0, 0, 0.0), 1.0);
    EXPECT_EQ(Numerics::Binomial(2, 5, 1.0), 0.0);
    EXPECT_EQ(Numerics::BinomialCumulative(12, 10, 0.5), 1.0);
    EXPECT_EQ(Numerics::BinomialCumulative(-1, 10, 0.5), 0.0);
    EXPECT_EQ(Numerics::BinomialCumulative(5, 5, 0.0), 1.0);
    EXPECT_EQ(Numerics::BinomialCumulative(0, 5, 1.0), 0.0);
    EXPECT_EQ(Numerics::BinomialCumulative(3, 5, 1.0), 0.0);
    EXPECT_EQ(Numerics::BinomialCumulative(5, 5, 1.0), 1.0);
}

// Every row of a table frozen from R's dbinom and pbinom (make-rank-and-discrete.R), within
// `relative` of R's values; values deep in the subnormal range keep only a few bits.
void ExpectBinomialAgreesWithR(const FrozenTable& table, double relative)
{
    const auto tolerance = [relative](double v) { return relative * v + 1e-310; };
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const int k = table.Int(i, "k"), n = table.Int(i, "n");
        const double p = table(i, "p"), density = table(i, "density"), lower = table(i, "lower");
        EXPECT_NEAR(Numerics::Binomial(k, n, p), density, tolerance(density)) << k << " " << n << " " << p;
        EXPECT_NEAR(Numerics::BinomialCumulative(k, n, p), lower, tolerance(lower)) << k << " " << n << " " << p;
    }
}

// Every k below n for small samples, to 1e-12 relative (2e-13 at worst today).
TEST(Binomial, SmallSamplesAgreeWithRAtEveryK)
{
    const FrozenTable table("numerics/binomial-every-k.txt");
    ASSERT_EQ(table.Rows(), 4u * (1 + 2 + 7 + 20 + 63 + 200));
    ExpectBinomialAgreesWithR(table, 1e-12);
}

TEST(Binomial, LargeSamplesDoNotUnderflow)
{
    // (1/2)^1075 underflows to 0; the probabilities built on it must not. R: dbinom(537,
    // 1075, 0.5), pbinom(537, 1075, 0.5) and pbinom(50000, 100000, 0.5).
    EXPECT_NEAR(Numerics::Binomial(537, 1075, 0.5), 0.024318289316087732, 1e-13 * 0.0243);
    EXPECT_NEAR(Numerics::BinomialCumulative(537, 1075, 0.5), 0.5, 1e-13 * 0.5);
    EXPECT_NEAR(Numerics::BinomialCumulative(50000, 100000, 0.5), 0.50126156310709835, 1e-13 * 0.5);
}

TEST(Binomial, LargestTrialCountHasNoValueAboveIt)
{
    constexpr int most = 2147483647;
    EXPECT_EQ(Numerics::BinomialCumulative(most, most, 0.5), 1.0);
    EXPECT_EQ(Numerics::BinomialCumulative(most - 1, most, 1e-12), 1.0);
}

TEST(Binomial, AgreesWithReferenceValues)
{
    const FrozenTable table("numerics/binomial.txt");
    ASSERT_GT(table.Rows(), 300u);
    // The recurrence carries up to k roundings (n up to 100,000).
    ExpectBinomialAgreesWithR(table, 1e-10);
}

TEST(ExactConfidenceInterval, FourteenthMidpoints)
{
    struct Case {
        int k, n;
        double lower, upper, tolerance;
    };
    const Case cases[] = {
        {3, 10, 0.087219, 0.606628, 5e-7},
        {0, 10, 0.00006103515625, 0.258850, 5e-7},
        {10, 10, 0.741150, 0.99993896484375, 5e-7},
        // Large sign tests: the true ends (from the beta quantiles) within one final bracket.
        {1000, 2000, 0.4813687608, 0.5186312392, 0x1p-14},
        {30, 100000, 0.0002159477894, 0.0004068833251, 0x1p-14},
    };
    for (const Case& c : cases) {
        double lower = -1.0, upper = -1.0;
        Numerics::ExactConfidenceInterval(c.k, c.n, lower, upper);
        EXPECT_NEAR(lower, c.lower, c.tolerance) << c.k << " of " << c.n;
        EXPECT_NEAR(upper, c.upper, c.tolerance) << c.k << " of " << c.n;
    }
    double lower = 0.0, upper = 0.0;
    Numerics::ExactConfidenceInterval(0, 10, lower, upper);
    EXPECT_EQ(lower, 0.00006103515625);
    Numerics::ExactConfidenceInterval(10, 10, lower, upper);
    EXPECT_EQ(upper, 0.99993896484375);
}

TEST(Poisson, WorkedValues)
{
    EXPECT_NEAR(Numerics::PoissonExact(2, 3), 0.180447, 5e-7);
    EXPECT_EQ(Numerics::PoissonExact(2, 2.5), 0.0);
    EXPECT_EQ(Numerics::PoissonExact(2, -1), 0.0);
    EXPECT_EQ(Numerics::PoissonExact(0, 0), 1.0);
    EXPECT_EQ(Numerics::PoissonExact(0, 4), 0.0);
    EXPECT_NEAR(Numerics::PoissonCumulative(2, 3), 1.0 - 5.0 * std::exp(-2.0), 5e-7);
    EXPECT_NEAR(Numerics::PoissonCumulative(5, 10), 0.031828, 5e-7);
    EXPECT_EQ(Numerics::PoissonCumulative(0, 3), 0.0);
    EXPECT_EQ(Numerics::PoissonCumulative(2, 2.5), 0.0);
    EXPECT_EQ(Numerics::PoissonCumulative(2, -1), 0.0);
    // At least 0 events is certain, whatever the mean.
    for (double mu : {0.0, 0.3, 2.0, 50.0}) EXPECT_EQ(Numerics::PoissonCumulative(mu, 0), 1.0) << mu;
}

TEST(PoissonExact, AgreesWithReferenceValuesBeyond170)
{
    const FrozenTable table("numerics/poisson.txt");
    ASSERT_GT(table.Rows(), 60u);
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const double mu = table(i, "mu"), k = table(i, "k"), density = table(i, "density");
        const double value = Numerics::PoissonExact(mu, k);
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_NEAR(value, density, 1e-12 * density + 1e-310) << "mu = " << mu << ", k = " << k;
    }
}

TEST(PoissonCumulative, AgreesWithReferenceValues)
{
    const FrozenTable table("numerics/poisson-upper.txt");
    ASSERT_GT(table.Rows(), 300u);
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const double mu = table(i, "mu"), k = table(i, "k"), upper = table(i, "upper");
        EXPECT_NEAR(Numerics::PoissonCumulative(mu, k), upper, 1e-12 * upper) << "mu = " << mu << ", k = " << k;
    }
}

// The faults these routines once had, each against R: a tail below 1e-16 lost to 1 - (1 - P),
// e^-mu subnormal (708 < mu <= 745), and a mean of a million past the series' old term limit.
TEST(PoissonCumulative, FormerFaultsAgainstR)
{
    EXPECT_NEAR(Numerics::PoissonCumulative(0.001, 5), 8.3263918642115018e-18, 1e-12 * 8.33e-18);
    EXPECT_NEAR(Numerics::PoissonExact(730, 715), 0.012773628982117834, 1e-12 * 0.0128);
    EXPECT_NEAR(Numerics::PoissonCumulative(1e6, 1e6), 0.50013298076087254, 1e-12);
}

} // namespace
