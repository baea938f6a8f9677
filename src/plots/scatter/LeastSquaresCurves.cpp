/*
 * Fits each model as a polynomial of degree 1 to 4, or a line through the origin, after taking
 * logarithms where the model needs them and scaling the abscissa. FitLeastSquares builds the LSFit
 * that the other functions read; they send x through the same logarithm and scaling, and take
 * exponentials of the result where ln y was fitted. Curve values, equations and bands are meant
 * for a fit marked Usable, and bands also need HasBand to hold.
 */
#include "plots/scatter/LeastSquaresCurves.h"

#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/Fits.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ScatterCurves {

namespace {

using Arrays::At;

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

int Degree(LSModel model)
{
    switch (model) {
    case LSModel::Quadratic: return 2;
    case LSModel::Cubic: return 3;
    case LSModel::Quartic: return 4;
    default: return 1;
    }
}

int Coefficients(LSModel model) { return model == LSModel::Origin ? 1 : Degree(model) + 1; }

// Takes its own copy, because sorting must not disturb the pairing of U with V in the caller.
int DistinctValues(std::vector<double> u)
{
    if (UBound(u) < 1) return 0;
    std::sort(u.begin() + 1, u.end());
    return static_cast<int>(std::unique(u.begin() + 1, u.end()) - (u.begin() + 1));
}

bool FiniteFit(const RegressionSolution& fit)
{
    const int p = fit.Estimate.Number();
    for (int k = 1; k <= p; ++k) {
        if (fit.IsAliased(k) || !std::isfinite(fit.Estimate.Element[At(k)])) return false;
        for (int j = 1; j <= p; ++j)
            if (!std::isfinite(fit.Covariance.Cell(k, j))) return false;
    }
    return p > 0;
}

// The standardised abscissa of x.
double ModelAbscissa(const LSFit& fit, double x)
{
    // The power model has no abscissa at x <= 0; the NaN carries through the arithmetic to the
    // curve and the band limits, so no separate flag is needed.
    const double u = fit.Model != LSModel::Power ? x : x > 0 ? std::log(x) : NotANumber;
    return (u - fit.Centre) / fit.Scale;
}

bool LogResponse(LSModel model) { return model == LSModel::Power || model == LSModel::Exponential; }

std::string Sig(double v) { return StringRoutines::SigFigs(v, 3); }

} // namespace

std::optional<LSModel> LSModelOf(FitCurve curve)
{
    switch (curve) {
    case FitCurve::LSLinear: return LSModel::Linear;
    case FitCurve::LSQuadratic: return LSModel::Quadratic;
    case FitCurve::LSCubic: return LSModel::Cubic;
    case FitCurve::LSQuartic: return LSModel::Quartic;
    case FitCurve::LSOrigin: return LSModel::Origin;
    case FitCurve::LSPower: return LSModel::Power;
    case FitCurve::LSExponential: return LSModel::Exponential;
    default: return std::nullopt;
    }
}

LSFit FitLeastSquares(LSModel model, const std::vector<double>& x, const std::vector<double>& y,
                      const PairCounts& counts)
{
    LSFit result;
    result.Model = model;
    const bool counted = counts.size() > 1;
    const int n = UBound(x);
    for (int i = 1; i <= n; ++i) {
        const double xi = x[At(i)], yi = y[At(i)];
        const bool kept = model == LSModel::Power ? xi > 0 && yi > 0 : model == LSModel::Exponential ? yi > 0 : true;
        if (!kept) continue;
        Append(result.U, model == LSModel::Power ? std::log(xi) : xi);
        Append(result.V, LogResponse(model) ? std::log(yi) : yi);
        if (counted) result.W.push_back(Univariate::CountOf(counts, i));
    }
    const int p = Coefficients(model);
    int distinct = DistinctValues(result.U);
    // Abscissae that are all 0 say nothing about a slope through the origin. One distinct value
    // would satisfy p = 1, so it is counted as none, which also keeps Scale from becoming 0 in the
    // division below.
    if (model == LSModel::Origin && distinct == 1 && result.U[1] == 0.0) distinct = 0;
    if (Univariate::ObservationsOf(result.W, UBound(result.U)) < p || distinct < p) return result;
    const auto [low, high] = std::minmax_element(result.U.begin() + 1, result.U.end());
    if (model == LSModel::Origin) {
        result.Scale = std::max(std::fabs(*low), std::fabs(*high));
    } else {
        // Each end is halved before the two are combined, so that very large values do not
        // overflow. For 29000 to 31000 the centre is 30000 and the scale 1000, which puts the ends
        // at -1 and 1.
        result.Centre = *low / 2 + *high / 2;
        result.Scale = *high / 2 - *low / 2;
    }
    std::vector<double> t{0.0};
    for (int i = 1; i <= UBound(result.U); ++i) t.push_back((result.U[At(i)] - result.Centre) / result.Scale);
    const std::vector<double>* weights = counted ? &result.W : nullptr;
    result.Fit = model == LSModel::Origin ? Numerics::OriginRegression(1, t, result.V, weights)
                                          : Numerics::PolynomialRegression(Degree(model), t, result.V, weights);
    result.Usable = FiniteFit(result.Fit) && std::isfinite(result.Scale) && result.Scale > 0;
    return result;
}

double CurveValue(const LSFit& fit, double x)
{
    const double m = Numerics::Predicted(ModelAbscissa(fit, x), fit.Fit);
    return LogResponse(fit.Model) ? std::exp(m) : m;
}

Line LineCoefficients(const LSFit& fit)
{
    const std::vector<double>& b = fit.Fit.Estimate.Element;
    if (fit.Model == LSModel::Origin) return {0.0, b[1] / fit.Scale};
    const double slope = b[2] / fit.Scale;
    // Undoes the scaling: b1 + b2 (u - Centre) / Scale has slope b2 / Scale and constant b1 -
    // slope Centre. With b1 = 10, b2 = 4, centre 30000 and scale 1000 the slope is 0.004 and the
    // constant 10 - 120 = -110.
    return {b[1] - slope * fit.Centre, slope};
}

std::string Equation(const LSFit& fit, const std::string& label)
{
    const Line line = LineCoefficients(fit);
    switch (fit.Model) {
    case LSModel::Power: return Sig(std::exp(line.Constant)) + " " + label + "^(" + Sig(line.Slope) + ")";
    case LSModel::Exponential: return Sig(std::exp(line.Constant)) + " e^(" + Sig(line.Slope) + " " + label + ")";
    case LSModel::Linear:
        if (line.Slope == 0.0) return Sig(line.Constant);
        return Sig(line.Constant) + StringRoutines::SigFigsPM(line.Slope, 3) + " " + label;
    case LSModel::Origin: return Sig(line.Slope) + " " + label;
    default: return {};
    }
}

bool HasBand(const LSFit& fit)
{
    // A line through just two observations leaves 0 residual degrees of freedom, so it can have a
    // curve and an equation but no band.
    return fit.Usable && fit.Fit.DegreesOfFreedom >= 1 && std::isfinite(fit.Fit.ResidualError);
}

Limits BandLimits(const LSFit& fit, Band band, double alpha, double x)
{
    const double u = ModelAbscissa(fit, x);
    const double t = Numerics::StudentsInverse(alpha / 2, fit.Fit.DegreesOfFreedom);
    const double m = Numerics::Predicted(u, fit.Fit);
    const double v = Numerics::PredictedError(u, fit.Fit);
    // A prediction limit adds 1 to the fitted mean's unscaled variance v, for the scatter of a
    // single new observation about the curve.
    const double h = t * fit.Fit.ResidualError * std::sqrt(band == Band::Prediction ? 1 + v : v);
    // The limits are formed on the log scale and only then transformed, so they are not symmetric
    // about the curve: m = 0 and h = 1 give 0.368 and 2.718 about 1.
    if (LogResponse(fit.Model)) return {std::exp(m - h), std::exp(m + h)};
    return {m - h, m + h};
}

} // namespace ScatterCurves
