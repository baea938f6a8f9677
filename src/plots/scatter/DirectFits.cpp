#include "plots/scatter/DirectFits.h"

#include "numerics/Arrays.h"
#include "numerics/Fits.h"
#include "numerics/RegressionSolution.h"

#include <algorithm>
#include <cmath>

namespace ScatterCurves {

namespace {

using Arrays::At;

constexpr double Tolerance = 0.00001;

// The least-squares line's coefficient k (1 intercept, 2 slope), 0 where the line has none.
double LineCoefficient(const RegressionSolution& line, int k)
{
    if (line.Estimate.Number() < k) return 0;
    const double v = line.Estimate.Element[At(k)];
    return std::isfinite(v) ? v : 0;
}

} // namespace

namespace {

// Newton steps on the exponent over the pairs j = 1, 1 + stride, ... with x > 0, from b; a
// step below Tolerance within 201 passes converges.
DirectFit PowerSteps(const std::vector<double>& x, const std::vector<double>& y, const PairCounts& counts,
                     const std::vector<double>& logs, int stride, double b)
{
    const int n = UBound(x);
    int passes = 0;
    double s0 = 0, t0 = 0;
    for (;;) {
        s0 = 0, t0 = 0;
        double s1 = 0, t1 = 0, ds0 = 0, ds1 = 0, dt0 = 0, dt1 = 0;
        for (int j = 1; j <= n; j += stride) {
            const double xj = x[At(j)];
            if (!(xj > 0)) continue;
            // w times each term: w is 1 without counts, which leaves every term as it was.
            const double yj = y[At(j)], l = logs[At(j)], p = std::pow(xj, b), w = Univariate::CountOf(counts, j);
            s0 += w * (p * p);
            s1 += w * (p * p / xj);
            t0 += w * (yj * p);
            t1 += w * (yj * p / xj);
            ds0 += w * (2 * p * p * l);
            ds1 += w * (2 * p * p * l / xj);
            dt0 += w * (yj * p * l);
            dt1 += w * (yj * p * l / xj);
        }
        const double f = t1 * s0 - t0 * s1;
        const double df = t1 * ds0 + dt1 * s0 - s1 * dt0 - ds1 * t0;
        // At an exact root (all y zero, say) the step is 0, not 0/0; without a pair with x > 0
        // there is no root, and the steps stay 0/0 until the pass limit.
        const double next = f == 0 && s0 > 0 ? b : b - f / df;
        ++passes;
        if (std::fabs(b - next) < Tolerance || passes > 200) break;
        b = next;
    }
    if (passes > 200) return {.Passes = passes};
    return {t0 / s0, b, true, passes};
}

} // namespace

DirectFit DirectVariation(const std::vector<double>& x, const std::vector<double>& y, const PairCounts& counts)
{
    const int n = UBound(x);
    std::vector<double> logs(x.size(), 0.0);
    for (int j = 1; j <= n; ++j)
        if (x[At(j)] > 0) logs[At(j)] = std::log(x[At(j)]);
    // Many pairs: the search from b = 8 runs on an even sample first, and the pairs all
    // take the steps from where it ended, a few passes where twenty or more over all were made.
    double start = 8;
    if (n > MostSearchPairs) {
        const DirectFit sample = PowerSteps(x, y, counts, logs, n / MostSearchPairs + 1, start);
        if (sample.Converged && std::isfinite(sample.B)) start = sample.B;
    }
    return PowerSteps(x, y, counts, logs, 1, start);
}

DirectFit FitExponential(const std::vector<double>& x, const std::vector<double>& y, const PairCounts& counts)
{
    const int n = UBound(x);
    const bool counted = counts.size() > 1;
    std::vector<double> sx{0.0}, sy{0.0}, sw{0.0};
    for (int j = 1; j <= n; ++j) {
        if (y[At(j)] > 0) {
            Append(sx, x[At(j)]);
            Append(sy, std::log(y[At(j)]));
            if (counted) Append(sw, Univariate::CountOf(counts, j));
        }
    }
    double a = 1, b = 0;
    if (UBound(sx) >= 1) {
        const RegressionSolution line = Numerics::PolynomialRegression(1, sx, sy, counted ? &sw : nullptr);
        a = std::exp(LineCoefficient(line, 1));
        b = LineCoefficient(line, 2);
    }
    // All y zero: a = 0 fits exactly, whatever the rate.
    if (std::all_of(y.begin() + 1, y.begin() + 1 + n, [](double v) { return v == 0; })) return {0, b, true};
    for (int passes = 1; passes <= 21; ++passes) {
        double g1 = 0, g2 = 0, h11 = 0, h12 = 0, h22 = 0;
        for (int j = 1; j <= n; ++j) {
            const double xj = x[At(j)], yj = y[At(j)], w = Univariate::CountOf(counts, j);
            const double e = std::exp(b * xj), r = yj - a * e;
            g1 += w * (2 * e * r);
            g2 += w * (2 * a * e * xj * r);
            h11 += w * (2 * e * e);
            h12 += w * (2 * e * xj * (2 * a * e - yj));
            h22 += w * (2 * a * e * xj * xj * (2 * a * e - yj));
        }
        // The 2 x 2 solve with partial pivoting; a column without a pivot above 1e-7 is
        // passed over and its unknown stays 0, as the matrix solver does.
        double d1 = 0, d2 = 0;
        const bool swap = std::fabs(h12) > std::fabs(h11);
        const double p11 = swap ? h12 : h11, p12 = swap ? h22 : h12, q1 = swap ? g2 : g1;
        const double p21 = swap ? h11 : h12, p22 = swap ? h12 : h22, q2 = swap ? g1 : g2;
        if (std::fabs(p11) > 1e-7) {
            const double m = p21 / p11;
            const double r22 = p22 - m * p12, r2 = q2 - m * q1;
            if (std::fabs(r22) > 1e-7) d2 = r2 / r22;
            d1 = (q1 - p12 * d2) / p11;
        } else if (std::fabs(p22) > 1e-7) {
            d2 = q2 / p22;
        }
        a += d1;
        b += d2;
        if (std::fabs(d2) < Tolerance && passes <= 20) return {a, b, true};
    }
    return {};
}

} // namespace ScatterCurves
