#pragma once
// The seven least-squares curves of the bivariate plots (linear ... exponential): the
// fit of one colour group, its equation text, the curve and the pointwise confidence and
// prediction limits, on the plot's y scale. No window is needed. With counts each pair weighs
// as its count of alike observations (the weighted fit, Numerics::CountedRegression): the
// fit, its equation and its bands are those of the pairs repeated their counts times.
#include "numerics/RegressionSolution.h"
#include "plots/scatter/FitCurve.h"
#include "plots/scatter/PairCounts.h"

#include <optional>
#include <string>
#include <vector>

namespace ScatterCurves {

enum class LSModel { Linear, Quadratic, Cubic, Quartic, Origin, Power, Exponential };

// The model of a least-squares curve; none for the other curves.
std::optional<LSModel> LSModelOf(FitCurve curve);

struct LSFit {
    LSModel Model = LSModel::Linear;
    // The fit in the standardised abscissa t = (u - Centre) / Scale, which spans -1 .. 1: raw
    // powers of x near 30000 (or of ln x over a narrow range) make the unscaled covariance a
    // matrix whose quadratic forms cancel away every digit of a band's width. The model and its
    // fitted values are the same in either abscissa. Through the origin only the scale applies.
    RegressionSolution Fit{2};
    double Centre = 0, Scale = 1;
    // The pairs the model was fitted to, on the model's own scale: (ln x, ln y) for power,
    // (x, ln y) for exponential, the pairs themselves otherwise; from index 1.
    std::vector<double> U{0.0}, V{0.0};
    // The count of each of them (element 0 alone while each counts once).
    PairCounts W{0.0};
    // False when the group has fewer observations or distinct abscissae than the model has
    // coefficients, or the fit is not finite: no curve, equation or band then.
    bool Usable = false;
};

// Fits the model to the pairs x(i), y(i), i = 1 .. upper bound of x, pair i counted counts(i)
// times (once each without counts).
LSFit FitLeastSquares(LSModel model, const std::vector<double>& x, const std::vector<double>& y,
                      const PairCounts& counts = {});

// The curve at x on the plot's scale; not finite where the model has no value (the power
// curve at x <= 0).
double CurveValue(const LSFit& fit, double x);

// The coefficients of the straight-line models in the model's own abscissa u: the constant
// (none through the origin, 0) and the coefficient of u.
struct Line {
    double Constant, Slope;
};
Line LineCoefficients(const LSFit& fit);

// The equation for the axis label, three significant figures; empty for the quadratic, cubic
// and quartic, which write none.
std::string Equation(const LSFit& fit, const std::string& label);

enum class Band { Confidence, Prediction };

// Whether the fit has the residual degree of freedom that a band needs.
bool HasBand(const LSFit& fit);

// The band's lower and upper limits at x for the two-sided level 1 - alpha, back-transformed
// for the power and exponential curves; not finite where the model has no value.
struct Limits {
    double Lower, Upper;
};
Limits BandLimits(const LSFit& fit, Band band, double alpha, double x);

} // namespace ScatterCurves
