// The densities of the continuous distributions of Distributions.h, on C. Loader's
// saddle-point terms ("Fast and accurate computation of binomial probabilities", 2000), in the
// arrangement of R's nmath (dt, df, dbeta, dgamma); and the exponential and uniform, whose
// distribution functions and quantiles are closed forms.

#include "numerics/Distributions.h"

#include "numerics/GammaFunctions.h"
#include "numerics/LogDensities.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Numerics {

namespace {

double DensityValue(double logValue, bool log) { return log ? logValue : std::exp(logValue); }
// A density of zero is minus infinity on the log scale.
double DensityZero(bool log) { return log ? -HUGE_VAL : 0.0; }


} // namespace

double NormalDensity(double x, bool log)
{
    if (std::isnan(x)) return x;
    if (std::isinf(x)) return DensityZero(log);
    const double a = std::fabs(x);
    if (log) return -(0.918938533204672741780329736406 + 0.5 * a * a);
    // x^2 split into a part exact in a double and the rest, so that the exponent's rounding
    // costs no digits far out (as ALNORM's tails do).
    const double head = std::trunc(a * 16) / 16;
    // The two parts add up to a^2: for a = 10.03, head is 10 and rest is 0.03 * 20.03 = 0.6009,
    // together 100.6009.
    const double rest = (a - head) * (a + head);
    return 0.398942280401432677939946059934 * std::exp(-0.5 * head * head) * std::exp(-0.5 * rest);
}

// Rewrites the density as a Poisson term with mean x / scale. From shape 1 up it is the term at
// shape - 1 divided by scale; below 1 that index would be negative, so the term at shape is
// multiplied by shape / x instead.
double GammaDensity(double x, double shape, double scale, bool log)
{
    // Adding the arguments passes a NaN on to the caller; the range tests come after it.
    if (std::isnan(x) || std::isnan(shape) || std::isnan(scale)) return x + shape + scale;
    if (shape < 0 || !(scale > 0)) return NAN;
    if (x < 0) return DensityZero(log);
    // With shape 0 the whole distribution sits at the point 0.
    if (shape == 0) return x == 0 ? HUGE_VAL : DensityZero(log);
    // The limits at 0 are settled here, before shape / x would divide by zero.
    if (x == 0) {
        if (shape < 1) return HUGE_VAL;
        if (shape > 1) return DensityZero(log);
        return log ? -std::log(scale) : 1 / scale;
    }
    if (shape < 1) {
        const double term = PoissonTermLog(shape, x / scale);
        // shape / x may overflow where x is tiny: its logarithm is taken in two parts there.
        const double ratio = shape / x;
        return DensityValue(term + (std::isfinite(ratio) ? std::log(ratio) : std::log(shape) - std::log(x)), log);
    }
    return DensityValue(PoissonTermLog(shape - 1, x / scale) - std::log(scale), log);
}

// With df = 2 the shape is 1, so the density at 0 is 1 / 2.
double ChiSquareDensity(double x, double df, bool log) { return GammaDensity(x, df / 2, 2, log); }

double ExponentialDensity(double x, double rate, bool log)
{
    if (std::isnan(x) || std::isnan(rate)) return x + rate;
    if (!(rate > 0)) return NAN;
    if (x < 0) return DensityZero(log);
    return log ? -rate * x + std::log(rate) : rate * std::exp(-rate * x);
}

double ExponentialProbability(double x, double rate, TailChoice tail)
{
    if (std::isnan(x) || std::isnan(rate)) return x + rate;
    if (!(rate > 0)) return NAN;
    // Below 0 the tails are those at 0: lower 0, upper 1.
    if (x <= 0) x = 0;
    const double logUpper = -rate * x;
    // expm1 keeps a tiny lower tail: for rate * x = 1e-20 it gives 1e-20, where 1 - exp would give
    // 0.
    if (tail.Lower) return tail.Log ? Log1MinusExp(logUpper) : -std::expm1(logUpper);
    return tail.Log ? logUpper : std::exp(logUpper);
}

// Turns p into the log of the upper tail, which is -rate * x, and solves for x. Lower p = 0.5 with
// rate 2 gives 0.6931 / 2 = 0.3466.
double ExponentialQuantile(double p, double rate, TailChoice tail)
{
    if (std::isnan(p) || std::isnan(rate)) return p + rate;
    if (!(rate > 0)) return NAN;
    // A log probability may not exceed 0; a plain one must lie in [0, 1].
    if (tail.Log ? p > 0 : (p < 0 || p > 1)) return NAN;
    // ln of the upper tail.
    double logUpper = 0;
    if (tail.Lower) logUpper = tail.Log ? Log1MinusExp(p) : std::log1p(-p);
    else logUpper = tail.Log ? p : std::log(p);
    return -logUpper / rate;
}

double UniformDensity(double x, double a, double b, bool log)
{
    if (std::isnan(x) || std::isnan(a) || std::isnan(b)) return x + a + b;
    if (!(b > a) || std::isinf(a) || std::isinf(b)) return NAN;
    if (x < a || x > b) return DensityZero(log);
    return log ? -std::log(b - a) : 1 / (b - a);
}

double UniformProbability(double x, double a, double b, TailChoice tail)
{
    if (std::isnan(x) || std::isnan(a) || std::isnan(b)) return x + a + b;
    if (!(b > a) || std::isinf(a) || std::isinf(b)) return NAN;
    const double below = x <= a ? 0 : x >= b ? 1 : (x - a) / (b - a);
    // Measured from b rather than as 1 - below, so a small upper tail keeps its digits. An
    // infinite x is caught by the comparisons and gives 0 or 1.
    const double above = x <= a ? 1 : x >= b ? 0 : (b - x) / (b - a);
    const double value = tail.Lower ? below : above;
    return tail.Log ? std::log(value) : value;
}

double UniformQuantile(double p, double a, double b, TailChoice tail)
{
    if (std::isnan(p) || std::isnan(a) || std::isnan(b)) return p + a + b;
    if (!(b > a) || std::isinf(a) || std::isinf(b)) return NAN;
    const double value = tail.Log ? std::exp(p) : p;
    if (value < 0 || value > 1) return NAN;
    // The upper tail is measured down from b: on [2, 10], p = 0.25 gives 4 for the lower tail and
    // 8 for the upper.
    return tail.Lower ? a + value * (b - a) : b - value * (b - a);
}

// The log density is t - u - ln(sqrt(2 pi)) - logRoot, where t holds the gamma function ratio.
// Each branch below finds logRoot = ln(1 + x^2 / n) / 2 and u = n * logRoot in a form suited to
// the size of x^2 / n. For x = 2, n = 4 the ratio is 1, logRoot 0.3466 and u 1.3863.
double StudentsDensity(double x, double n, bool log)
{
    if (std::isnan(x) || std::isnan(n)) return x + n;
    if (!(n > 0)) return NAN;
    if (std::isinf(x)) return DensityZero(log);
    if (std::isinf(n)) return NormalDensity(x, log);
    const double t = -Deviance(n / 2, (n + 1) / 2) + StirlingError((n + 1) / 2) - StirlingError(n / 2);
    const double x2n = x * x / n;
    double logRoot = 0, u = 0, ax = 0;
    // Beyond this size adding 1 to x2n is lost in rounding. The branch works from |x| itself, so
    // it also holds where x * x has overflowed to infinity.
    const bool large = x2n > 1 / std::numeric_limits<double>::epsilon();
    if (large) {
        ax = std::fabs(x);
        logRoot = std::log(ax) - std::log(n) / 2;
        u = n * logRoot;
    } else if (x2n > 0.2) {
        logRoot = std::log(1 + x2n) / 2;
        u = n * logRoot;
    } else {
        logRoot = std::log1p(x2n) / 2;
        u = -Deviance(n / 2, (n + x * x) / 2) + x * x / 2;
    }
    if (log) return t - u - (0.918938533204672741780329736406 + logRoot);
    const double inverseRoot = large ? std::sqrt(n) / ax : std::exp(-logRoot);
    return std::exp(t - u) * 0.398942280401432677939946059934 * inverseRoot;
}

double FDensity(double x, double m, double n, bool log)
{
    if (std::isnan(x) || std::isnan(m) || std::isnan(n)) return x + m + n;
    if (!(m > 0) || !(n > 0)) return NAN;
    if (x < 0) return DensityZero(log);
    // The limit at 0 depends on m alone: zero above 2, one at 2, infinite below.
    if (x == 0) return m > 2 ? DensityZero(log) : (m == 2 ? (log ? 0 : 1) : HUGE_VAL);
    // With both degrees infinite the ratio is fixed at 1, so all the mass is there.
    if (std::isinf(m) && std::isinf(n)) return x == 1 ? HUGE_VAL : DensityZero(log);
    // An infinite n leaves a chi-square divided by its degrees m, a gamma with shape m / 2 and
    // scale 2 / m.
    if (std::isinf(n)) return GammaDensity(x, m / 2, 2 / m, log);
    // Here f is the common reciprocal that makes p + q = 1; below it is reused as the factor on
    // the binomial term.
    double f = 1 / (n + x * m);
    const double q = n * f, p = x * m * f;
    double density = 0;
    // The index (m - 2) / 2 would be negative for m < 2, hence the other form there. For m = n =
    // 2, x = 1: p = q = 0.5, f = 0.5, the term at 0 of 1 is 0.5, and the density 0.25.
    if (m >= 2) {
        f = m * q / 2;
        density = BinomialTermLog((m - 2) / 2, (m + n - 2) / 2, p, q);
    } else {
        f = m * m * q / (2 * p * (m + n));
        density = BinomialTermLog(m / 2, (m + n) / 2, p, q);
    }
    return log ? std::log(f) + density : f * std::exp(density);
}

double BetaDensity(double x, double a, double b, bool log)
{
    if (std::isnan(x) || std::isnan(a) || std::isnan(b)) return x + a + b;
    if (!(a > 0) || !(b > 0) || std::isinf(a) || std::isinf(b)) return NAN;
    if (x < 0 || x > 1) return DensityZero(log);
    // The ends are settled before the logarithms of x and 1 - x are taken, which would be infinite
    // there.
    if (x == 0) {
        if (a > 1) return DensityZero(log);
        if (a < 1) return HUGE_VAL;
        return log ? std::log(b) : b;
    }
    if (x == 1) {
        if (b > 1) return DensityZero(log);
        if (b < 1) return HUGE_VAL;
        return log ? std::log(a) : a;
    }
    double value = 0;
    // Small parameters use the formula directly; otherwise the density is a + b - 1 times a
    // binomial term. For a = b = 3, x = 0.5 that is 5 * 0.375 = 1.875.
    if (a <= 2 || b <= 2) value = (a - 1) * std::log(x) + (b - 1) * std::log1p(-x) - BetaLog(a, b);
    else value = std::log(a + b - 1) + BinomialTermLog(a - 1, a + b - 2, x, 1 - x);
    return DensityValue(value, log);
}

} // namespace Numerics
