#include "MatrixBuilders.h"
#include "ReferenceValues.h"

#include "numerics/Fits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(LeastSquaresLine, WorkedLines)
{
    struct Case { const char* name; std::vector<double> x, y, coef; };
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
    Numerics::LeastSquaresLine(Items({2, 2, 2}), Items({1, 2, 3}), coef);
    EXPECT_TRUE(std::isnan(coef[0]));
    EXPECT_TRUE(std::isnan(coef[1]));
    Numerics::LeastSquaresLine(Items({}), Items({}), coef);
    EXPECT_TRUE(std::isnan(coef[1]));
}

TEST(LeastSquaresLine, WeightedLines)
{
    struct Case { const char* name; std::vector<double> w, coef; };
    const Case cases[] = {
        {"equal weights", Items({1, 1, 1, 1}), {0, 1.9}},
        {"scaled weights", Items({2, 2, 2, 2}), {0, 1.9}},
        {"zero weight drops a point", Items({1, 1, 1, 0}), {2.0 / 3, 1.5}},
        {"rising weights", Items({1, 2, 3, 4}), {-0.3, 2}},
    };
    for (const Case& c : cases) {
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
    EXPECT_EQ(Numerics::SumCross(Items({1, 2}), Items({3, 4, 100})), 11.0);
    EXPECT_EQ(Numerics::WeightedSum(Items({1, 2}), Items({3, 4})), 11.0);
    EXPECT_EQ(Numerics::WeightedSumSquares(Items({1, 2, 3}), Items({1, 0, 2})), 19.0);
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
