#include "numerics/LogDensities.h"

#include <cmath>

namespace Numerics {

namespace {

constexpr double kLnSqrt2Pi = 0.918938533204672741780329736406;
constexpr double kTwoPi = 6.283185307179586476925286766559;

} // namespace

double StirlingError(double z)
{
    if (z < 15.0) return std::lgamma(z + 1.0) - (z + 0.5) * std::log(z) + z - kLnSqrt2Pi;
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
