#pragma once
// The figures of a least-squares fit that both regression windows report, in numbers with
// no text: a coefficient with its t test, the F test of the model, and the fitted value at a
// point with its standard errors and intervals. Each window's report computes them from its
// fit and writes them in a second step.
#include <optional>

namespace Regression {

struct Limits {
    double Lower = 0, Upper = 0;
};

// Student's t of a coefficient on the residual degrees of freedom, with its two-sided P.
struct TermTest {
    double T = 0;
    double P = 1;
};

// One estimated coefficient (a term left out as aliased has none).
struct TermFigures {
    double Estimate = 0;
    double StandardError = 0;
    std::optional<TermTest> Test;
    // The interval at the confidence level, where the report shows one.
    std::optional<Limits> Interval;
};

// The model's mean square over the residual mean square, with its upper-tail P.
struct ModelFTest {
    double F = 0;
    double P = 1;
};

// The fitted value at a point; the standard errors of the mean there and of one new
// observation; with residual degrees of freedom, the confidence interval for the mean and
// the prediction interval.
struct PointPrediction {
    double Fitted = 0;
    double MeanError = 0, PredictionError = 0;
    std::optional<Limits> Mean, Single;
};

} // namespace Regression
