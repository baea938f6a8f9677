#include "numerics/LogDensities.h"

#include "numerics/GammaFunctions.h"

#include <cmath>
#include <limits>

namespace Numerics {

namespace {

constexpr double kLnSqrt2Pi = 0.918938533204672741780329736406;
constexpr double kTwoPi = 6.283185307179586476925286766559;

} // namespace

double StirlingError(double z)
{
    if (z < 15.0) return GammaLog(z + 1.0) - (z + 0.5) * std::log(z) + z - kLnSqrt2Pi;
    // The asymptotic series; at z >= 15 its sixth term is below 1e-17 of the first.
    const double r = 1.0 / z, r2 = r * r;
    return r * (1.0 / 12 - r2 * (1.0 / 360 - r2 * (1.0 / 1260 - r2 * (1.0 / 1680 - r2 * (1.0 / 1188 - r2 * 691.0 / 360360)))));
}

double Deviance(double x, double m)
{
    if (std::abs(x - m) < 0.1 * (x + m)) {
        // x ln(x/m) + m - x = (x - m) v + 2x (v^3/3 + v^5/5 + ...), v = (x - m) / (x + m).
        const double v = (x - m) / (x + m);
        double sum = (x - m) * v;
        double power = 2 * x * v;
        const double v2 = v * v;
        for (int j = 1; j < 1000; ++j) {
            power *= v2;
            const double next = sum + power / (2 * j + 1);
            if (next == sum) return next;
            sum = next;
        }
        return sum;
    }
    // Beyond that band, as -x (ln(1 + t) - t) with t = (m - x) / x while |t| < 1/2: the two
    // terms of the plain form cancel there (2001 ln(2001/2500.5) + 499.5 loses three digits).
    if (x > 0) {
        const double t = (m - x) / x;
        if (std::abs(t) < 0.5) return -x * Log1pMinusT(t);
    }
    return x * std::log(x / m) + m - x;
}

double PoissonDensity(double x, double m)
{
    if (m == 0.0) return x == 0.0 ? 1.0 : 0.0;
    if (!std::isfinite(m)) return 0.0;
    return std::exp(-StirlingError(x) - Deviance(x, m)) / std::sqrt(kTwoPi * x);
}

double BetaFront(double a, double b, double x, double y)
{
    if (x <= 0.0 || y <= 0.0) return 0.0;
    const double n = a + b;
    const double exponent = StirlingError(n) - StirlingError(a) - StirlingError(b) - Deviance(a, n * x) - Deviance(b, n * y);
    return std::sqrt(a * b / (kTwoPi * n)) * std::exp(exponent);
}

double PoissonTermLog(double x, double m)
{
    if (m == 0) return x == 0 ? 0 : -HUGE_VAL;
    if (std::isinf(m)) return -HUGE_VAL;
    if (x < 0) return -HUGE_VAL;
    if (x <= m * std::numeric_limits<double>::min()) return -m;
    if (m < x * std::numeric_limits<double>::min()) return -m + x * std::log(m) - GammaLog(x + 1);
    return -StirlingError(x) - Deviance(x, m) - 0.5 * (1.837877066409345483560659472811 + std::log(x));
}

double BinomialTermLog(double x, double n, double p, double q)
{
    if (p == 0) return x == 0 ? 0 : -HUGE_VAL;
    if (q == 0) return x == n ? 0 : -HUGE_VAL;
    if (x == 0) {
        if (n == 0) return 0;
        return p < 0.1 ? -Deviance(n, n * q) - n * p : n * std::log(q);
    }
    if (x == n) return q < 0.1 ? -Deviance(n, n * p) - n * q : n * std::log(p);
    if (x < 0 || x > n) return -HUGE_VAL;
    const double lc = StirlingError(n) - StirlingError(x) - StirlingError(n - x) - Deviance(x, n * p) - Deviance(n - x, n * q);
    const double lf = 1.837877066409345483560659472811 + std::log(x) + std::log1p(-x / n);
    return lc - 0.5 * lf;
}

double Log1MinusExp(double v)
{
    constexpr double ln2 = 0.693147180559945309417232121458;
    return v > -ln2 ? std::log(-std::expm1(v)) : std::log1p(-std::exp(v));
}

double Log1pMinusT(double t)
{
    if (std::abs(t) >= 0.5) return std::log1p(t) - t;
    // -t^2/2 + t^3/3 - ..., summed until the terms no longer change the sum.
    double sum = 0.0, power = -t;
    for (int k = 2; k < 200; ++k) {
        power *= -t;
        const double next = sum - power / k;
        if (next == sum) break;
        sum = next;
    }
    return sum;
}

} // namespace Numerics
