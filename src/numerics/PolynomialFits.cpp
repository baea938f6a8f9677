#include "numerics/Fits.h"

#include "numerics/Arrays.h"
#include "numerics/LogisticBlocks.h"
#include "numerics/Matrix.h"
#include "numerics/QRFactor.h"
#include "numerics/RegressionSolution.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using Arrays::At;

// The least-squares polynomial whose coefficient i belongs to x^(i - 1 + firstPower).
RegressionSolution FitPowers(int parameters, int firstPower, const std::vector<double>& x,
                             const std::vector<double>& y, const std::vector<double>* counts)
{
    const int n = UBound(x);
    if (UBound(y) < n) throw std::out_of_range("polynomial fit: fewer y than x values");
    // Design: one row per coefficient, one column per observation.
    Matrix design(parameters, n);
    for (int i = 1; i <= parameters; ++i)
        for (int j = 1; j <= n; ++j) design.Cell(i, j) = Numerics::Pow0(x[At(j)], i - 1 + firstPower);
    RegressionSolution fit = counts ? Numerics::CountedRegression(design, y, *counts) : Numerics::MultipleRegression(design, y);
    fit.Origin = firstPower == 1;
    return fit;
}

// The power of x that belongs to coefficient i of the fit.
double PowerOf(int i, const RegressionSolution& fit)
{
    return fit.Origin ? i : i - 1;
}

} // namespace

namespace Numerics {

namespace {

// The least-squares fit; the residual degrees of freedom count each weight as that many
// observations when weightsCount, else each positive weight as one (a zero weight removes
// its point).
RegressionSolution FitObservations(const Matrix& design, const std::vector<double>& y, const std::vector<double>* weights,
                                   bool weightsCount, bool parallel, const std::atomic<bool>* stop)
{
    const int p = design.Rows;
    // Many cases are factorised a block at a time, the blocks side by side (LogisticBlocks);
    // fewer than two blocks' worth, whole.
    LogisticBlocks blocks(design, LeastSquaresAliasTolerance, parallel, stop);
    if (!blocks.Factorise(weights, &y)) return RegressionSolution(p);
    const QRFactor& factor = blocks.Factor();
    RegressionSolution fit(p);
    double rss = 0.0;
    fit.Estimate.Element = blocks.Solve(rss);
    fit.Covariance = factor.UnscaledCovariance();
    fit.CovarianceFactor = factor.InverseFactor();
    Redim(fit.Aliased.Element, p);
    for (int i = 1; i <= p; ++i) fit.Aliased.Element[At(i)] = factor.Aliased(i);

    // The weights are read once the factorisation has found them as many as the cases.
    double observations = design.Columns;
    if (weights) {
        observations = 0;
        for (int j = 1; j <= design.Columns; ++j) {
            const double w = (*weights)[At(j)];
            observations += weightsCount ? w : (w > 0.0 ? 1 : 0);
        }
    }
    fit.DegreesOfFreedom = observations - factor.Rank();
    // Zero or negative degrees of freedom give the IEEE result (infinity or NaN), unreported.
    fit.ResidualError = std::sqrt(rss / fit.DegreesOfFreedom);
    Redim(fit.StandardError.Element, p);
    for (int i = 1; i <= p; ++i)
        fit.StandardError.Element[At(i)] = fit.IsAliased(i)
            ? std::numeric_limits<double>::quiet_NaN()
            : fit.ResidualError * std::sqrt(fit.Covariance.Cell(i, i));
    return fit;
}

} // namespace

RegressionSolution MultipleRegression(const Matrix& design, const std::vector<double>& y,
                                      const std::vector<double>* weights, bool parallel, const std::atomic<bool>* stop)
{
    return FitObservations(design, y, weights, false, parallel, stop);
}

RegressionSolution CountedRegression(const Matrix& design, const std::vector<double>& y, const std::vector<double>& counts,
                                     bool parallel, const std::atomic<bool>* stop)
{
    return FitObservations(design, y, &counts, true, parallel, stop);
}

RegressionSolution PolynomialRegression(int degree, const std::vector<double>& x, const std::vector<double>& y,
                                        const std::vector<double>* counts)
{
    return FitPowers(degree + 1, 0, x, y, counts);
}

RegressionSolution OriginRegression(int degree, const std::vector<double>& x, const std::vector<double>& y,
                                    const std::vector<double>* counts)
{
    return FitPowers(degree, 1, x, y, counts);
}

double Predicted(double x, const RegressionSolution& fit)
{
    double s = 0.0;
    for (int i = 1; i <= fit.Estimate.Number(); ++i)
        if (!fit.IsAliased(i)) s += fit.Estimate.Element[At(i)] * Pow0(x, PowerOf(i, fit));
    return s;
}

double PredictedError(double x, const RegressionSolution& fit)
{
    const Matrix& c = fit.Covariance;
    const int p = c.Columns;
    if (c.Rows < p) throw std::out_of_range("PredictedError: covariance is not square");
    std::vector<double> v(At(p < 0 ? 0 : p + 1), 0.0);
    for (int i = 1; i <= p; ++i) v[At(i)] = Pow0(x, PowerOf(i, fit));
    // Through the factor where the fit left it: the powers of an offset x cancel in v' C v.
    return fit.QuadraticForm(v);
}

double Pow0(double x, double power)
{
    return power == 0.0 ? 1.0 : std::pow(x, power);
}

} // namespace Numerics
