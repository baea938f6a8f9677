#include "numerics/Fits.h"

#include "numerics/Arrays.h"
#include "numerics/Matrix.h"
#include "numerics/RegressionSolution.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr double kConverged = 1e-6;   // the largest change below this ends the fit
constexpr double kGrowthFactor = 20;  // a largest change growing more than this diverges
// Typical data need about five steps; separated data never converge, so the fit ends here.
constexpr int kMaxNewtonSteps = 50;

std::size_t At(int i)
{
    return static_cast<std::size_t>(i);
}

enum class StepOutcome { Continue, Converged, Diverged };

} // namespace

namespace Numerics {

RegressionSolution LogisticRegression(const Matrix& X, const std::vector<double>& y)
{
    const int k = X.Rows;
    const int n = X.Columns;
    if (UBound(y) < n) throw std::out_of_range("LogisticRegression: fewer responses than observations");

    RegressionSolution fit(k);
    Redim(fit.Estimate.Element, k);
    std::vector<double>& b = fit.Estimate.Element;
    Matrix& xwx = fit.Covariance;

    // The response coded +1 for a success and -1 for a failure.
    std::vector<int> sign(At(n < 0 ? 0 : n + 1), 0);
    for (int i = 1; i <= n; ++i) sign[At(i)] = y[At(i)] == 1.0 ? 1 : -1;
    Matrix transpose(n, k);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= k; ++j) transpose.Cell(i, j) = X.Cell(j, i);
    std::vector<double> weight(sign.size(), 0.0), working(sign.size(), 0.0);
    Matrix weighted(k, n);
    DoubleVector rhs;
    Redim(rhs.Element, k);
    std::vector<double> change(b.size(), 0.0);

    double largest = 0.0;
    StepOutcome outcome = StepOutcome::Continue;
    for (int step = 1; step <= kMaxNewtonSteps && outcome == StepOutcome::Continue; ++step) {
        const double previous = largest;
        for (int i = 1; i <= n; ++i) {
            double eta = 0.0;
            for (int j = 1; j <= k; ++j) eta += b[At(j)] * X.Cell(j, i);
            const double denominator = 1 + std::exp(-eta);
            const double p = 1 / denominator;
            weight[At(i)] = p * (1 - p);
            const double s = sign[At(i)];
            // s (1 - 1 / (1 + exp(-s eta))) is y - p.
            working[At(i)] = eta + s * (1 - 1 / (1 + std::exp(-s * eta))) / weight[At(i)];
        }
        for (int j = 1; j <= k; ++j)
            for (int i = 1; i <= n; ++i) weighted.Cell(j, i) = X.Cell(j, i) * weight[At(i)];
        for (int j = 1; j <= k; ++j)
            for (int l = 1; l <= k; ++l) {
                xwx.Cell(j, l) = 0.0;
                for (int i = 1; i <= n; ++i) xwx.Cell(j, l) += weighted.Cell(j, i) * transpose.Cell(i, l);
            }
        for (int j = 1; j <= k; ++j) {
            double& v = rhs.Element[At(j)];
            v = 0.0;
            for (int i = 1; i <= n; ++i) v += weighted.Cell(j, i) * working[At(i)];
            change[At(j)] = b[At(j)];
        }
        const DoubleVector solution = SolveNormalEquations(xwx, rhs).value();

        largest = 0.0;
        bool finite = true;
        for (int j = 1; j <= k; ++j) {
            b[At(j)] = solution.Element[At(j)];
            change[At(j)] = b[At(j)] - change[At(j)];
            if (std::abs(change[At(j)]) > largest) largest = std::abs(change[At(j)]);
            finite = finite && std::isfinite(b[At(j)]) && std::isfinite(change[At(j)]);
        }
        // A fitted probability of exactly 0 or 1 (separated data) makes a weight 0 and the
        // step NaN; such estimates must never pass as converged.
        if (!finite)
            outcome = StepOutcome::Diverged;
        else if (largest < kConverged)
            outcome = StepOutcome::Converged;
        else if (previous > 0 && largest / previous > kGrowthFactor)
            outcome = StepOutcome::Diverged;
    }

    if (outcome == StepOutcome::Converged)
        InvertNormalMatrix(xwx);
    else
        fit.Diverged = true;
    return fit;
}

} // namespace Numerics
