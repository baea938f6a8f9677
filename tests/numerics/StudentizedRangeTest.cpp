#include "numerics/StudentizedRange.h"

#include "FrozenTable.h"

#include <gtest/gtest.h>

namespace {

TEST(StudentizedRangeCumulative, WorkedValues)
{
    for (int df : {1, 10, 120, 500})
        for (int r : {2, 3, 7}) {
            EXPECT_EQ(Numerics::StudentizedRangeCumulative(0.0, df, r), 1.0);
            EXPECT_EQ(Numerics::StudentizedRangeCumulative(-1.0, df, r), 1.0);
        }
    // Above 120 degrees of freedom the infinite-df form applies; 120 still integrates.
    EXPECT_NEAR(Numerics::StudentizedRangeCumulative(3.314, 200, 3), 0.05005, 5e-6);
    EXPECT_NEAR(Numerics::StudentizedRangeCumulative(3.314, 120, 3), 0.05383, 5e-6);
    EXPECT_NEAR(Numerics::StudentizedRangeCumulative(3.877, 20, 3), 0.03239, 5e-6);
}

TEST(StudentizedRangeInverse, WorkedValues)
{
    EXPECT_NEAR(Numerics::StudentizedRangeInverse(0.05, 20, 3), 3.57959, 5e-6);
    // Accepted at the first approximation: its probability lies within 0.0005 of 0.95.
    EXPECT_EQ(Numerics::StudentizedRangeInverse(0.05, 10, 4), Numerics::QTRNG(0.95, 10, 4));
    EXPECT_NEAR(Numerics::StudentizedRangeInverse(0.05, 10, 4), 4.33357, 5e-6);
    for (int df : {5, 200}) EXPECT_EQ(Numerics::StudentizedRangeInverse(1.0, df, 3), 0.0);
}

TEST(QTRNG, DegreesOfFreedomCorrectionsStopAt120)
{
    // At 120 and above the approximation takes no df terms, so 120 and 10000 agree.
    EXPECT_EQ(Numerics::QTRNG(0.95, 120, 5), Numerics::QTRNG(0.95, 10000, 5));
    EXPECT_NE(Numerics::QTRNG(0.95, 119, 5), Numerics::QTRNG(0.95, 120, 5));
}

// The probability integral is accurate to about 6e-4 (the reference uses infinite df above 120,
// as the routine does). The inverse accepts its first approximation when that lies within
// 0.0005 of the wanted probability, which in the 1% tail moves q by up to about 1%.
TEST(StudentizedRangeCumulative, AgreesWithReferenceValues)
{
    const FrozenTable table("numerics/studentized-range.txt");
    ASSERT_GT(table.Rows(), 300u);
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const double q = table(i, "q");
        const int df = table.Int(i, "df"), r = table.Int(i, "r");
        EXPECT_NEAR(Numerics::StudentizedRangeCumulative(q, df, r), table(i, "upper"), 6e-4)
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
        const double found = Numerics::StudentizedRangeInverse(alpha, df, r);
        EXPECT_NEAR(found, q, 1e-2 * q) << "alpha = " << alpha << ", df = " << df << ", r = " << r;
        EXPECT_NEAR(Numerics::StudentizedRangeCumulative(found, df, r), alpha, 0.0005)
            << "alpha = " << alpha << ", df = " << df << ", r = " << r;
    }
}

} // namespace
