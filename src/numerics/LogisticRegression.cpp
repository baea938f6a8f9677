#include "numerics/Fits.h"
#include "numerics/LogisticSteps.h"

#include "numerics/Arrays.h"
#include "numerics/LogisticBlocks.h"
#include "numerics/Matrix.h"
#include "numerics/QRFactor.h"
#include "numerics/RegressionSolution.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <utility>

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
// A step that raises the deviance by more than this share of it (of 1 below 1) went past the
// maximum: it is halved, at most kHalvings times, until the deviance falls. A Newton step of
// the logistic likelihood does so only from far away: a first step from the observed rates
// can land where a case is fitted within 1e-30 of its wrong outcome, and the step from there
// loses its digits. Steps that lower the deviance are taken whole, so every other fit follows
// the same path to the last bit.
constexpr double kRise = 1e-9;
constexpr int kHalvings = 30;

using Arrays::At;

thread_local long long newtonSteps = 0;

enum class StepOutcome { Continue, Converged, Diverged, StepLimit, Stopped };

// Cases taken at a time for the linear predictors (Matrix::LeftMultiplyStretch): their sums
// stay in cache while each term's row of the design streams past once.
constexpr int kChunk = 1024;

// The weights w = p (1 - p) and working responses z of every observation at the estimates b
// (aliased terms held at 0). The arrays are made once per fit and refilled at every step, a
// block of cases at a time (LogisticBlocks), each case on its own.
struct WorkingResponse {
    const Matrix& x;
    const Numerics::LogisticBlocks& blocks;
    std::vector<int> sign; // the response coded +1 (success) or -1 (failure)
    // Each case's count (empty: each counts once); the weight of a case is its count times
    // p (1 - p), and its deviance its count times its own.
    std::vector<double> caseCount;
    std::vector<double> weight, working;
    std::vector<double> blockSums; // one per block, added in block order

    WorkingResponse(const Matrix& design, const std::vector<double>& y, const Numerics::LogisticBlocks& partition,
                    const std::vector<double>* counts)
        : x(design), blocks(partition), sign(At(design.Columns + 1), 0), weight(sign.size(), 0.0),
          working(sign.size(), 0.0), blockSums(At(partition.Blocks()), 0.0)
    {
        for (int i = 1; i <= x.Columns; ++i) sign[At(i)] = y[At(i)] == 1.0 ? 1 : -1;
        if (counts) caseCount.assign(counts->begin(), counts->begin() + static_cast<std::ptrdiff_t>(sign.size()));
    }
    double CountOf(int i) const { return caseCount.empty() ? 1.0 : caseCount[At(i)]; }

    // Whether the changes d (from index 1) move no case's linear predictor away from its own
    // outcome by more than a millionth of the largest move: the likelihood then rises along d
    // without end, as it does along a direction that separates the outcomes.
    bool TowardsOwnOutcomes(const std::vector<double>& d) const
    {
        std::vector<double> towards(At(x.Columns + 1), 0.0);
        double largest = 0.0;
        for (int i = 1; i <= x.Columns; ++i) {
            double move = 0.0;
            for (int j = 1; j <= x.Rows; ++j) move += x.Cell(j, i) * d[At(j)];
            towards[At(i)] = sign[At(i)] * move;
            largest = std::max(largest, std::abs(move));
        }
        if (!(largest > 0)) return false;
        return std::all_of(towards.begin() + 1, towards.end(), [&](double t) { return t >= -1e-6 * largest; });
    }

    // Fills the weights and working responses at b; returns the deviance there, -2 ln L.
    double Fill(const std::vector<double>& b)
    {
        blocks.ForEachBlock([&](int block, int firstCase, int lastCase) {
            double eta[kChunk];
            double loss = 0.0;
            for (int first = firstCase; first <= lastCase; first += kChunk) {
                const int count = std::min(kChunk, lastCase - first + 1);
                x.LeftMultiplyStretch(b.data(), first, count, eta);
                for (int c = 0; c < count; ++c) {
                    const int i = first + c;
                    const double p = 1 / (1 + std::exp(-eta[c]));
                    const double spread = p * (1 - p);
                    weight[At(i)] = caseCount.empty() ? spread : caseCount[At(i)] * spread;
                    const double s = sign[At(i)];
                    // s (1 - 1 / (1 + exp(-s eta))) is y - p. Where it rounds to 0, the case is
                    // fitted as well as a double tells, and its weight may have rounded to 0 with
                    // it (p = 1 beyond eta = 36.7): the working response is eta, not 0 / 0. A case
                    // as far on the wrong side keeps its infinite working response, and the fit
                    // diverges.
                    const double against = std::exp(-s * eta[c]);
                    const double residual = s * (1 - 1 / (1 + against));
                    working[At(i)] = residual == 0.0 ? eta[c] : eta[c] + residual / spread;
                    // -ln of the case's own probability, ln(1 + e^(-s eta)), past overflow too.
                    const double own = std::isinf(against) ? -s * eta[c] : std::log1p(against);
                    loss += caseCount.empty() ? own : caseCount[At(i)] * own;
                }
            }
            blockSums[At(block)] = loss;
        });
        return 2 * std::accumulate(blockSums.begin(), blockSums.end(), 0.0);
    }

    // The largest change of a linear predictor that the changes d (from index 1) make. A slope
    // over a predictor spread across 1e7 moves by less than 1e-6 while the fitted values still
    // move, so the fit counts as converged only when no linear predictor moves by 1e-6 either.
    double LargestPredictorChange(const std::vector<double>& d)
    {
        blocks.ForEachBlock([&](int block, int firstCase, int lastCase) {
            double largest = 0.0;
            double change[kChunk];
            for (int first = firstCase; first <= lastCase; first += kChunk) {
                const int count = std::min(kChunk, lastCase - first + 1);
                x.LeftMultiplyStretch(d.data(), first, count, change);
                for (int c = 0; c < count; ++c) largest = std::max(largest, std::abs(change[c]));
            }
            blockSums[At(block)] = largest;
        });
        return *std::max_element(blockSums.begin(), blockSums.end());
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
        if (response.weight[At(i)] < kNearCertain * response.CountOf(i)) {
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

void StartAtObservedRate(const Matrix& X, const std::vector<double>& y, const WorkingResponse& response, std::vector<double>& b)
{
    const int n = X.Columns;
    double successes = 0, cases = 0;
    for (int i = 1; i <= n; ++i) {
        successes += y[At(i)] == 1.0 ? response.CountOf(i) : 0;
        cases += response.CountOf(i);
    }
    if (successes == 0 || successes == cases) return;
    const double logOdds = std::log(successes / (cases - successes));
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

RegressionSolution LogisticRegression(const Matrix& X, const std::vector<double>& y, const LogisticControl& control)
{
    const int k = X.Rows;
    if (X.Columns < 0 || UBound(y) < X.Columns)
        throw std::out_of_range("LogisticRegression: fewer responses than observations");

    RegressionSolution fit(k);
    Redim(fit.Estimate.Element, k);
    Redim(fit.Aliased.Element, k);
    std::vector<double>& b = fit.Estimate.Element; // updated in place
    // One factor for the whole fit, refactorised in its own room at every step's weights.
    LogisticBlocks weighted(X, kAliasTolerance, control.Parallel, control.Stop);
    if (control.Counts && UBound(*control.Counts) < X.Columns)
        throw std::out_of_range("LogisticRegression: fewer counts than observations");
    WorkingResponse response(X, y, weighted, control.Counts);
    StartAtObservedRate(X, y, response, b);

    std::vector<double> change(At(k + 1), 0.0);
    double largest = 0.0;
    // The weights and working responses are those at b already, and its deviance is known.
    bool filled = false;
    double deviance = 0.0;
    StepOutcome outcome = OneSidedTerm(X, response.sign) ? StepOutcome::Diverged : StepOutcome::Continue;
    for (int step = 1; outcome == StepOutcome::Continue; ++step) {
        if (step > LogisticStepLimit) {
            outcome = StepOutcome::StepLimit;
            break;
        }
        ++newtonSteps;
        const double previous = largest;
        if (!std::exchange(filled, false)) deviance = response.Fill(b);
        if (control.Progress) control.Progress(step, deviance);
        if (!weighted.Refactor(response.weight, &response.working) || control.Stopped()) {
            outcome = StepOutcome::Stopped;
            break;
        }
        const QRFactor& factor = weighted.Factor();
        double rss = 0.0;
        const std::vector<double> solution = weighted.Solve(rss);

        bool finite = true;
        for (int j = 1; j <= k; ++j) {
            fit.Aliased.Element[At(j)] = factor.Aliased(j);
            const double next = factor.Aliased(j) ? 0.0 : solution[At(j)];
            change[At(j)] = next - b[At(j)];
            b[At(j)] = next;
            finite = finite && std::isfinite(next) && std::isfinite(change[At(j)]);
        }
        bool halved = false;
        if (finite) {
            double now = response.Fill(b);
            filled = true;
            for (int halving = 1; halving <= kHalvings && std::isfinite(now) && now > deviance + kRise * std::max(1.0, deviance);
                 ++halving) {
                for (int j = 1; j <= k; ++j) {
                    change[At(j)] /= 2;
                    b[At(j)] -= change[At(j)];
                }
                now = response.Fill(b);
                halved = true;
            }
            deviance = now;
        }
        largest = 0.0;
        double relative = 0.0; // the largest change beside its estimate's size (at least 1)
        for (int j = 1; j <= k; ++j) {
            largest = std::max(largest, std::abs(change[At(j)]));
            relative = std::max(relative, std::abs(change[At(j)]) / std::max(1.0, std::abs(b[At(j)])));
        }
        // A case fitted with a probability of exactly 0 or 1 on the wrong side makes the step
        // infinite or NaN; such estimates must never pass as converged. A halved step is no
        // sign of convergence: the full step was not taken.
        if (!finite)
            outcome = StepOutcome::Diverged;
        else if (halved)
            continue;
        else if (relative < kConverged && response.LargestPredictorChange(change) < kConverged)
            outcome = StepOutcome::Converged;
        else if (previous > 0 && largest / previous > kGrowthFactor)
            outcome = StepOutcome::Diverged;
    }

    // Out of steps on separated cases, where no maximum exists: the steps run off towards the
    // separation, each moving every case towards its own outcome, or some cases are already
    // fitted as near-certain. Which bound ends such steps first (a growth past kGrowthFactor,
    // the step limit, a cycle between two iterates) is rounding's choice, and differs between
    // a table given with counts and the same table with each row repeated: both say that the
    // fit has no estimates, as a fit that diverges does.
    // The weights and working responses at the last estimates are there already when the
    // last step ended with its own pass (filled); else they are filled now.
    if (outcome == StepOutcome::StepLimit) {
        if (!std::exchange(filled, true)) response.Fill(b);
        if (!InformativeWeights(response).empty() || response.TowardsOwnOutcomes(change))
            outcome = StepOutcome::Diverged;
    }
    // A stop heard within a pass leaves its sums part made: whatever they decided is void.
    if (control.Stopped()) outcome = StepOutcome::Stopped;
    if (outcome == StepOutcome::Converged) {
        // The covariance at the estimates themselves: the factor of the last step holds the
        // weights of the iterate before it, up to 1e-6 away, which can move the standard
        // errors in their eighth figure.
        if (!std::exchange(filled, true)) response.Fill(b);
        const std::vector<double> informative = InformativeWeights(response);
        if (!weighted.Refactor(response.weight, nullptr)) {
            outcome = StepOutcome::Stopped;
        } else {
            fit.Covariance = weighted.Factor().UnscaledCovariance();
            fit.CovarianceFactor = weighted.Factor().InverseFactor();
            const int rank = weighted.Factor().Rank();
            // The informative cases' factor in the same room, once the information's is read.
            if (!informative.empty()) {
                if (!weighted.Refactor(informative, nullptr)) outcome = StepOutcome::Stopped;
                else if (weighted.Factor().Rank() < rank) outcome = StepOutcome::Diverged;
            }
        }
        if (control.Stopped()) outcome = StepOutcome::Stopped;
        if (outcome == StepOutcome::Converged)
            for (int j = 1; j <= k; ++j)
                if (fit.IsAliased(j)) b[At(j)] = std::numeric_limits<double>::quiet_NaN();
    }
    if (outcome != StepOutcome::Converged) {
        // A fit without a maximum passes on neither estimates nor a covariance.
        fit.Diverged = true;
        fit.StepLimit = outcome == StepOutcome::StepLimit;
        fit.Stopped = outcome == StepOutcome::Stopped;
        fit.Covariance = Matrix(k, k);
        fit.CovarianceFactor = Matrix(0, 0);
    }
    return fit;
}

} // namespace Numerics
