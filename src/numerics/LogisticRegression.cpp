#include "numerics/Fits.h"
#include "numerics/LogisticSteps.h"

#include "numerics/Arrays.h"
#include "numerics/Matrix.h"
#include "numerics/QRFactor.h"
#include "numerics/RegressionSolution.h"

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

enum class StepOutcome { Continue, Converged, Diverged };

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
        for (int i = 1; i <= x.Columns; ++i) {
            double eta = 0.0;
            for (int j = 1; j <= x.Rows; ++j) eta += b[At(j)] * x.Cell(j, i);
            const double p = 1 / (1 + std::exp(-eta));
            weight[At(i)] = p * (1 - p);
            const double s = sign[At(i)];
            // s (1 - 1 / (1 + exp(-s eta))) is y - p. Where it rounds to 0, the case is fitted
            // as well as a double tells, and its weight may have rounded to 0 with it (p = 1
            // beyond eta = 36.7): the working response is eta, not 0 / 0. A case as far on
            // the wrong side keeps its infinite working response, and the fit diverges.
            const double residual = s * (1 - 1 / (1 + std::exp(-s * eta)));
            working[At(i)] = residual == 0.0 ? eta : eta + residual / weight[At(i)];
        }
    }

    // The largest change of a linear predictor that the changes d (from index 1) make. A slope
    // over a predictor spread across 1e7 moves by less than 1e-6 while the fitted values still
    // move, so the fit counts as converged only when no linear predictor moves by 1e-6 either.
    double LargestPredictorChange(const std::vector<double>& d) const
    {
        double largest = 0.0;
        for (int i = 1; i <= x.Columns; ++i) {
            double change = 0.0;
            for (int j = 1; j <= x.Rows; ++j) change += d[At(j)] * x.Cell(j, i);
            largest = std::max(largest, std::abs(change));
        }
        return largest;
    }

    // X W X' at the current weights.
    Matrix CrossProduct() const
    {
        const int k = x.Rows;
        Matrix xwx(k, k);
        for (int j = 1; j <= k; ++j)
            for (int l = 1; l <= k; ++l)
                for (int i = 1; i <= x.Columns; ++i) xwx.Cell(j, l) += x.Cell(j, i) * weight[At(i)] * x.Cell(l, i);
        return xwx;
    }
};

// Under separation the steps shrink only once the separated cases' probabilities round to 0
// or 1, so a fit can stop on a small change with no maximum to stop at. Such cases carry no
// information; when the other cases alone leave a direction of the estimates undetermined
// (their information is singular where the whole information is not), the likelihood still
// rises along it. Far cases of outcomes that overlap can be as near-certain, but the other
// cases then determine every term, and the fit stands.
bool Separated(const Matrix& X, const WorkingResponse& response, const Numerics::QRFactor& information)
{
    std::vector<double> informative = response.weight;
    bool nearCertain = false;
    for (int i = 1; i <= X.Columns; ++i)
        if (informative[At(i)] < kNearCertain) {
            informative[At(i)] = 0.0;
            nearCertain = true;
        }
    return nearCertain && Numerics::QRFactor(X, &informative, kAliasTolerance).Rank() < information.Rank();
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

RegressionSolution LogisticRegression(const Matrix& X, const std::vector<double>& y)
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

    std::vector<double> change(At(k + 1), 0.0);
    double largest = 0.0;
    StepOutcome outcome = StepOutcome::Continue;
    // One factor for the whole fit, refactorised in its own room at every step's weights.
    std::optional<QRFactor> weighted;
    for (int step = 1; step <= kMaxNewtonSteps && outcome == StepOutcome::Continue; ++step) {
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
        weighted->Refactor(&response.weight);
        const QRFactor& information = *weighted;
        if (Separated(X, response, information)) {
            outcome = StepOutcome::Diverged;
        } else {
            fit.Covariance = information.UnscaledCovariance();
            fit.CovarianceFactor = information.InverseFactor();
            for (int j = 1; j <= k; ++j)
                if (fit.IsAliased(j)) b[At(j)] = std::numeric_limits<double>::quiet_NaN();
        }
    }
    if (outcome != StepOutcome::Converged) {
        fit.Diverged = true;
        fit.Covariance = response.CrossProduct();
    }
    return fit;
}

} // namespace Numerics
