#include "numerics/ContinuousDistributions.h"

#include <cmath>
#include <limits>

namespace Numerics {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
// Series and continued fractions run to full double precision: a looser stopping test moves
// printed quantiles by a unit in their last digit.
constexpr int MaxIterations = 1000;
constexpr double Tolerance = 1e-15;
// The inverses stop on a bracket this narrow, relative to its upper end (absolute below 1).
constexpr double BracketWidth = 1e-12;
// Doubling from 1 passes the largest double after 1024 steps, and halving a finite bracket
// to that width takes fewer than 1100 steps: every search loop is held below these counts.
constexpr int MaxBracketSteps = 1100;
constexpr int MaxBisections = 1100;
// The t inverse steps by units up to here before it starts doubling.
constexpr int UnitSteps = 1024;

// The common front factor exp(-x + a ln x - ln Gamma(a)) of the incomplete gamma forms.
double GammaFront(double a, double x)
{
    return std::exp(-x + a * std::log(x) - GammaLog(a));
}

// Bisects [lo, hi] for the argument where the decreasing upper tail crosses p: the tail
// above p moves lo up, otherwise hi comes down. Returns the midpoint of the last bracket.
template <class Tail>
double Bisect(const Tail& upperTail, double p, double lo, double hi)
{
    if (std::isinf(hi)) return hi; // the quantile lies beyond the largest double
    for (int step = 0; step < MaxBisections && hi - lo > BracketWidth * std::fmax(1.0, hi); ++step) {
        const double mid = (lo + hi) / 2;
        if (upperTail(mid) > p) lo = mid;
        else hi = mid;
    }
    return (lo + hi) / 2;
}

// Quantile of a distribution on [0, infinity) for the upper-tail probability p: brackets
// by doubling from [0, 1], then bisects.
template <class Tail>
double InverseOnHalfLine(const Tail& upperTail, double p)
{
    if (std::isnan(p)) return p;
    if (p >= 1) return 0;         // the whole support lies above 0
    if (p <= 0) return Infinity; // no finite point has nothing above it
    double hi = 1;
    for (int step = 0; step < MaxBracketSteps && upperTail(hi) > p; ++step) hi = 2 * hi;
    return Bisect(upperTail, p, 0, hi);
}

} // namespace

double Factorial(int n)
{
    double r = 1;
    // Once the product has overflowed it stays infinite: stop there.
    for (int i = 1; i <= n && std::isfinite(r); ++i) r = r * i;
    return r;
}

double Gamma2(int n)
{
    if (n % 2 == 0) return Factorial(n / 2 - 1);
    double r = std::sqrt(3.141592653589793);
    if (n > 2)
        for (int b = 1; b <= (n - 1) / 2 && std::isfinite(r); ++b) r = r * (b - 0.5);
    return r;
}

double GammaLog(double x)
{
    const double y = x - 1;
    const double t = y + 5.5;
    const double s = 1 + 76.18009173 / (y + 1) - 86.50532033 / (y + 2) + 24.01409822 / (y + 3) -
                     1.231739516 / (y + 4) + 0.00120858003 / (y + 5) - 5.36382e-6 / (y + 6);
    return (y + 0.5) * std::log(t) - t + std::log(2.50662827465 * s);
}

double BetaIncomplete(double a, double b, double x)
{
    double f = 0;
    if (x != 0 && x != 1)
        f = std::exp(GammaLog(a + b) - GammaLog(a) - GammaLog(b) + a * std::log(x) + b * std::log(1 - x));
    if (x < (a + 1) / (a + b + 2)) return f * BetaContinuedFraction(a, b, x) / a;
    return 1 - f * BetaContinuedFraction(b, a, 1 - x) / b;
}

double BetaContinuedFraction(double a, double b, double x)
{
    double am = 1;
    double bm = 1;
    double az = 1;
    double bz = 1 - (a + b) * x / (a + 1);
    for (int m = 1; m <= MaxIterations; ++m) {
        const double e = 2.0 * m;
        double d = m * (b - m) * x / ((a - 1 + e) * (a + e));
        const double ap = az + d * am;
        const double bp = bz + d * bm;
        d = -(a + m) * (a + b + m) * x / ((a + e) * (a + 1 + e));
        const double app = ap + d * az;
        const double bpp = bp + d * bz;
        const double previous = az;
        am = ap / bpp;
        bm = bp / bpp;
        az = app / bpp;
        bz = 1;
        if (std::fabs(az - previous) < Tolerance * std::fabs(az)) break;
    }
    return az;
}

double GammaSeries(double a, double x)
{
    if (!(x > 0)) return 0;
    double term = 1 / a;
    double sum = term;
    double c = a;
    for (int n = 1; n <= MaxIterations; ++n) {
        c = c + 1;
        term = term * x / c;
        sum = sum + term;
        if (std::fabs(term) < Tolerance * std::fabs(sum)) break;
    }
    return sum * GammaFront(a, x);
}

double GammaContinuedFraction(double a, double x)
{
    double a0 = 1;
    double a1 = x;
    double b0 = 0;
    double b1 = 1;
    double fac = 1;
    double g = 0;
    double gold = 0;
    for (int n = 1; n <= MaxIterations; ++n) {
        const double w = n - a;
        a0 = (a1 + a0 * w) * fac;
        b0 = (b1 + b0 * w) * fac;
        const double v = n * fac;
        a1 = x * a0 + v * a1;
        b1 = x * b0 + v * b1;
        if (a1 != 0) {
            fac = 1 / a1;
            g = b1 * fac;
            if (std::fabs((g - gold) / g) < Tolerance) break;
            gold = g;
        }
    }
    return GammaFront(a, x) * g;
}

double GammaIncomplete(double a, double x)
{
    if (x < a + 1) return 1 - GammaSeries(a, x);
    return GammaContinuedFraction(a, x);
}

double StudentsCumulative(double t, int df)
{
    const double i = BetaIncomplete(df / 2.0, 0.5, df / (df + t * t));
    return t >= 0 ? i / 2 : 1 - i / 2;
}

// Brackets by unit steps from [0, 1], then bisects. Beyond the range of any printed table the
// step doubles instead, so that a tiny p is bracketed in a few hundred steps at most.
double StudentsInverse(double p, int df)
{
    if (std::isnan(p)) return p;
    if (p <= 0) return Infinity;
    if (p >= 1) return -Infinity;
    if (p == 0.5) return 0;
    const double g = p < 0.5 ? p : 1 - p;
    const double sign = p < 0.5 ? 1 : -1;
    const auto tail = [df](double t) { return StudentsCumulative(t, df); };
    double lo = 0;
    double hi = 1;
    double step = 1;
    for (int k = 0; k < UnitSteps + MaxBracketSteps && tail(hi) > g; ++k) {
        lo = hi;
        if (hi >= UnitSteps) step = hi;
        hi = hi + step;
    }
    return sign * Bisect(tail, g, lo, hi);
}

double ChiSquareCumulative(double x, int df) { return GammaIncomplete(df / 2.0, x / 2); }

double ChiSquareInverse(double p, int df)
{
    return InverseOnHalfLine([df](double x) { return ChiSquareCumulative(x, df); }, p);
}

double FCumulative(double x, int df1, int df2)
{
    if (x <= 0) return 1; // the whole distribution lies above any x <= 0
    return BetaIncomplete(df2 / 2.0, df1 / 2.0, df2 / (df2 + df1 * x));
}

double FInverse(double p, int df1, int df2)
{
    return InverseOnHalfLine([df1, df2](double x) { return FCumulative(x, df1, df2); }, p);
}

double PowerOneSample(int n, double alpha, double effect)
{
    const double c = StudentsInverse(alpha, n - 1);
    return StudentsCumulative(c - std::fabs(effect * std::sqrt(n)), n - 1);
}

} // namespace Numerics
