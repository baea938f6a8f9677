#include "numerics/StudentizedRange.h"

#include "FrozenTable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(StudentizedRangeCumulative, WorkedValues)
{
    for (int df : {1, 10, 120, 500})
        for (int r : {2, 3, 7}) {
            EXPECT_EQ(Numerics::StudentizedRangeCumulative(0.0, df, r), 1.0);
            EXPECT_EQ(Numerics::StudentizedRangeCumulative(-1.0, df, r), 1.0);
        }
    // The probability is integrated at the actual degrees of freedom: no jump above 120.
    EXPECT_NEAR(Numerics::StudentizedRangeCumulative(3.314, 120, 3), 0.0537480919, 1e-8);
    EXPECT_NEAR(Numerics::StudentizedRangeCumulative(3.314, 121, 3), 0.0537173635, 1e-8);
    EXPECT_NEAR(Numerics::StudentizedRangeCumulative(3.877, 20, 3), 0.0322802248, 1e-8);
    EXPECT_TRUE(std::isnan(Numerics::StudentizedRangeCumulative(3.0, 0, 3)));
    EXPECT_TRUE(std::isnan(Numerics::StudentizedRangeCumulative(3.0, 10, 1)));
}

// With two means the studentized range is sqrt(2) |T|, so its tail is twice Student's:
// an exact check at the small degrees of freedom where approximations fail.
TEST(StudentizedRangeCumulative, TwoMeansMatchStudentsT)
{
    struct Case { double q; int df; double upper; }; // 2 P(T > q / sqrt 2), from R's pt
    const Case cases[] = {{14.03584786, 2, 0.01}, {6.084869845, 2, 0.05}, {17.96928705, 1, 0.05},
                          {3.0, 1, 0.280437798}, {5.0, 3, 0.03848644485}};
    for (const Case& c : cases)
        EXPECT_NEAR(Numerics::StudentizedRangeCumulative(c.q, c.df, 2), c.upper, 2e-9) << c.q << " " << c.df;
}

TEST(StudentizedRangeInverse, WorkedValues)
{
    EXPECT_NEAR(Numerics::StudentizedRangeInverse(0.05, 20, 3), 3.577934582, 1e-6);
    EXPECT_NEAR(Numerics::StudentizedRangeInverse(0.01, 2, 2), 14.03584786, 1e-7);
    EXPECT_NEAR(Numerics::StudentizedRangeInverse(0.05, 1, 2), 17.96928705, 1e-7);
    for (int df : {5, 200}) EXPECT_EQ(Numerics::StudentizedRangeInverse(1.0, df, 3), 0.0);
    EXPECT_EQ(Numerics::StudentizedRangeInverse(0.0, 5, 3), HUGE_VAL);
}

TEST(QTRNG, DegreesOfFreedomCorrectionsStopAt120)
{
    // At 120 and above the approximation takes no df terms, so 120 and 10000 agree.
    EXPECT_EQ(Numerics::QTRNG(0.95, 120, 5), Numerics::QTRNG(0.95, 10000, 5));
    EXPECT_NE(Numerics::QTRNG(0.95, 119, 5), Numerics::QTRNG(0.95, 120, 5));
}

// R's ptukey is accurate from 5 degrees of freedom on; the quantiles are tight root searches on it.
TEST(StudentizedRangeCumulative, AgreesWithReferenceValues)
{
    const FrozenTable table("numerics/studentized-range.txt");
    ASSERT_GT(table.Rows(), 300u);
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const double q = table(i, "q");
        const int df = table.Int(i, "df"), r = table.Int(i, "r");
        EXPECT_NEAR(Numerics::StudentizedRangeCumulative(q, df, r), table(i, "upper"), 2e-7)
            << "q = " << q << ", df = " << df << ", r = " << r;
    }
}

TEST(StudentizedRangeInverse, AgreesWithReferenceValues)
{
    const FrozenTable table("numerics/studentized-range-inverse.txt");
    ASSERT_GT(table.Rows(), 50u);
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const double alpha = table(i, "alpha"), q = table(i, "q");
        const int df = table.Int(i, "df"), r = table.Int(i, "r");
        EXPECT_NEAR(Numerics::StudentizedRangeInverse(alpha, df, r), q, 1e-5 * q)
            << "alpha = " << alpha << ", df = " << df << ", r = " << r;
    }
}

} // namespace
