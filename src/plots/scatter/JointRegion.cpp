/*
 * Fits the line, inverts its covariance and expands the ellipse into a quadratic in the slope v at
 * each intercept u. The intercept's extent is where that quadratic has real roots: the search
 * steps outward from the estimate until there are none, then halves the last step. The two roots
 * at evenly spaced u between the ends give the upper and lower boundary.
 */
#include "plots/scatter/JointRegion.h"

#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/Fits.h"
#include "numerics/Matrix.h"
#include "numerics/RegressionSolution.h"

#include <algorithm>
#include <cmath>

namespace ScatterCurves {

namespace {

using Arrays::At;

// Steps of one standard error outward before the search gives up; a true ellipse ends within
// sqrt(2 F) of them, about 20 at 1 residual degree of freedom.
constexpr int StepBound = 10000;
// Halvings of the bracket; from one standard error down to 0.001 takes far fewer.
constexpr int HalvingBound = 200;

// The boundary A u^2 + S u v + D v^2 + cu u + cv v + c0 = 0, solved for v at a fixed u. A negative
// discriminant means that u lies beyond the ellipse. With D positive, sign +1 gives the upper
// root; Slope needs a u that is not outside, or its square root is NaN.
struct Quadratic {
    double A, S, D, cu, cv, c0;
    bool Outside(double u) const
    {
        const double lin = cv + S * u;
        return lin * lin < 4 * D * (A * u * u + cu * u + c0);
    }
    double Slope(double u, double sign) const
    {
        const double lin = cv + S * u;
        const double delta = lin * lin - 4 * D * (A * u * u + cu * u + c0);
        return (-lin + sign * std::sqrt(delta)) / (2 * D);
    }
};

// The end of the extent on the side of direction (+1 or -1), within 0.001 inside; none when
// the bounds are hit.
std::optional<double> End(const Quadratic& q, double a, double e, double direction)
{
    double u = a + direction * e;
    int steps = 0;
    while (!q.Outside(u)) {
        if (++steps > StepBound) return std::nullopt;
        u += direction * e;
    }
    double outer = u, inner = u - direction * e;
    for (int k = 0; std::fabs(inner - outer) > 0.001; ++k) {
        if (k == HalvingBound) return std::nullopt;
        const double m = (inner + outer) / 2;
        (q.Outside(m) ? outer : inner) = m;
    }
    // The inner end is the one returned, since at the outer one Slope would take the root of a
    // negative number.
    return inner;
}

bool Finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

std::optional<JointRegion> JointConfidenceRegion(const std::vector<double>& x, const std::vector<double>& y,
                                                 const PairCounts& counts)
{
    const double n = Univariate::ObservationsOf(counts, UBound(x));
    if (n < 3) return std::nullopt;
    // With counts a single pair can stand for three or more observations; the range from element 2
    // is then empty, all_of holds and the pair is refused like any single x value.
    if (std::all_of(x.begin() + 2, x.end(), [&](double v) { return v == x[1]; })) return std::nullopt;
    const bool counted = counts.size() > 1;
    const RegressionSolution fit = Numerics::PolynomialRegression(1, x, y, counted ? &counts : nullptr);
    if (fit.Estimate.Number() < 2 || fit.StandardError.Number() < 1) return std::nullopt;
    JointRegion region;
    region.A = fit.Estimate.Element[1];
    region.B = fit.Estimate.Element[2];
    const double s = fit.ResidualError, e = fit.StandardError.Element[1];
    if (fit.IsAliased(1) || fit.IsAliased(2) || !Finite({region.A, region.B, s, e})) return std::nullopt;

    Matrix m = fit.Covariance.Copy();
    m.Invert();
    const double A = m.Cell(1, 1), D = m.Cell(2, 2), S = m.Cell(2, 1) + m.Cell(1, 2);
    const double F = Numerics::FInverse(0.05, 2, n - 2);
    const double K = 2 * F * s * s;
    const double a = region.A, b = region.B;
    // The coefficients come from multiplying out the form about (a, b) and moving K to the left.
    // With A = D = 1, S = 0, a = 2, b = 3, K = 4 they are cu = -4, cv = -6, c0 = 9: at u = 2 the
    // roots are 5 and 1, and the extent is 0 to 4.
    const Quadratic q{A, S, D, -2 * a * A - b * S, -2 * b * D - a * S, A * a * a + S * a * b + D * b * b - K};
    if (!Finite({A, S, D, K, q.cu, q.cv, q.c0})) return std::nullopt;

    if (e < 1e-7) {
        region.PointOnly = true;
        region.Xmin = a - 0.1, region.Xmax = a + 0.1, region.Ymin = b - 0.1, region.Ymax = b + 0.1;
        return region;
    }
    const auto left = End(q, a, e, -1), right = End(q, a, e, +1);
    if (!left || !right) return std::nullopt;
    region.L = *left;
    region.R = *right;
    const double width = region.R - region.L;
    auto vertex = [&](int i, double sign) {
        const double u = region.L + width * (i / 64.0);
        region.Vertices.push_back(u);
        region.Vertices.push_back(q.Slope(u, sign));
    };
    for (int i = 0; i <= 64; ++i) vertex(i, +1);
    // The way back starts at 63 because the right end is already a vertex, and runs to 0 so that
    // the outline returns to the left end.
    for (int i = 63; i >= 0; --i) vertex(i, -1);
    double vmax = region.Vertices[2], vmin = vmax;
    for (int k = 4; k <= UBound(region.Vertices); k += 2) {
        const double v = region.Vertices[At(k)];
        if (v > vmax) vmax = v;
        else if (v < vmin) vmin = v;
    }
    region.Xmin = region.L - 0.1 * width, region.Xmax = region.R + 0.1 * width;
    region.Ymin = vmin - 0.1 * (vmax - vmin), region.Ymax = vmax + 0.1 * (vmax - vmin);
    return region;
}

} // namespace ScatterCurves
