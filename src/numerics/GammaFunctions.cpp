/*
 * Computes log-gamma and log-beta; the latter orders its arguments as p <= q, settles the limits,
 * then picks a formula by whether both, one or neither reach 10.
 */
#include "numerics/GammaFunctions.h"

#include "numerics/LogDensities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Numerics {

double GammaLog(double x)
{
    int sign = 0;
    return ::lgamma_r(x, &sign);
}

double BetaLog(double a, double b)
{
    // Must precede std::min and std::max, which can drop a NaN.
    if (std::isnan(a) || std::isnan(b)) return a + b;
    const double p = std::min(a, b), q = std::max(a, b);
    if (p < 0) return std::numeric_limits<double>::quiet_NaN();
    if (p == 0) return std::numeric_limits<double>::infinity();
    if (std::isinf(q)) return -std::numeric_limits<double>::infinity();
    constexpr double lnSqrt2Pi = 0.918938533204672741780329736406;
    // StirlingError(z) is ln Gamma(z) - [(z - 1/2) ln z - z + ln sqrt(2 pi)].
    if (p >= 10) {
        const double correction = StirlingError(p) + StirlingError(q) - StirlingError(p + q);
        return -0.5 * std::log(q) + lnSqrt2Pi + correction + (p - 0.5) * std::log(p / (p + q)) +
               q * std::log1p(-p / (p + q));
    }
    if (q >= 10) {
        // Only q is large here, so Stirling's terms replace ln Gamma(q) - ln Gamma(p + q) alone.
        const double correction = StirlingError(q) - StirlingError(p + q);
        return GammaLog(p) + correction + p - p * std::log(p + q) + (q - 0.5) * std::log1p(-p / (p + q));
    }
    // Both below 10: the gamma functions themselves are of moderate size.
    if (p < 1e-306) return GammaLog(p) + (GammaLog(q) - GammaLog(p + q));
    // The quotient comes first: at p = q = 1e-200 it is about 2, while the product of both gammas,
    // 1e400, would overflow.
    return std::log(std::tgamma(p) * (std::tgamma(q) / std::tgamma(p + q)));
}

} // namespace Numerics
