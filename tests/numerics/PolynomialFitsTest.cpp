/*
 * Checks least-squares fits of polynomials, with and without a constant, and weighted fits on a
 * given design matrix, against hand-worked numbers and R's results. The data are arrays used from
 * index 1, and a fit comes back as a RegressionSolution, which Predicted and PredictedError then
 * evaluate at a chosen x. A standard error is the residual error times the root of the matching
 * diagonal cell of Covariance, which itself leaves the residual variance out.
 */
#include "MatrixBuilders.h"
#include "ReferenceValues.h"

#include "numerics/Fits.h"
#include "numerics/RegressionSolution.h"
#include "platform/TestDoubles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

RegressionSolution Fit(int degree, bool origin, const std::vector<double>& x, const std::vector<double>& y)
{
    // Without a constant, Element[1] is the coefficient of x; with one, Element[1] is the constant
    // and x moves to Element[2].
    return origin ? Numerics::OriginRegression(degree, x, y) : Numerics::PolynomialRegression(degree, x, y);
}

} // namespace

TEST(PolynomialRegression, WorkedLine)
{
    // The means are 2.5 and 4.75, the squares of x about its mean sum to 5 and the products to
    // 9.5: the slope is 9.5 / 5 = 1.9 and the constant 4.75 - 1.9 * 2.5 = 0.
    const RegressionSolution fit = Numerics::PolynomialRegression(1, Items({1, 2, 3, 4}), Items({2, 4, 5, 8}));
    ExpectArrayNear(fit.Estimate.Element, Items({0, 1.9}), 1e-14, "estimate");
    // The slope's cell is 1 / 5, the constant's 1/4 + 2.5^2 / 5 = 1.5, and the one between them
    // -2.5 / 5.
    ExpectMatrixNear(fit.Covariance, MakeMatrix(2, 2, {1.5, -0.5, -0.5, 0.2}), 1e-14, "covariance");
    EXPECT_EQ(fit.DegreesOfFreedom, 2);
    // The residuals 0.1, 0.2, -0.7 and 0.4 have squares summing to 0.7, shared over 4 - 2 = 2
    // degrees of freedom.
    EXPECT_NEAR(fit.ResidualError, std::sqrt(0.35), 1e-14);
    ExpectArrayNear(fit.StandardError.Element, Items({0.7245688373094719, 0.2645751311064591}), 1e-12, "se");
    EXPECT_FALSE(fit.Origin);
    EXPECT_FALSE(fit.Diverged);
    EXPECT_NEAR(Numerics::Predicted(2.5, fit), 4.75, 1e-14);
    // At the mean of x only 1/4 is left; at x = 0 the factor is the constant's own covariance
    // cell, 1.5.
    EXPECT_NEAR(Numerics::PredictedError(2.5, fit), 0.25, 1e-14);
    EXPECT_NEAR(Numerics::PredictedError(0, fit), 1.5, 1e-14);
}

TEST(PolynomialRegression, WorkedFitsAndDegenerateData)
{
    struct Case {
        const char* name;
        int degree;
        bool origin;
        std::vector<double> x, y, estimate;
        double residualError;
        int degreesOfFreedom;
    };
    // The mean leaves squares of 18.75 over 3 degrees, hence 2.5. Through the origin the slope is
    // 31 / 14 and the squares left are 69 - 31^2 / 14 = 5/14, over 2 degrees. The fifth y has no x
    // beside it and must not touch the fit.
    const Case cases[] = {
        {"mean", 0, false, Items({1, 2, 3, 4}), Items({2, 4, 5, 8}), Items({4.75}), 2.5, 3},
        {"through the origin", 1, true, Items({1, 2, 3}), Items({2, 4, 7}), Items({31.0 / 14}), std::sqrt(2.5 / 14), 2},
        {"quadratic with x = 0", 2, false, Items({0, 1, 2, 3}), Items({1, 2, 5, 10}), Items({1, 0, 1}), 0, 1},
        {"surplus y ignored", 1, false, Items({1, 2, 3, 4}), Items({2, 4, 5, 8, 1000}), Items({0, 1.9}),
         std::sqrt(0.35), 2},
    };
    for (const Case& c : cases) {
        Platform::RecordingMessageBox messages;
        const RegressionSolution fit = Fit(c.degree, c.origin, c.x, c.y);
        ExpectArrayNear(fit.Estimate.Element, c.estimate, 1e-12, c.name);
        EXPECT_NEAR(fit.ResidualError, c.residualError, 1e-12) << c.name;
        EXPECT_EQ(fit.DegreesOfFreedom, c.degreesOfFreedom) << c.name;
        EXPECT_EQ(fit.Origin, c.origin) << c.name;
        EXPECT_TRUE(messages.Sentences.empty()) << c.name;
    }
}

// x is a multiple of the constant column: the slope is aliased, reported as such (NaN, not a
// silent 0), and the fit is the mean alone.
TEST(PolynomialRegression, AllXEqualAliasesTheSlope)
{
    Platform::RecordingMessageBox messages;
    const RegressionSolution fit = Numerics::PolynomialRegression(1, Items({2, 2, 2}), Items({1, 2, 3}));
    EXPECT_EQ(fit.Estimate.Element[1], 2.0);
    EXPECT_TRUE(std::isnan(fit.Estimate.Element[2]));
    EXPECT_FALSE(fit.IsAliased(1));
    EXPECT_TRUE(fit.IsAliased(2));
    // The aliased slope uses up no degree of freedom: 3 - 1 = 2. The squares 1, 0 and 1 about the
    // mean, over 2, give a residual error of 1.
    EXPECT_EQ(fit.DegreesOfFreedom, 2);
    EXPECT_DOUBLE_EQ(fit.ResidualError, 1.0);
    EXPECT_TRUE(std::isnan(fit.StandardError.Element[2]));
    EXPECT_EQ(fit.Covariance.Cell(2, 2), 0.0);
    // The NaN estimate must not reach the prediction: the aliased term is left out, so x = 7 gives
    // the mean 2 and its factor 1/3.
    EXPECT_EQ(Numerics::Predicted(7, fit), 2.0);
    EXPECT_DOUBLE_EQ(Numerics::PredictedError(7, fit), 1.0 / 3);
    EXPECT_TRUE(messages.Sentences.empty());
}

TEST(PolynomialRegression, WorkedMeanAndOriginDetails)
{
    const RegressionSolution mean = Numerics::PolynomialRegression(0, Items({1, 2, 3, 4}), Items({2, 4, 5, 8}));
    EXPECT_NEAR(mean.Covariance.Cell(1, 1), 0.25, 1e-15);
    EXPECT_NEAR(mean.StandardError.Element[1], 1.25, 1e-14);

    const RegressionSolution origin = Numerics::OriginRegression(1, Items({1, 2, 3}), Items({2, 4, 7}));
    EXPECT_NEAR(origin.Covariance.Cell(1, 1), 1.0 / 14, 1e-15);
    EXPECT_NEAR(origin.StandardError.Element[1], 0.1129384878631564, 1e-13);
    EXPECT_EQ(Numerics::Predicted(0, origin), 0.0);
    EXPECT_NEAR(Numerics::Predicted(2, origin), 62.0 / 14, 1e-14);
}

// A quadratic in x of order 0.001 has normal-equation entries far below the pivot threshold;
// scaling to a unit diagonal keeps the x^2 term instead of silently dropping it.
TEST(PolynomialRegression, SmallPredictorValuesKeepEveryTerm)
{
    for (const double unit : {0.001, 0.1, 1000.0}) {
        std::vector<double> x{0.0}, y{0.0};
        for (int i = 1; i <= 5; ++i) {
            x.push_back(i * unit);
            y.push_back(1 + 2 * x.back() + 3 * x.back() * x.back());
        }
        const RegressionSolution fit = Numerics::PolynomialRegression(2, x, y);
        // The tolerances follow the scale of the coefficients, which grows as x shrinks. At 0.001
        // the x^2 term may miss 3 by 1, still enough to tell it from a dropped term of 0.
        EXPECT_NEAR(fit.Estimate.Element[1], 1, 1e-6) << unit;
        EXPECT_NEAR(fit.Estimate.Element[2], 2, 1e-6 / unit) << unit;
        EXPECT_NEAR(fit.Estimate.Element[3], 3, 1e-6 / (unit * unit)) << unit;
    }
}

TEST(PolynomialRegression, ExactFitWithoutResidualDegreesOfFreedom)
{
    const RegressionSolution fit = Numerics::PolynomialRegression(1, Items({1, 2}), Items({1, 3}));
    ExpectArrayNear(fit.Estimate.Element, Items({-1, 2}), 1e-14, "estimate");
    // Two points and two terms leave 0 degrees to divide by, so the errors must come out
    // non-finite, not as a 0 that would look like perfect precision.
    EXPECT_EQ(fit.DegreesOfFreedom, 0);
    EXPECT_FALSE(std::isfinite(fit.ResidualError));
    EXPECT_FALSE(std::isfinite(fit.StandardError.Element[1]));
    EXPECT_FALSE(std::isfinite(fit.StandardError.Element[2]));
}

TEST(PolynomialRegression, Pow0)
{
    struct Case { double x, power, expected; };
    const Case cases[] = {{0, 0, 1}, {5, 0, 1}, {NAN, 0, 1}, {INFINITY, 0, 1}, {0, 2, 0}, {-2, 3, -8}, {4, 0.5, 2}};
    for (const Case& c : cases) EXPECT_EQ(Numerics::Pow0(c.x, c.power), c.expected) << c.x << "^" << c.power;
}

TEST(PolynomialRegression, ShortResponseThrows)
{
    // A y shorter than x is refused, while surplus y is ignored: x sets the number of
    // observations.
    EXPECT_THROW(Numerics::PolynomialRegression(1, Items({1, 2, 3}), Items({1, 2})), std::out_of_range);
}

// Estimates, standard errors, residual error, unscaled covariance and the variance factor of
// the fitted mean, against R's lm on its cars and mtcars data.
TEST(PolynomialRegression, AgreesWithR)
{
    struct Case { const char* key; const char* x; const char* y; int degree; bool origin; };
    const Case cases[] = {
        {"cars.poly1", "cars.speed", "cars.dist", 1, false},
        {"cars.poly2", "cars.speed", "cars.dist", 2, false},
        {"cars.poly3", "cars.speed", "cars.dist", 3, false},
        {"cars.origin1", "cars.speed", "cars.dist", 1, true},
        {"cars.origin2", "cars.speed", "cars.dist", 2, true},
        {"mtcars.poly4", "mtcars.wt", "mtcars.mpg", 4, false},
    };
    const ReferenceValues& r = ReferenceValues::Get();
    for (const Case& c : cases) {
        const std::string key = c.key;
        const RegressionSolution fit = Fit(c.degree, c.origin, r.Array(c.x), r.Array(c.y));
        ExpectArrayNear(fit.Estimate.Element, r.Array(key + ".estimate"), 1e-9, key + " estimate");
        ExpectArrayNear(fit.StandardError.Element, r.Array(key + ".se"), 1e-9, key + " se");
        EXPECT_NEAR(fit.ResidualError, r.Number(key + ".sigma"), 1e-10) << key;
        EXPECT_EQ(fit.DegreesOfFreedom, static_cast<int>(r.Number(key + ".df"))) << key;
        ExpectMatrixNear(fit.Covariance, r.MatrixOf(key + ".cov"), 1e-9, key + " covariance");
        // The Raw arrays are read from index 0, unlike those from Array, which line up with
        // Element from index 1.
        const std::vector<double> at = r.Raw(key + ".at");
        const std::vector<double> predicted = r.Raw(key + ".predicted"), factor = r.Raw(key + ".factor");
        for (std::size_t i = 0; i < at.size(); ++i) {
            EXPECT_NEAR(Numerics::Predicted(at[i], fit), predicted[i], 1e-9 * std::max(1.0, std::abs(predicted[i])))
                << key << " at " << at[i];
            EXPECT_NEAR(Numerics::PredictedError(at[i], fit), factor[i], 1e-9 * std::max(1.0, factor[i]))
                << key << " at " << at[i];
        }
    }
}

// A zero weight removes its observation: the weighted fit is the fit of the other points,
// with their degrees of freedom.
TEST(MultipleRegression, ZeroWeightRemovesItsPoint)
{
    // Rows are terms and columns observations: the constant, then x = 1 to 4.
    const Matrix design = MakeMatrix(2, 4, {1, 1, 1, 1, 1, 2, 3, 4});
    const std::vector<double> y = Items({2, 4, 5, 8}), w = Items({1, 1, 1, 0});
    const RegressionSolution weighted = Numerics::MultipleRegression(design, y, &w);
    const RegressionSolution firstThree = Numerics::PolynomialRegression(1, Items({1, 2, 3}), Items({2, 4, 5}));
    // The first three points have means 2 and 11/3 and slope 1.5, so the constant is 11/3 - 3 =
    // 2/3. The weightless point is not counted, which leaves 3 - 2 = 1 degree.
    ExpectArrayNear(weighted.Estimate.Element, Items({2.0 / 3, 1.5}), 1e-14, "estimate");
    EXPECT_EQ(weighted.DegreesOfFreedom, 1);
    EXPECT_NEAR(weighted.ResidualError, firstThree.ResidualError, 1e-14);
    ExpectMatrixNear(weighted.Covariance, firstThree.Covariance, 1e-13, "covariance");
    const std::vector<double> tooFew = Items({1});
    EXPECT_THROW(Numerics::MultipleRegression(design, y, &tooFew), std::out_of_range);
}
