// Logistic fits near the limits of maximum likelihood, held against R's glm
// (tests/fixtures/numerics/make-logistic-limits.R): hard fits that have estimates, and data
// that have none and must say so instead of passing the iterate where rounding stopped it.
#include "ReferenceValues.h"

#include "numerics/Arrays.h"
#include "numerics/FitEstimates.h"
#include "numerics/Fits.h"
#include "numerics/RegressionSolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using Arrays::At;

namespace {

const ReferenceValues& R() { return ReferenceValues::Get("logistic-limits-reference.txt"); }

// The design of case key: a row of 1s, then its predictors key.x1, key.x2, ...
Matrix Design(const std::string& key, int predictors)
{
    const int n = UBound(R().Array(key + ".y"));
    Matrix x(predictors + 1, n);
    for (int i = 1; i <= n; ++i) x.Cell(1, i) = 1.0;
    for (int j = 1; j <= predictors; ++j) {
        const std::vector<double> column = R().Array(key + ".x" + std::to_string(j));
        for (int i = 1; i <= n; ++i) x.Cell(j + 1, i) = column[At(i)];
    }
    return x;
}

// The log-likelihood at the estimates, each case's own outcome term without overflow.
double LogLikelihood(const Matrix& x, const std::vector<double>& b, const std::vector<double>& y)
{
    double sum = 0.0;
    for (int i = 1; i <= x.Columns; ++i) {
        double eta = 0.0;
        for (int j = 1; j <= x.Rows; ++j) eta += b[At(j)] * x.Cell(j, i);
        const double s = y[At(i)] > 0 ? -eta : eta; // -ln p = ln(1 + e^s)
        sum -= std::max(s, 0.0) + std::log1p(std::exp(-std::abs(s)));
    }
    return sum;
}

struct Case {
    const char* key;
    int predictors;
};

// infert (education a three-level factor), esoph one row per subject (age, alcohol and
// tobacco groups: its youngest group has one case in 116), outcomes that overlap only at x =
// 50 and 51 of 1..100 (64 fitted probabilities within 1e-10 of 0 or 1, yet finite estimates)
// and of 1..1000 (964, and log-odds out to 655), x offset by 1e4, and x spread over 1e7 about
// 0 (the slope moves by less than 1e-6 at every step, the fitted values by more).
TEST(LogisticLimits, HardFitsWithEstimatesAgreeWithGlm)
{
    for (const Case& c : {Case{"infert", 4}, Case{"esoph", 11}, Case{"overlap", 1}, Case{"overlap1000", 1},
                          Case{"offset1e4", 1}, Case{"spread1e7", 1}}) {
        const std::string key = c.key;
        const Matrix x = Design(key, c.predictors);
        const std::vector<double> y = R().Array(key + ".y");
        const RegressionSolution fit = Numerics::LogisticRegression(x, y);
        ASSERT_FALSE(fit.Diverged) << key;
        ASSERT_TRUE(Numerics::HasEstimates(fit)) << key;
        const std::vector<double> b = R().Array(key + ".estimate");
        const Matrix cov = R().MatrixOf(key + ".cov");
        // Each in the units of its own standard errors, so that an estimate near 0 or of
        // order 1e-8 is held as closely as one of order 1.
        for (int i = 1; i <= x.Rows; ++i) {
            const double se = std::sqrt(cov.Cell(i, i));
            EXPECT_NEAR(fit.Estimate.Element[At(i)], b[At(i)], 1e-9 * std::max(std::abs(b[At(i)]), se))
                << key << " estimate " << i;
            for (int j = 1; j <= x.Rows; ++j)
                EXPECT_NEAR(fit.Covariance.Cell(i, j), cov.Cell(i, j), 1e-9 * se * std::sqrt(cov.Cell(j, j)))
                    << key << " covariance " << i << ", " << j;
        }
        EXPECT_NEAR(LogLikelihood(x, fit.Estimate.Element, y), R().Number(key + ".loglik"),
                    1e-12 * std::abs(R().Number(key + ".loglik")))
            << key;
    }
    EXPECT_EQ(R().Number("overlap.extreme"), 64);
}

// Every g3 car of mtcars is automatic, so manual on g3 (with or without wt) has no maximum:
// the g3 estimate runs off until its cars' probabilities round to 0, where the steps stop
// (before, at -38.74 with a standard error of 3.7e7). Likewise a response of one value, a
// predictor that separates the outcomes, one spread over 1e7 about 0, whose slope moves by
// less than 1e-6 from the first step on, and outcomes that overlap in x but that a plane
// through x and a random z separates.
TEST(LogisticLimits, DataWithoutMaximumGiveNoEstimates)
{
    for (const Case& c : {Case{"g3", 1}, Case{"g3wt", 2}, Case{"zeros", 1}, Case{"separated", 1},
                          Case{"separated1e7", 1}, Case{"planeSeparated", 2}}) {
        const RegressionSolution fit = Numerics::LogisticRegression(Design(c.key, c.predictors), R().Array(std::string(c.key) + ".y"));
        EXPECT_TRUE(fit.Diverged) << c.key;
        EXPECT_FALSE(Numerics::HasEstimates(fit)) << c.key;
    }
    // The constant alone on responses of one value (before: not diverged, a = -37.56).
    for (const double value : {0.0, 1.0}) {
        Matrix ones(1, 8);
        for (int i = 1; i <= 8; ++i) ones.Cell(1, i) = 1.0;
        const RegressionSolution fit = Numerics::LogisticRegression(ones, std::vector<double>(9, value));
        EXPECT_TRUE(fit.Diverged) << value;
        EXPECT_FALSE(Numerics::HasEstimates(fit)) << value;
    }
}

} // namespace
