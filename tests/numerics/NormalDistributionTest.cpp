#include "numerics/NormalDistribution.h"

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

TEST(NormalCumulative, CutOffAtFifteen)
{
    EXPECT_NEAR(Numerics::NormalCumulative(15), 3.67e-51, 0.005e-51); // still computed
    EXPECT_EQ(Numerics::NormalCumulative(15.000001), 0);
    EXPECT_EQ(Numerics::NormalCumulative(20), 0);
    EXPECT_EQ(Numerics::NormalCumulative(-15.5), 1);
    EXPECT_EQ(Numerics::ALNORM(-20, false), 0);
    EXPECT_EQ(Numerics::ALNORM(20, false), 1);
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
