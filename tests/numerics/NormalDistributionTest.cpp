#include "numerics/NormalDistribution.h"

#include "FrozenTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

struct Printed {
    double argument;
    double value;     // as printed
    double halfUnit;  // half a unit of the last printed digit
};

TEST(NormalCumulative, WorkedValuesToThePrintedDigits)
{
    const std::vector<Printed> cases = {
        {0, 0.5, 0},
        {1.96, 0.0249979, 5e-8},
        {-1.96, 0.9750021, 5e-8},
        {1.28, 0.1002726, 5e-8},      // central form
        {1.2800001, 0.1002726, 5e-8}, // tail form: the two agree across the switch
    };
    for (const Printed& c : cases) EXPECT_NEAR(Numerics::NormalCumulative(c.argument), c.value, c.halfUnit) << c.argument;
    EXPECT_EQ(Numerics::ALNORM(0, false), 0.5);
    EXPECT_NEAR(Numerics::ALNORM(1.96, false), 0.9750021, 5e-8);
}

// Both tails against R's pnorm from the centre to where they underflow, and the quantile
// against qnorm from the smallest double to 1 - 2^-53: within a unit or two in the last place.
// A tail far from the centre is computed directly, so it keeps its digits: 6.4e-58 at 16, where
// one less the other tail would be 0.
TEST(NormalDistribution, AgreesWithRAcrossTheRange)
{
    const FrozenTable tails("numerics/normal-tails.txt");
    ASSERT_GT(tails.Rows(), 300u);
    for (std::size_t r = 0; r < tails.Rows(); ++r) {
        const double x = tails(r, "x");
        for (const bool upper : {true, false}) {
            const double expected = tails(r, upper ? "upper" : "lower");
            EXPECT_NEAR(Numerics::ALNORM(x, upper), expected, 1e-15 * expected) << x << (upper ? " upper" : " lower");
        }
        EXPECT_EQ(Numerics::NormalCumulative(x), Numerics::ALNORM(x, true));
    }
    const FrozenTable quantiles("numerics/normal-quantiles.txt");
    ASSERT_GT(quantiles.Rows(), 400u);
    for (std::size_t r = 0; r < quantiles.Rows(); ++r) {
        const double p = quantiles(r, "p"), expected = quantiles(r, "z");
        EXPECT_NEAR(Numerics::InverseNormal(p), expected, 1e-15 * std::fabs(expected)) << p;
    }
}

TEST(NormalCumulative, TailsUnderflowOnlyPastTheSmallestDouble)
{
    EXPECT_GT(Numerics::NormalCumulative(37.5), 0); // about 4.6e-308
    EXPECT_EQ(Numerics::NormalCumulative(37.6), 0);
    EXPECT_EQ(Numerics::NormalCumulative(-37.6), 1);
    EXPECT_EQ(Numerics::ALNORM(-37.6, false), 0);
    EXPECT_EQ(Numerics::ALNORM(37.6, false), 1);
    EXPECT_TRUE(std::isnan(Numerics::NormalCumulative(std::nan(""))));
    EXPECT_EQ(Numerics::NormalCumulative(Inf), 0);
    EXPECT_EQ(Numerics::NormalCumulative(-Inf), 1);
}

TEST(InverseNormal, WorkedValuesToThePrintedDigits)
{
    const std::vector<Printed> cases = {
        {0.975, 1.959964, 5e-7},  {0.025, -1.959964, 5e-7}, {0.95, 1.644854, 5e-7},
        {0.995, 2.575829, 5e-7},  {0.92, 1.405072, 5e-7},   {0.08, -1.405072, 5e-7}, // tail form at |q| = 0.42
        {0.5, 0, 0},
    };
    for (const Printed& c : cases) EXPECT_NEAR(Numerics::InverseNormal(c.argument), c.value, c.halfUnit) << c.argument;
}

TEST(InverseNormal, EndsOfTheSupportAreInfinite)
{
    EXPECT_EQ(Numerics::InverseNormal(0), -Inf);
    EXPECT_EQ(Numerics::InverseNormal(-0.2), -Inf);
    EXPECT_EQ(Numerics::InverseNormal(1), Inf);
    EXPECT_EQ(Numerics::InverseNormal(1.5), Inf);
    EXPECT_TRUE(std::isnan(Numerics::InverseNormal(std::nan(""))));
    EXPECT_TRUE(std::isfinite(Numerics::InverseNormal(std::numeric_limits<double>::denorm_min())));
}

} // namespace
