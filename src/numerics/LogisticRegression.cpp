#include "numerics/Fits.h"
#include "numerics/LogisticSteps.h"

#include "numerics/Arrays.h"
#include "numerics/Matrix.h"
#include "numerics/QRFactor.h"
#include "numerics/RegressionSolution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

// The fit ends when no estimate changes by this much of its size (of 1 for an estimate
// smaller than 1) and no linear predictor by this much. An absolute test on the estimates
// never ends on a predictor far from 0: at x + 2e7 the constant is near -6e6 and the rounding
// of nearly parallel columns moves it by 1e-3 at every step, while the fitted values stay.
constexpr double kConverged = 1e-6;
// glm's aliasing test, min(1e-7, epsilon / 1000) at its default epsilon: a predictor such as
// seconds since 1970 keeps only 1e-8 of its norm beside the constant, and is still estimated.
constexpr double kAliasTolerance = 1e-11;
constexpr double kGrowthFactor = 20;  // a largest change growing more than this diverges
// A case fitted with a probability this near 0 or 1 (its weight p (1 - p) below it) tells the
// fit nothing more: the estimates could move it further at no cost.
constexpr double kNearCertain = 1e-10;
// Typical data need about five steps and hard ones fifteen; separated data run on, or stop
// where rounding ends their steps (after about forty), so the fit ends here.
constexpr int kMaxNewtonSteps = 50;

using Arrays::At;

thread_local long long newtonSteps = 0;

enum class StepOutcome { Continue, Converged, Diverged, OutOfWork };

// Cases taken at a time for the linear predictors (Matrix::LeftMultiplyStretch): their sums
// stay in cache while each term's row of the design streams past once.
constexpr int kChunk = 1024;

// The weights w = p (1 - p) and working responses z of every observation at the estimates b
// (aliased terms held at 0). The arrays are made once per fit and refilled at every step.
struct WorkingResponse {
    const Matrix& x;
    std::vector<int> sign; // the response coded +1 (success) or -1 (failure)
    std::vector<double> weight, working;

    WorkingResponse(const Matrix& design, const std::vector<double>& y)
        : x(design), sign(At(design.Columns + 1), 0), weight(sign.size(), 0.0), working(sign.size(), 0.0)
    {
        for (int i = 1; i <= x.Columns; ++i) sign[At(i)] = y[At(i)] == 1.0 ? 1 : -1;
    }

    void Fill(const std::vector<double>& b)
    {
        double eta[kChunk];
        for (int first = 1; first <= x.Columns; first += kChunk) {
            const int count = std::min(kChunk, x.Columns - first + 1);
            x.LeftMultiplyStretch(b.data(), first, count, eta);
            for (int c = 0; c < count; ++c) {
                const int i = first + c;
                const double p = 1 / (1 + std::exp(-eta[c]));
                weight[At(i)] = p * (1 - p);
                const double s = sign[At(i)];
                // s (1 - 1 / (1 + exp(-s eta))) is y - p. Where it rounds to 0, the case is
                // fitted as well as a double tells, and its weight may have rounded to 0 with
                // it (p = 1 beyond eta = 36.7): the working response is eta, not 0 / 0. A case
                // as far on the wrong side keeps its infinite working response, and the fit
                // diverges.
                const double residual = s * (1 - 1 / (1 + std::exp(-s * eta[c])));
                working[At(i)] = residual == 0.0 ? eta[c] : eta[c] + residual / weight[At(i)];
            }
        }
    }

    // The largest change of a linear predictor that the changes d (from index 1) make. A slope
    // over a predictor spread across 1e7 moves by less than 1e-6 while the fitted values still
    // move, so the fit counts as converged only when no linear predictor moves by 1e-6 either.
    double LargestPredictorChange(const std::vector<double>& d) const
    {
        double largest = 0.0;
        double change[kChunk];
        for (int first = 1; first <= x.Columns; first += kChunk) {
            const int count = std::min(kChunk, x.Columns - first + 1);
            x.LeftMultiplyStretch(d.data(), first, count, change);
            for (int c = 0; c < count; ++c) largest = std::max(largest, std::abs(change[c]));
        }
        return largest;
    }
};

// Under separation the steps shrink only once the separated cases' probabilities round to 0
// or 1, so a fit can stop on a small change with no maximum to stop at. Such cases carry no
// information; when the other cases alone leave a direction of the estimates undetermined
// (their information is singular where the whole information is not), the likelihood still
// rises along it. Far cases of outcomes that overlap can be as near-certain, but the other
// cases then determine every term, and the fit stands.
// The weights of the informative cases, those of the near-certain ones 0; empty when no case
// is near-certain, and the fit stands without another factorisation.
std::vector<double> InformativeWeights(const WorkingResponse& response)
{
    std::vector<double> informative;
    for (int i = 1; i <= response.x.Columns; ++i)
        if (response.weight[At(i)] < kNearCertain) {
            if (informative.empty()) informative = response.weight;
            informative[At(i)] = 0.0;
        }
    return informative;
}

// A term whose values lie on one side of 0 and differ from 0 only on cases of one outcome
// (a level with no success, or none but successes) separates the outcomes: moving its
// estimate away from 0 raises the likelihood of those cases without end and changes no
// other case's, whatever the other terms, so no maximum exists. One pass over the design
// finds it before any step, where the steps would run on to the bound.
bool OneSidedTerm(const Matrix& X, const std::vector<int>& sign)
{
    for (int j = 1; j <= X.Rows; ++j) {
        const double* row = X.Cell.RowData(j);
        bool positive = false, negative = false, success = false, failure = false;
        for (int i = 1; i <= X.Columns && !(positive && negative) && !(success && failure); ++i) {
            const double x = row[At(i)];
            if (x == 0.0) continue;
            if (x > 0.0) positive = true;
            else if (x < 0.0) negative = true;
            else positive = negative = true; // not a number: no side
            (sign[At(i)] > 0 ? success : failure) = true;
        }
        if (positive != negative && success != failure) return true;
    }
    return false;
}

// A rare success (one case in 100,000) takes a Newton step per unit of its log odds from 0,
// a dozen passes over every case. Where the observed log odds lie this far from 0, and the
// design holds a constant term (a row of ones), the constant starts at them, the constant
// model's maximum; the other terms start at 0. Nearer one half, 0 is reached as quickly and
// the fit keeps its steps as they were.
constexpr double kFarLogOdds = 3;

void StartAtObservedRate(const Matrix& X, const std::vector<double>& y, std::vector<double>& b)
{
    const int n = X.Columns;
    double successes = 0;
    for (int i = 1; i <= n; ++i) successes += y[At(i)] == 1.0 ? 1 : 0;
    if (successes == 0 || successes == n) return;
    const double logOdds = std::log(successes / (n - successes));
    if (std::abs(logOdds) < kFarLogOdds) return;
    for (int j = 1; j <= X.Rows; ++j) {
        bool constant = true;
        for (int i = 1; i <= n && constant; ++i) constant = X.Cell(j, i) == 1.0;
        if (!constant) continue;
        b[At(j)] = logOdds;
        return;
    }
}

} // namespace

namespace Numerics {

long long LogisticNewtonSteps() { return newtonSteps; }

int LogisticFactorisationsAllowed(int cases, int terms, double workAllowed)
{
    const double work = std::max(cases, 1) * (static_cast<double>(terms) * terms + LogisticWorkPerCase);
    return static_cast<int>(std::min(workAllowed / work, 1e9));
}

RegressionSolution LogisticRegression(const Matrix& X, const std::vector<double>& y, double workAllowed)
{
    const int k = X.Rows;
    if (X.Columns < 0 || UBound(y) < X.Columns)
        throw std::out_of_range("LogisticRegression: fewer responses than observations");

    RegressionSolution fit(k);
    Redim(fit.Estimate.Element, k);
    Redim(fit.Aliased.Element, k);
    std::vector<double>& b = fit.Estimate.Element; // updated in place
    WorkingResponse response(X, y);
    StartAtObservedRate(X, y, b);

    // Every factorisation of the weighted design counts against the allowance before it is
    // made, the steps' and those that close a converged fit.
    const int allowed = LogisticFactorisationsAllowed(X.Columns, k, workAllowed);
    int factorisations = 0;
    std::vector<double> change(At(k + 1), 0.0);
    double largest = 0.0;
    StepOutcome outcome = OneSidedTerm(X, response.sign) ? StepOutcome::Diverged : StepOutcome::Continue;
    // One factor for the whole fit, refactorised in its own room at every step's weights.
    std::optional<QRFactor> weighted;
    for (int step = 1; step <= kMaxNewtonSteps && outcome == StepOutcome::Continue; ++step) {
        if (factorisations >= allowed) {
            outcome = StepOutcome::OutOfWork;
            break;
        }
        ++factorisations;
        ++newtonSteps;
        const double previous = largest;
        response.Fill(b);
        if (weighted) weighted->Refactor(&response.weight);
        else weighted.emplace(X, &response.weight, kAliasTolerance);
        const QRFactor& factor = *weighted;
        double rss = 0.0;
        const std::vector<double> solution = factor.Solve(response.working, rss);

        largest = 0.0;
        double relative = 0.0; // the largest change beside its estimate's size (at least 1)
        bool finite = true;
        for (int j = 1; j <= k; ++j) {
            fit.Aliased.Element[At(j)] = factor.Aliased(j);
            const double next = factor.Aliased(j) ? 0.0 : solution[At(j)];
            change[At(j)] = next - b[At(j)];
            b[At(j)] = next;
            if (std::abs(change[At(j)]) > largest) largest = std::abs(change[At(j)]);
            relative = std::max(relative, std::abs(change[At(j)]) / std::max(1.0, std::abs(next)));
            finite = finite && std::isfinite(next) && std::isfinite(change[At(j)]);
        }
        // A case fitted with a probability of exactly 0 or 1 on the wrong side makes the step
        // infinite or NaN; such estimates must never pass as converged.
        if (!finite)
            outcome = StepOutcome::Diverged;
        else if (relative < kConverged && response.LargestPredictorChange(change) < kConverged)
            outcome = StepOutcome::Converged;
        else if (previous > 0 && largest / previous > kGrowthFactor)
            outcome = StepOutcome::Diverged;
    }

    if (outcome == StepOutcome::Converged) {
        // The covariance at the estimates themselves: the factor of the last step holds the
        // weights of the iterate before it, up to 1e-6 away, which can move the standard
        // errors in their eighth figure.
        response.Fill(b);
        const std::vector<double> informative = InformativeWeights(response);
        if (factorisations + (informative.empty() ? 1 : 2) > allowed) {
            outcome = StepOutcome::OutOfWork;
        } else {
            weighted->Refactor(&response.weight);
            fit.Covariance = weighted->UnscaledCovariance();
            fit.CovarianceFactor = weighted->InverseFactor();
            const int rank = weighted->Rank();
            // The informative cases' factor in the same room, once the information's is read.
            if (!informative.empty()) {
                weighted->Refactor(&informative);
                if (weighted->Rank() < rank) outcome = StepOutcome::Diverged;
            }
        }
        if (outcome == StepOutcome::Converged)
            for (int j = 1; j <= k; ++j)
                if (fit.IsAliased(j)) b[At(j)] = std::numeric_limits<double>::quiet_NaN();
    }
    if (outcome != StepOutcome::Converged) {
        // A fit without a maximum passes on neither estimates nor a covariance.
        fit.Diverged = true;
        fit.OutOfWork = outcome == StepOutcome::OutOfWork;
        fit.Covariance = Matrix(k, k);
        fit.CovarianceFactor = Matrix(0, 0);
    }
    return fit;
}

} // namespace Numerics
