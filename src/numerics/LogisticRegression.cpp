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

// The weighted least-squares system of one Newton step at the estimates b: X W X' (into xwx)
// and X W z (into rhs), with the weights w = p (1 - p) and working responses z of every
// observation. The working arrays are made once per fit and refilled at every step.
struct NewtonSystem {
    const Matrix& x;
    Matrix transpose;            // n x k, built once
    std::vector<int> sign;       // the response coded +1 (success) or -1 (failure)
    std::vector<double> weight, working;
    Matrix weighted;             // X with column i multiplied by w(i)

    NewtonSystem(const Matrix& design, const std::vector<double>& y)
        : x(design), transpose(design.Columns, design.Rows), sign(At(design.Columns + 1), 0),
          weight(sign.size(), 0.0), working(sign.size(), 0.0), weighted(design.Rows, design.Columns)
    {
        for (int i = 1; i <= x.Columns; ++i) {
            sign[At(i)] = y[At(i)] == 1.0 ? 1 : -1;
            for (int j = 1; j <= x.Rows; ++j) transpose.Cell(i, j) = x.Cell(j, i);
        }
    }

    void Fill(const std::vector<double>& b, Matrix& xwx, DoubleVector& rhs)
    {
        const int k = x.Rows, n = x.Columns;
        for (int i = 1; i <= n; ++i) {
            double eta = 0.0;
            for (int j = 1; j <= k; ++j) eta += b[At(j)] * x.Cell(j, i);
            const double denominator = 1 + std::exp(-eta);
            const double p = 1 / denominator;
            weight[At(i)] = p * (1 - p);
            const double s = sign[At(i)];
            // s (1 - 1 / (1 + exp(-s eta))) is y - p.
            working[At(i)] = eta + s * (1 - 1 / (1 + std::exp(-s * eta))) / weight[At(i)];
        }
        for (int j = 1; j <= k; ++j)
            for (int i = 1; i <= n; ++i) weighted.Cell(j, i) = x.Cell(j, i) * weight[At(i)];
        for (int j = 1; j <= k; ++j)
            for (int l = 1; l <= k; ++l) {
                xwx.Cell(j, l) = 0.0;
                for (int i = 1; i <= n; ++i) xwx.Cell(j, l) += weighted.Cell(j, i) * transpose.Cell(i, l);
            }
        for (int j = 1; j <= k; ++j) {
            double& v = rhs.Element[At(j)];
            v = 0.0;
            for (int i = 1; i <= n; ++i) v += weighted.Cell(j, i) * working[At(i)];
        }
    }
};

} // namespace

namespace Numerics {

RegressionSolution LogisticRegression(const Matrix& X, const std::vector<double>& y)
{
    const int k = X.Rows;
    if (X.Columns < 0 || UBound(y) < X.Columns)
        throw std::out_of_range("LogisticRegression: fewer responses than observations");

    RegressionSolution fit(k);
    Redim(fit.Estimate.Element, k);
    std::vector<double>& b = fit.Estimate.Element; // starts at 0, updated in place
    Matrix& xwx = fit.Covariance;
    NewtonSystem system(X, y);
    DoubleVector rhs;
    Redim(rhs.Element, k);

    double largest = 0.0;
    StepOutcome outcome = StepOutcome::Continue;
    for (int step = 1; step <= kMaxNewtonSteps && outcome == StepOutcome::Continue; ++step) {
        const double previous = largest;
        system.Fill(b, xwx, rhs);
        const DoubleVector solution = SolveNormalEquations(xwx, rhs).value();

        largest = 0.0;
        bool finite = true;
        for (int j = 1; j <= k; ++j) {
            const double change = solution.Element[At(j)] - b[At(j)];
            b[At(j)] = solution.Element[At(j)];
            if (std::abs(change) > largest) largest = std::abs(change);
            finite = finite && std::isfinite(b[At(j)]) && std::isfinite(change);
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
