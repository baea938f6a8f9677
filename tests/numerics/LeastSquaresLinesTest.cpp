/*
 * Checks straight-line fits, plain and weighted, and the sums of products beside them, against
 * hand-worked lines, values from R and data far from the origin. The fits write into a vector
 * passed by the caller, intercept in element 0 and slope in element 1. Data vectors instead count
 * from 1: their element 0 is a placeholder and no data point.
 */
#include "MatrixBuilders.h"
#include "ReferenceValues.h"

#include "numerics/Fits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(LeastSquaresLine, WorkedLines)
{
    struct Case { const char* name; std::vector<double> x, y, coef; };
    // Worked by hand for the first case: the means are 2.5 and 4.75, the centred sums 9.5 and 5,
    // so the slope is 9.5 / 5 = 1.9 and the intercept 4.75 - 1.9 * 2.5 = 0.
    const Case cases[] = {
        {"worked", Items({1, 2, 3, 4}), Items({2, 4, 5, 8}), {0, 1.9}},
        {"exact", Items({1, 2, 3}), Items({3, 5, 7}), {1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<double> coef(10, 7.0); // resized to upper bound 1 whatever it held
        Numerics::LeastSquaresLine(c.x, c.y, coef);
        ASSERT_EQ(coef.size(), 2u) << c.name;
        EXPECT_NEAR(coef[0], c.coef[0], 1e-14) << c.name;
        EXPECT_NEAR(coef[1], c.coef[1], 1e-14) << c.name;
    }
    std::vector<double> coef;
    // Equal x values have no spread to divide by, so neither coefficient is defined; both must
    // come back as NaN, without an exception.
    Numerics::LeastSquaresLine(Items({2, 2, 2}), Items({1, 2, 3}), coef);
    EXPECT_TRUE(std::isnan(coef[0]));
    EXPECT_TRUE(std::isnan(coef[1]));
    Numerics::LeastSquaresLine(Items({}), Items({}), coef);
    EXPECT_TRUE(std::isnan(coef[1]));
}

TEST(LeastSquaresLine, WeightedLines)
{
    struct Case { const char* name; std::vector<double> w, coef; };
    // Scaling all weights alike changes nothing. The rising weights give means 3 and 5.7 and
    // centred sums 20 and 10, hence slope 2 and intercept 5.7 - 6 = -0.3.
    const Case cases[] = {
        {"equal weights", Items({1, 1, 1, 1}), {0, 1.9}},
        {"scaled weights", Items({2, 2, 2, 2}), {0, 1.9}},
        {"zero weight drops a point", Items({1, 1, 1, 0}), {2.0 / 3, 1.5}},
        {"rising weights", Items({1, 2, 3, 4}), {-0.3, 2}},
    };
    for (const Case& c : cases) {
        // Starts one element short, so the fit has to grow the vector to two.
        std::vector<double> coef{5.0};
        Numerics::WeightedLeastSquares(Items({1, 2, 3, 4}), Items({2, 4, 5, 8}), c.w, coef);
        ASSERT_EQ(coef.size(), 2u) << c.name;
        EXPECT_NEAR(coef[0], c.coef[0], 1e-13) << c.name;
        EXPECT_NEAR(coef[1], c.coef[1], 1e-13) << c.name;
    }
    std::vector<double> coef;
    Numerics::WeightedLeastSquares(Items({1, 2}), Items({1, 2}), Items({0, 0}), coef);
    EXPECT_TRUE(std::isnan(coef[0]));
}

TEST(LeastSquaresLine, SumsOfProducts)
{
    EXPECT_EQ(Numerics::SumCross(Items({}), Items({})), 0.0);
    // The first vector sets the length: the surplus 100 is ignored, whereas a second vector that
    // is too short throws, as the last check shows.
    EXPECT_EQ(Numerics::SumCross(Items({1, 2}), Items({3, 4, 100})), 11.0);
    EXPECT_EQ(Numerics::WeightedSum(Items({1, 2}), Items({3, 4})), 11.0);
    EXPECT_EQ(Numerics::WeightedSumSquares(Items({1, 2, 3}), Items({1, 0, 2})), 19.0);
    // The weights come last: 1 * 3 * 2 + 2 * 4 * 0.5 = 10.
    EXPECT_EQ(Numerics::WeightedSumCross(Items({1, 2}), Items({3, 4}), Items({2, 0.5})), 10.0);
    EXPECT_THROW(Numerics::SumCross(Items({1, 2}), Items({3})), std::out_of_range);
}

TEST(LeastSquaresLine, AgreesWithR)
{
    const ReferenceValues& r = ReferenceValues::Get();
    std::vector<double> coef;
    Numerics::LeastSquaresLine(r.Array("cars.speed"), r.Array("cars.dist"), coef);
    EXPECT_NEAR(coef[0], r.Raw("cars.line")[0], 1e-11);
    EXPECT_NEAR(coef[1], r.Raw("cars.line")[1], 1e-12);
    Numerics::WeightedLeastSquares(r.Array("cars.speed"), r.Array("cars.dist"), r.Array("cars.weights"), coef);
    EXPECT_NEAR(coef[0], r.Raw("cars.weightedline")[0], 1e-11);
    EXPECT_NEAR(coef[1], r.Raw("cars.weightedline")[1], 1e-12);
}

// x far from 0 (an offset of 30000 on steps of 1/8): raw sums of squares would cancel away
// the slope's digits; the centred sums keep them for the plain and the weighted line. R:
// coef(lm(y ~ I(x - 30000))) and the same with weights = w (tests/fixtures/numerics/offset-line.R).
TEST(LeastSquaresLine, OffsetAbscissae)
{
    std::vector<double> x{0}, y{0}, w{0};
    for (int i = 1; i <= 40; ++i) {
        x.push_back(30000 + i / 8.0);
        y.push_back(2 + 3 * (i / 8.0) + (i % 2 ? 0.25 : -0.25));
        w.push_back(i % 3 ? 1.0 : 2.0);
    }
    struct Case { const char* name; const std::vector<double>* w; double atOffset, slope; };
    const Case cases[] = {
        {"plain", nullptr, 2.0192307692307718, 2.9924953095684801},
        {"weighted", &w, 2.0192307692307678, 2.9943697656414945},
    };
    for (const Case& c : cases) {
        std::vector<double> coef;
        if (c.w) Numerics::WeightedLeastSquares(x, y, *c.w, coef);
        else Numerics::LeastSquaresLine(x, y, coef);
        EXPECT_NEAR(coef[1], c.slope, 1e-12) << c.name;
        // The intercept lies 30000 away from the data, near -89773, so the line's height at x =
        // 30000 is compared instead.
        EXPECT_NEAR(coef[0] + coef[1] * 30000, c.atOffset, 1e-9) << c.name;
    }
}
