#pragma once
// One fit of the logistic regression window, apart from the window: the maximum-likelihood
// fit of a 0/1 response on the terms of a design, its Wald table and its likelihood report.
// A fit with no finite maximum (separated data, a step that stops being finite) gives no
// estimates, only the message saying so. A term the terms before it determine (an aliased
// column: the same variable twice, two levels of one variable multiplied, a level absent
// from the rows used) is named as not estimable and the rest are fitted, as R's glm does;
// its degrees of freedom are those of the terms estimated.
#include "numerics/LogisticSteps.h"
#include "numerics/RegressionSolution.h"
#include "windowkit/ReportTable.h"

#include <QString>

#include <optional>
#include <vector>

class Matrix;

namespace Logistic {

// What identifies a fit's data and terms, for the test against the fit before it: the
// response variable, its success level, the observations used and a key for each term.
struct FitKey {
    int Response = 0;
    int Success = 0;
    std::vector<int> Observations;
    std::vector<QString> Terms;
    friend bool operator==(const FitKey&, const FitKey&) = default;
};

struct PreviousFit {
    FitKey Key;
    double LogLikelihood = 0;
    int Rank = 0; // the terms it estimated
};

// Whether the earlier fit is a model nested in the current one on the same data: the same
// response, success level and observations, and a proper subset of the current terms.
bool Nested(const FitKey& earlier, const FitKey& current);

enum class Outcome { ConstantResponse, NoEstimates, Fitted, Stopped };

// A test statistic and its P-value.
struct Statistic {
    double Value = 0;
    double P = 1;
};

// One term's Wald test (k from 1): none for a term left out of the fit.
struct WaldTerm {
    double Estimate = 0;
    double StandardError = 0;
    double Z = 0;
    double P = 1;
};

// The fit in numbers, no text: what Format writes.
struct FitResult {
    Outcome Result = Outcome::NoEstimates;
    RegressionSolution Solution{0};
    // A row per term from index 0; empty for a term left out (aliased).
    std::vector<std::optional<WaldTerm>> Terms;
    double LogLikelihood = 0;
    int Rank = 0; // the terms estimated: all but those left out
    // The likelihood ratios from the constant model and from the previous one, and the score
    // test of the one term beside the constant, where each applies.
    std::optional<Statistic> FromConstant;
    std::optional<Statistic> FromPrevious;
    std::optional<Statistic> Score;
};

struct FitReport {
    Outcome Result = Outcome::NoEstimates;
    RegressionSolution Solution{0};
    ReportTable Wald;               // a row per term: name, estimate, SE, Wald z, P
    std::vector<QString> Estimates; // the estimate of each term as shown (empty for one left
                                    // out), from index 0
    QString Text;                   // the likelihood report, or the message
    double LogLikelihood = 0;
    int Rank = 0; // the terms estimated: all but those left out
};

// The log-likelihood at the estimates b (from index 1): for each observation only the term
// of its own outcome, ln p = -ln(1 + e^-eta) or ln(1 - p) = -ln(1 + e^eta), computed without
// overflow, so a fitted probability of 1 or 0 costs nothing rather than NaN.
// Each case counted as the control's Counts say (once without).
double LogLikelihood(const Matrix& X, const DoubleVector& b, const std::vector<double>& y,
                     const Numerics::LogisticControl& counts = {});

// Fits y (from index 1) on X (a row per term, term 1 the constant when constantFirst) and
// tests it. The likelihood ratio from the previous model is given only when previous is
// nested in key and estimated fewer terms. The control tells the fit's steps and stops it
// (LogisticSteps.h): a fit stopped gives Outcome::Stopped and nothing else. Each case counts
// as the control's Counts say, as glm's prior weights (a case counted 0 is left out before).
FitResult Compute(const Matrix& X, const std::vector<double>& y, bool constantFirst,
                  const std::optional<PreviousFit>& previous, const FitKey& key,
                  const Numerics::LogisticControl& control = {});

// The report of a fit: the Wald table, the estimates as shown and the likelihood text (or
// the message of a fit without estimates, which says when its last step had not converged);
// names holds each term's text from index 0.
FitReport Format(FitResult result, const std::vector<QString>& names);

// Compute, then Format.
FitReport Fit(const Matrix& X, const std::vector<double>& y, const std::vector<QString>& names, bool constantFirst,
              const std::optional<PreviousFit>& previous, const FitKey& key,
              const Numerics::LogisticControl& control = {});

} // namespace Logistic
