// Least-squares and logistic fits whose predictor sits far from 0 (x offset by 1e3 to 1e6,
// calendar years), weighted fits, and aliased terms, against R's lm and glm
// (tests/fixtures/numerics/make-offset-fits.R).
#include "MatrixBuilders.h"
#include "ReferenceValues.h"

#include "numerics/Fits.h"
#include "numerics/RegressionSolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

const ReferenceValues& R() { return ReferenceValues::Get("offset-fits-reference.txt"); }

// Relative agreement, NaN (an aliased term) only against NaN.
void ExpectRelative(double actual, double expected, double relative, const std::string& what)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what << ": " << actual << " where R has NA";
        return;
    }
    EXPECT_NEAR(actual, expected, relative * std::abs(expected)) << what;
}

void ExpectRelative(const std::vector<double>& actual, const std::vector<double>& expected, double relative,
                    const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 1; i < expected.size(); ++i)
        ExpectRelative(actual[i], expected[i], relative, what + " item " + std::to_string(i));
}

Matrix PowerDesign(const std::vector<double>& x, int degree)
{
    const int n = static_cast<int>(x.size()) - 1;
    Matrix design(degree + 1, n);
    for (int i = 1; i <= degree + 1; ++i)
        for (int j = 1; j <= n; ++j) design.Cell(i, j) = Numerics::Pow0(x[static_cast<std::size_t>(j)], i - 1);
    return design;
}

std::vector<std::string> FitKeys()
{
    std::vector<std::string> keys;
    for (const char* start : {"offset1e3", "offset1e4", "offset1e5", "offset1e6", "years"})
        for (const char* degree : {".degree1", ".degree2", ".degree3"})
            for (const char* weighted : {"", ".weighted"}) keys.push_back(std::string(start) + degree + weighted);
    return keys;
}

} // namespace

// Lines, quadratics and cubics on raw powers of x far from 0, plain and weighted. The residual
// error and degrees of freedom are well determined and agree to 1e-10; a fitted value summed
// from the raw-power terms (as Predicted does) agrees to 1e-13 of the sum of the terms'
// magnitudes, which is what cancelling terms of order x^degree allow. Coefficients, standard
// errors and covariances carry about cond(X) eps in R and here alike: they agree to 1e-9
// (worst 2e-10), and for the cubic over x = 1000..1030, whose columns x, x^2 and x^3 keep
// only 1e-6 of their norms after orthogonalisation, to 1e-8 (worst 1.7e-9).
TEST(OffsetFits, AgreeWithLm)
{
    for (const std::string& key : FitKeys()) {
        const std::vector<double> x = R().Array(key + ".x"), y = R().Array(key + ".y");
        const bool weighted = key.find("weighted") != std::string::npos;
        const std::vector<double> w = weighted ? R().Array(key + ".w") : std::vector<double>();
        const int degree = static_cast<int>(R().Number(key + ".degree"));
        const RegressionSolution fit = weighted ? Numerics::MultipleRegression(PowerDesign(x, degree), y, &w)
                                                : Numerics::PolynomialRegression(degree, x, y);
        const double tolerance = key.find("offset1e3.degree3") == 0 ? 1e-8 : 1e-9;
        ExpectRelative(fit.Estimate.Element, R().Array(key + ".estimate"), tolerance, key + " estimate");
        ExpectRelative(fit.StandardError.Element, R().Array(key + ".se"), tolerance, key + " se");
        ExpectRelative(fit.ResidualError, R().Number(key + ".sigma"), 1e-10, key + " sigma");
        EXPECT_EQ(fit.DegreesOfFreedom, static_cast<int>(R().Number(key + ".df"))) << key;
        const Matrix cov = R().MatrixOf(key + ".cov");
        for (int i = 1; i <= cov.Rows; ++i) {
            EXPECT_EQ(fit.IsAliased(i), std::isnan(R().Array(key + ".estimate")[static_cast<std::size_t>(i)])) << key;
            for (int j = 1; j <= cov.Columns; ++j)
                ExpectRelative(fit.Covariance.Cell(i, j), cov.Cell(i, j), tolerance, key + " covariance");
        }
        const std::vector<double> fitted = R().Array(key + ".fitted");
        for (std::size_t i = 1; i < x.size(); ++i) {
            double f = 0.0, magnitude = 0.0;
            for (int t = 1; t <= degree + 1; ++t) {
                if (fit.IsAliased(t)) continue;
                const double term = fit.Estimate.Element[static_cast<std::size_t>(t)] * Numerics::Pow0(x[i], t - 1);
                f += term;
                magnitude += std::abs(term);
            }
            EXPECT_EQ(Numerics::Predicted(x[i], fit), f) << key;
            EXPECT_NEAR(f, fitted[i], 1e-13 * magnitude) << key << " fitted " << i;
        }
    }
}

// Logistic fits on x = 1e5 + 1..40 and on calendar years keep their slope, and a column that
// is an exact combination of the others (2x + 1) is reported as aliased with a NaN estimate.
TEST(OffsetFits, LogisticAgreesWithGlm)
{
    for (const std::string name : {"offset1e5", "years"}) {
        const std::string key = "logit." + name;
        const std::vector<double> x = R().Array(key + ".x"), y = R().Array(key + ".y");
        const int n = static_cast<int>(x.size()) - 1;
        for (const bool aliased : {false, true}) {
            Matrix design(aliased ? 3 : 2, n);
            for (int i = 1; i <= n; ++i) {
                design.Cell(1, i) = 1.0;
                design.Cell(2, i) = x[static_cast<std::size_t>(i)];
                if (aliased) design.Cell(3, i) = 2 * x[static_cast<std::size_t>(i)] + 1;
            }
            const std::string reference = aliased ? key + "-aliased" : key;
            const RegressionSolution fit = Numerics::LogisticRegression(design, y);
            EXPECT_FALSE(fit.Diverged) << reference;
            ExpectRelative(fit.Estimate.Element, R().Array(reference + ".estimate"), 1e-10, reference + " estimate");
            EXPECT_EQ(fit.IsAliased(3), aliased) << reference;
            EXPECT_FALSE(fit.IsAliased(2)) << reference;
            const Matrix cov = R().MatrixOf(reference + ".cov");
            for (int i = 1; i <= cov.Rows; ++i)
                for (int j = 1; j <= cov.Columns; ++j)
                    ExpectRelative(fit.Covariance.Cell(i, j), cov.Cell(i, j), 1e-9, reference + " covariance");
        }
    }
}

// One logistic fit with its predictor moved by 0, 1e6, 2e7, 1.7e9 (seconds since 1970) and
// 2e9 (tests/fixtures/numerics/make-logistic-offsets.R): the slope and its standard error stay
// those of glm at offset 0, the constant moves to a - b c, and the fit converges at every
// offset. The columns 1 and x + c keep about sd(x) / c of their norm after orthogonalisation,
// so every estimate and standard error carries up to c / sd(x) eps of rounding, in R as here
// (glm's slope at 2e9 is 1.8e-8 off).
TEST(OffsetFits, LogisticConvergesAtAnyOffset)
{
    const ReferenceValues& r = ReferenceValues::Get("logistic-offsets-reference.txt");
    const std::vector<double> u = r.Array("u"), y = r.Array("y"), offsets = r.Array("offsets");
    const int n = static_cast<int>(u.size()) - 1;
    double mean = 0.0, squares = 0.0;
    for (int i = 1; i <= n; ++i) mean += u[static_cast<std::size_t>(i)] / n;
    for (int i = 1; i <= n; ++i) squares += (u[static_cast<std::size_t>(i)] - mean) * (u[static_cast<std::size_t>(i)] - mean);
    const double spread = std::sqrt(squares / (n - 1));
    for (int k = 1; k < static_cast<int>(offsets.size()); ++k) {
        const double c = offsets[static_cast<std::size_t>(k)];
        const std::string key = "offset" + std::to_string(k);
        Matrix design(2, n);
        for (int i = 1; i <= n; ++i) {
            design.Cell(1, i) = 1.0;
            design.Cell(2, i) = u[static_cast<std::size_t>(i)] + c;
        }
        const RegressionSolution fit = Numerics::LogisticRegression(design, y);
        ASSERT_FALSE(fit.Diverged) << key;
        const double tolerance = 1e-14 + std::numeric_limits<double>::epsilon() * c / spread;
        ExpectRelative(fit.Estimate.Element, r.Array(key + ".estimate"), tolerance, key + " estimate");
        const std::vector<double> se{0.0, std::sqrt(fit.Covariance.Cell(1, 1)), std::sqrt(fit.Covariance.Cell(2, 2))};
        ExpectRelative(se, r.Array(key + ".se"), tolerance, key + " se");
    }
}
