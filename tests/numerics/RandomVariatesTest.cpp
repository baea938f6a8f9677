#include "numerics/RandomVariates.h"

#include "platform/TestDoubles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RndNormal, PolarMethodWithRejection)
{
    {
        // The first pair lies outside the unit circle and is drawn again.
        Platform::SequenceRandom rnd({0.99, 0.99, 0.8, 0.6});
        const double u = 0.6, v = 0.2, s = u * u + v * v;
        EXPECT_DOUBLE_EQ(Numerics::RndNormal(10.0, 2.0), 10.0 + u * (2.0 * std::sqrt(-2.0 * std::log(s) / s)));
        EXPECT_EQ(rnd.Next, 4u);
    }
    {
        // s = 1 exactly is accepted and gives the mean.
        Platform::SequenceRandom rnd({0.5, 0.0});
        EXPECT_EQ(Numerics::RndNormal(3.0, 7.0), 3.0);
        EXPECT_EQ(rnd.Next, 2u);
    }
    {
        // s = 0 (both uniforms one half) has no finite variate: drawn again, not NaN.
        Platform::SequenceRandom rnd({0.5, 0.5, 0.8, 0.6});
        const double value = Numerics::RndNormal(0.0, 1.0);
        EXPECT_TRUE(std::isfinite(value));
        EXPECT_EQ(rnd.Next, 4u);
    }
    {
        // A source that never lands inside the circle cannot hang the caller.
        Platform::SequenceRandom rnd({0.0});
        EXPECT_EQ(Numerics::RndNormal(5.0, 1.0), 5.0);
    }
    {
        Platform::SequenceRandom rnd({0.8, 0.6});
        const double plus = Numerics::RndNormal(1.0, 2.0);
        const double minus = Numerics::RndNormal(1.0, -2.0);
        EXPECT_DOUBLE_EQ(plus - 1.0, 1.0 - minus);
        EXPECT_EQ(Numerics::RndNormal(1.0, 0.0), 1.0);
    }
}

TEST(DiceSum, ThrowsAreCeilingsOfSixUniforms)
{
    {
        Platform::SequenceRandom rnd({0.1, 0.5, 0.99, 1.0 / 6.0});
        EXPECT_EQ(Numerics::DiceSum(4), 1 + 3 + 6 + 1);
        EXPECT_EQ(rnd.Next, 4u);
    }
    {
        Platform::SequenceRandom rnd({0.3});
        EXPECT_EQ(Numerics::DiceSum(0), 0);
        EXPECT_EQ(Numerics::DiceSum(-4), 0);
        EXPECT_EQ(rnd.Next, 0u);
    }
    {
        // A uniform of exactly 0 is drawn again rather than thrown as a 0.
        Platform::SequenceRandom rnd({0.0, 0.4});
        EXPECT_EQ(Numerics::DiceSum(1), 3);
        EXPECT_EQ(rnd.Next, 2u);
    }
    {
        Platform::SequenceRandom rnd({0.0});
        EXPECT_EQ(Numerics::DiceSum(3), 3); // a source stuck at 0 still ends
    }
    const std::int64_t sum = Numerics::DiceSum(1000);
    EXPECT_GE(sum, 1000);
    EXPECT_LE(sum, 6000);
}

} // namespace
