#include "numerics/ContinuousDistributions.h"

#include "numerics/Distributions.h"
#include "numerics/LogDensities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Numerics {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Tolerance = 2.5e-16; // about one unit in the last place at 1
// Series and continued fractions take of the order of sqrt(a) terms near x = a (a few
// thousand below the uniform expansion's range, tens of thousands for a beta fraction with
// two parameters of 5e8); one that has not converged by here returns NaN rather than a
// partial sum.
constexpr int MaxIterations = 10000000;
// From this shape on the incomplete gamma function comes from its uniform asymptotic
// expansion, whose first omitted term is below 1e-14 of the result there.
constexpr double UniformExpansionFrom = 1e5;
// The inverses stop on a bracket this narrow relative to its upper end.
constexpr double RelativeWidth = 1e-15;
// Doubling from 1 passes the largest double after 1024 steps, and halving a bracket to a
// relative width of 1e-15 from [0, the largest double] down to the smallest subnormal takes
// fewer than 2200 steps: every search loop is held below these counts.
constexpr int MaxBracketSteps = 1100;
constexpr int MaxBisections = 2200;
// The t inverse steps by units up to here before it starts doubling.
constexpr int UnitSteps = 1024;
constexpr double Pi = 3.141592653589793238462643383280;

constexpr double Ln2 = 0.693147180559945309417232121458;

// x^a e^-x / Gamma(a), the front factor of the incomplete gamma forms, and its logarithm.
double GammaFront(double a, double x)
{
    return a * PoissonDensity(a, x);
}
double GammaFrontLog(double a, double x)
{
    return std::log(a) - StirlingError(a) - Deviance(a, x) - 0.5 * std::log(2 * Pi * a);
}


// The two tails of a distribution at x, and their logarithms (each formed without the
// probability's underflow where the tail was computed directly).
struct Tails {
    double lower;
    double upper;
    double logLower = std::log(lower);
    double logUpper = std::log(upper);
};

// ln(1 - p) for the tail p computed directly, its logarithm given: from p itself while p is a
// normal number (exp of a large logarithm would cost |ln p| units of rounding), from the
// logarithm below that.
double LogComplement(double p, double logP)
{
    return p >= std::numeric_limits<double>::min() ? std::log1p(-p) : Log1MinusExp(logP);
}

// Tails with one side (and its logarithm) computed directly, the other as one less it.
Tails FromLower(double lower, double logLower)
{
    return {lower, 1 - lower, logLower, LogComplement(lower, logLower)};
}
Tails FromUpper(double upper, double logUpper)
{
    return {1 - upper, upper, LogComplement(upper, logUpper), logUpper};
}

// A probability a quantile is sought for: the tail it belongs to, and whether it is given
// as its logarithm.
struct Target {
    double p;
    TailChoice tail;
    bool Nothing() const { return tail.Log ? p == -Infinity : p <= 0; }
    bool Everything() const { return tail.Log ? p >= 0 : p >= 1; }
    // Whether the quantile lies at the top of the support (the upper tail holds nothing).
    bool AtTop() const { return tail.Lower ? Everything() : Nothing(); }
};

// Whether x lies below the quantile of the target. The test is made on the tail in which the
// probability is at most 1/2, against the target's complement where the target lies in the
// other, so that a quantile keeps its digits at either end of the distribution (a tail near 1
// is 1 less a few units of rounding).
template <class TailsAt>
bool BelowQuantile(const TailsAt& tailsAt, const Target& target, double x)
{
    const Tails t = tailsAt(x);
    const double p = target.p;
    if (!target.tail.Log) {
        if (target.tail.Lower) return p <= 0.5 ? t.lower < p : t.upper > 1 - p;
        return p <= 0.5 ? t.upper > p : t.lower < 1 - p;
    }
    if (target.tail.Lower) return p < -Ln2 ? t.logLower < p : t.logUpper > Log1MinusExp(p);
    return p < -Ln2 ? t.logUpper > p : t.logLower < Log1MinusExp(p);
}

// Bisects [lo, hi] for the quantile of the target. Returns the midpoint of the last bracket.
template <class TailsAt>
double Bisect(const TailsAt& tailsAt, const Target& target, double lo, double hi)
{
    if (std::isinf(hi)) return hi; // the quantile lies beyond the largest double
    for (int step = 0; step < MaxBisections && hi - lo > RelativeWidth * hi; ++step) {
        const double mid = lo + (hi - lo) / 2;
        if (mid == lo || mid == hi) break; // adjacent doubles
        if (BelowQuantile(tailsAt, target, mid)) lo = mid;
        else hi = mid;
    }
    return lo + (hi - lo) / 2;
}

// Quantile of a distribution on [0, infinity) (or [0, top]): brackets by doubling from [0, 1],
// then bisects.
template <class TailsAt>
double InverseOnHalfLine(const TailsAt& tailsAt, const Target& target, double top = Infinity)
{
    if (std::isnan(target.p)) return target.p;
    if (target.Everything() || target.Nothing()) return target.AtTop() ? top : 0;
    double hi = std::min(1.0, top);
    for (int step = 0; step < MaxBracketSteps && hi < top && BelowQuantile(tailsAt, target, hi); ++step)
        hi = std::min(2 * hi, top);
    return Bisect(tailsAt, target, 0, hi);
}

double Polynomial(const double* c, int n, double t)
{
    double s = 0;
    for (int k = n - 1; k >= 0; --k) s = s * t + c[k];
    return s;
}

// P(a, x) and Q(a, x) for large a by Temme's uniform expansion:
// Q = erfc(eta sqrt(a/2)) / 2 + R, P = erfc(-eta sqrt(a/2)) / 2 - R,
// R = exp(-a eta^2 / 2) / sqrt(2 pi a) (c0(eta) + c1(eta) / a), with lambda = x / a and
// eta^2 / 2 = lambda - 1 - ln lambda, eta of the sign of lambda - 1. Near lambda = 1 the
// coefficients come from their Taylor series in t = lambda - 1, which avoids the cancellation
// of their closed forms.
void UniformGammaTails(double a, double x, double& lower, double& upper)
{
    static constexpr double c0Series[] = {
        -1.0 / 3, 1.0 / 12, -23.0 / 540, 353.0 / 12960, -589.0 / 30240, 81083.0 / 5443200,
        -7783.0 / 653184, 514303.0 / 52254720, -646245559.0 / 77598259200, 46803332951.0 / 6518253772800,
        -532524715193.0 / 84737299046400, 169861927409147.0 / 30505427656704000};
    static constexpr double c1Series[] = {
        -1.0 / 540, -1.0 / 288, 23.0 / 6048, -3733.0 / 1088640, 3253.0 / 1088640, -135719.0 / 52254720,
        176215213.0 / 77598259200, -4349006363.0 / 2172751257600, 21534686191.0 / 12105328435200};
    const double t = (x - a) / a;
    const double eta = std::copysign(std::sqrt(-2 * Log1pMinusT(t)), t);
    double c0 = 0, c1 = 0;
    if (std::abs(t) < 0.1) {
        c0 = Polynomial(c0Series, 12, t);
        c1 = Polynomial(c1Series, 9, t);
    } else {
        c0 = 1 / t - 1 / eta;
        c1 = 1 / (eta * eta * eta) - 1 / (t * t * t) - 1 / (t * t) - 1 / (12 * t);
    }
    const double r = std::exp(-a * eta * eta / 2) / std::sqrt(2 * Pi * a) * (c0 + c1 / a);
    const double z = eta * std::sqrt(a / 2);
    upper = std::erfc(z) / 2 + r;
    lower = std::erfc(-z) / 2 - r;
}

double GammaSeriesSum(double a, double x);
double GammaFractionSum(double a, double x);

// Both tails of the regularized incomplete gamma function, each computed directly where it is
// the smaller one.
Tails GammaTails(double a, double x)
{
    if (std::isnan(x) || !(a > 0)) // no distribution without a positive shape
        return {NotANumber, NotANumber};
    if (!(x > 0)) return {0, 1};
    if (std::isinf(x)) return {1, 0};
    if (a >= UniformExpansionFrom) {
        double lower = 0, upper = 0;
        UniformGammaTails(a, x, lower, upper);
        return {lower, upper};
    }
    if (x < a + 1) {
        const double sum = GammaSeriesSum(a, x);
        return FromLower(sum * GammaFront(a, x), std::log(sum) + GammaFrontLog(a, x));
    }
    const double fraction = GammaFractionSum(a, x);
    return FromUpper(GammaFront(a, x) * fraction, GammaFrontLog(a, x) + std::log(fraction));
}
void GammaTails(double a, double x, double& lower, double& upper)
{
    const Tails t = GammaTails(a, x);
    lower = t.lower;
    upper = t.upper;
}

// I_x(a, b) for a >= 1e5 and b <= 50 (t and F with a huge denominator): there x lies within
// about b/a of 1 and the continued fraction cancels. W = -ln X has the density
// w^(b-1) e^(-T w) exp((b - 1)(w^2/24 - w^4/2880 + ...)) up to a constant, T = a + (b - 1)/2,
// so with the exponential's series to w^4 the tails are sums of gamma tails:
// I_x(a, b) = P(W >= -ln x) = (Q(b, u) + k2 Q(b + 2, u) + k4 Q(b + 4, u)) / (1 + k2 + k4),
// u = -T ln x. The first omitted term is below 1e-12 of the result.
void LargeShapeBetaTails(double a, double b, double y, double& lower, double& upper)
{
    const double t = a + (b - 1) / 2;
    const double u = -t * std::log1p(-y);
    const double c = (b - 1) / 24, d = -(b - 1) / 2880;
    const double k2 = c * b * (b + 1) / (t * t);
    const double k4 = (c * c / 2 + d) * b * (b + 1) * (b + 2) * (b + 3) / (t * t * t * t);
    double p0 = 0, q0 = 0, p2 = 0, q2 = 0, p4 = 0, q4 = 0;
    GammaTails(b, u, p0, q0);
    GammaTails(b + 2, u, p2, q2);
    GammaTails(b + 4, u, p4, q4);
    lower = (q0 + k2 * q2 + k4 * q4) / (1 + k2 + k4);
    upper = (p0 + k2 * p2 + k4 * p4) / (1 + k2 + k4);
}

bool LargeAgainstSmall(double large, double small) { return large >= 1e5 && small <= 50; }

// ln of x^a y^b / B(a, b), as BetaFront forms it.
double BetaFrontLog(double a, double b, double x, double y)
{
    const double n = a + b;
    const double exponent = StirlingError(n) - StirlingError(a) - StirlingError(b) - Deviance(a, n * x) - Deviance(b, n * y);
    return 0.5 * (std::log(a) + std::log(b) - std::log(2 * Pi * n)) + exponent;
}

// Both tails of the regularized incomplete beta function I_x(a, b), y = 1 - x.
Tails BetaTails(double a, double b, double x, double y)
{
    if (std::isnan(x) || std::isnan(y) || !(a > 0) || !(b > 0)) return {NotANumber, NotANumber};
    if (x <= 0) return {0, 1};
    if (y <= 0) return {1, 0};
    double lower = 0, upper = 0;
    if (LargeAgainstSmall(a, b)) {
        LargeShapeBetaTails(a, b, y, lower, upper);
        return {lower, upper};
    }
    if (LargeAgainstSmall(b, a)) {
        LargeShapeBetaTails(b, a, x, upper, lower); // 1 - X follows the beta law of (b, a)
        return {lower, upper};
    }
    if (x < (a + 1) / (a + b + 2)) {
        const double fraction = BetaContinuedFraction(a, b, x);
        return FromLower(BetaFront(a, b, x, y) * fraction / a,
                         BetaFrontLog(a, b, x, y) + std::log(fraction) - std::log(a));
    }
    const double fraction = BetaContinuedFraction(b, a, y);
    return FromUpper(BetaFront(a, b, x, y) * fraction / b, BetaFrontLog(a, b, x, y) + std::log(fraction) - std::log(b));
}
void BetaTails(double a, double b, double x, double y, double& lower, double& upper)
{
    const Tails t = BetaTails(a, b, x, y);
    lower = t.lower;
    upper = t.upper;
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

double BetaIncomplete(double a, double b, double x)
{
    double lower = 0, upper = 0;
    BetaTails(a, b, x, 1 - x, lower, upper);
    return lower;
}

// The continued fraction of I_x(a, b) (Lentz's method), converging for x < (a + 1)/(a + b + 2).
double BetaContinuedFraction(double a, double b, double x)
{
    constexpr double tiny = 1e-300;
    const auto guard = [](double v) { return std::fabs(v) < tiny ? tiny : v; };
    double c = 1;
    double d = 1 / guard(1 - (a + b) * x / (a + 1));
    double h = d;
    for (int m = 1; m <= MaxIterations; ++m) {
        const double e = 2.0 * m;
        double coefficient = m * (b - m) * x / ((a - 1 + e) * (a + e));
        d = 1 / guard(1 + coefficient * d);
        c = guard(1 + coefficient / c);
        h *= d * c;
        coefficient = -(a + m) * (a + b + m) * x / ((a + e) * (a + 1 + e));
        d = 1 / guard(1 + coefficient * d);
        c = guard(1 + coefficient / c);
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < Tolerance) return h;
    }
    return NotANumber;
}

namespace {

// The sum of the series P(a, x) = x^a e^-x / Gamma(a) (1/a + x/(a(a+1)) + ...).
double GammaSeriesSum(double a, double x)
{
    double term = 1 / a;
    double sum = term;
    double c = a;
    for (int n = 1; n <= MaxIterations; ++n) {
        c = c + 1;
        term = term * x / c;
        sum = sum + term;
        if (std::fabs(term) < Tolerance * std::fabs(sum)) return sum;
    }
    return NotANumber;
}

// Q(a, x) / (x^a e^-x / Gamma(a)) by the Legendre continued fraction (Lentz's method), for
// x > a + 1.
double GammaFractionSum(double a, double x)
{
    constexpr double tiny = 1e-300;
    const auto guard = [](double v) { return std::fabs(v) < tiny ? tiny : v; };
    double b = x + 1 - a;
    double c = 1 / tiny;
    double d = 1 / guard(b);
    double h = d;
    for (int i = 1; i <= MaxIterations; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = 1 / guard(an * d + b);
        c = guard(b + an / c);
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < Tolerance) return h;
    }
    return NotANumber;
}

} // namespace

double GammaSeries(double a, double x)
{
    if (!(x > 0)) return 0;
    return GammaSeriesSum(a, x) * GammaFront(a, x);
}

double GammaContinuedFraction(double a, double x)
{
    return GammaFront(a, x) * GammaFractionSum(a, x);
}

double GammaIncomplete(double a, double x)
{
    double lower = 0, upper = 0;
    GammaTails(a, x, lower, upper);
    return upper;
}

double GammaIncompleteLower(double a, double x)
{
    double lower = 0, upper = 0;
    GammaTails(a, x, lower, upper);
    return lower;
}

namespace {

Tails StudentsTails(double t, double df)
{
    if (std::isnan(t) || !(df > 0)) return {NotANumber, NotANumber};
    if (std::isinf(t)) return t > 0 ? Tails{1, 0} : Tails{0, 1};
    double beyond = 0, logBeyond = 0; // P(T > |t|) and its logarithm
    const double n = df;
    const double r = (n / std::fabs(t)) / std::fabs(t); // n / t^2, also when t^2 overflows
    if (df == 1) {
        // P(T > |t|) = atan(1/|t|) / pi, also where t^2 overflows.
        beyond = std::atan(1 / std::fabs(t)) / Pi;
        logBeyond = beyond > 0 ? std::log(beyond) : -std::log(Pi * std::fabs(t));
    } else if (r < 1e-280) {
        // Far out I_x(n/2, 1/2) = x^(n/2) / ((n/2) B(n/2, 1/2)) (1 + O(x)), x = n / (n + t^2)
        // (which underflows before its logarithm does).
        const double logX = std::log(n) - 2 * std::log(std::fabs(t));
        logBeyond = (n / 2) * logX - std::log(n / 2) - BetaLog(n / 2, 0.5) - Ln2;
        beyond = std::exp(logBeyond);
    } else {
        const double t2 = t * t;
        Tails both{};
        if (t2 > n) {
            both = BetaTails(n / 2, 0.5, r / (1 + r), 1 / (1 + r));
        } else {
            both = BetaTails(n / 2, 0.5, n / (n + t2), t2 / (n + t2));
        }
        // The lower beta tail is P(|T| > |t|); half of it lies beyond |t|.
        beyond = both.lower / 2;
        logBeyond = both.logLower - Ln2;
    }
    const double within = 1 - beyond, logWithin = LogComplement(beyond, logBeyond);
    return t >= 0 ? Tails{within, beyond, logWithin, logBeyond} : Tails{beyond, within, logBeyond, logWithin};
}

Tails ChiSquareTails(double x, double df)
{
    return GammaTails(df / 2.0, x / 2);
}

Tails FTails(double x, double df1, double df2)
{
    if (std::isnan(x) || !(df1 > 0) || !(df2 > 0)) return {NotANumber, NotANumber};
    if (x <= 0) return {0, 1}; // the whole distribution lies above any x <= 0
    if (std::isinf(x)) return {1, 0};
    const double m = df1, n = df2;
    // P(F > x) = I_{n/(n + m x)}(n/2, m/2).
    const Tails beta = BetaTails(n / 2, m / 2, n / (n + m * x), m * x / (n + m * x));
    return {beta.upper, beta.lower, beta.logUpper, beta.logLower};
}

double Pick(const Tails& t, TailChoice tail)
{
    if (tail.Log) return tail.Lower ? t.logLower : t.logUpper;
    return tail.Lower ? t.lower : t.upper;
}

} // namespace

double StudentsCumulative(double t, double df) { return StudentsTails(t, df).upper; }

double StudentsInverse(double p, double df) { return StudentsQuantile(p, df, UpperTail); }

double StudentsProbability(double t, double df, TailChoice tail) { return Pick(StudentsTails(t, df), tail); }

// Brackets by unit steps from [0, 1], then bisects. Beyond the range of any printed table the
// step doubles instead, so that a tiny p is bracketed in a few hundred steps at most. The
// search runs on the tail beyond |t| (at most 1/2), the sign of t from the side asked for.
double StudentsQuantile(double p, double df, TailChoice tail)
{
    if (std::isnan(p) || !(df > 0)) return NotANumber;
    const Target given{p, tail};
    if (given.Nothing() || given.Everything()) return given.AtTop() ? Infinity : -Infinity;
    // The tail beyond |t|, as a plain probability g or as a logarithm, and the side of t.
    Target beyond{p, UpperTail};
    bool aboveCentre = true; // whether the given tail, read as an upper tail, lies above the centre
    if (!tail.Log) {
        if (p == 0.5) return 0;
        beyond.p = p < 0.5 ? p : 1 - p;
        aboveCentre = p < 0.5;
    } else if (p < -Ln2) {
        beyond = Target{p, LogUpperTail};
    } else {
        if (p == -Ln2) return 0;
        beyond.p = -std::expm1(p);
        aboveCentre = false;
    }
    // An upper tail below 1/2 lies above the centre; a lower tail below 1/2 below it.
    const double sign = (aboveCentre != tail.Lower) ? 1 : -1;
    const double g = beyond.p;
    if (!beyond.tail.Log) {
        // Closed forms: P(T > t) = atan(1/t)/pi for one degree of freedom and
        // (1 - t/sqrt(2 + t^2))/2 for two.
        if (df == 1) return sign / std::tan(Pi * g);
        if (df == 2) return sign * (1 - 2 * g) / std::sqrt(2 * g * (1 - g));
    }
    const auto tails = [df](double t) { return StudentsTails(t, df); };
    double lo = 0;
    double hi = 1;
    double step = 1;
    for (int k = 0; k < UnitSteps + MaxBracketSteps && BelowQuantile(tails, beyond, hi); ++k) {
        lo = hi;
        if (hi >= UnitSteps) step = hi;
        hi = hi + step;
    }
    return sign * Bisect(tails, beyond, lo, hi);
}

double ChiSquareCumulative(double x, double df) { return ChiSquareTails(x, df).upper; }

double ChiSquareInverse(double p, double df) { return ChiSquareQuantile(p, df, UpperTail); }

double ChiSquareProbability(double x, double df, TailChoice tail) { return Pick(ChiSquareTails(x, df), tail); }

double ChiSquareQuantile(double p, double df, TailChoice tail)
{
    if (!(df > 0)) return NotANumber;
    return InverseOnHalfLine([df](double x) { return ChiSquareTails(x, df); }, Target{p, tail});
}

double GammaProbability(double x, double shape, double scale, TailChoice tail)
{
    if (!(scale > 0)) return NotANumber;
    return Pick(GammaTails(shape, x / scale), tail);
}

double GammaQuantile(double p, double shape, double scale, TailChoice tail)
{
    if (!(shape > 0) || !(scale > 0)) return NotANumber;
    return scale * InverseOnHalfLine([shape](double x) { return GammaTails(shape, x); }, Target{p, tail});
}

double BetaProbability(double x, double a, double b, TailChoice tail)
{
    if (std::isnan(x)) return x;
    return Pick(BetaTails(a, b, std::clamp(x, 0.0, 1.0), std::clamp(1 - x, 0.0, 1.0)), tail);
}

double BetaQuantile(double p, double a, double b, TailChoice tail)
{
    if (!(a > 0) || !(b > 0)) return NotANumber;
    return InverseOnHalfLine([a, b](double x) { return BetaTails(a, b, x, 1 - x); }, Target{p, tail}, 1.0);
}

namespace {

// The quantile of upper-tail probability p by Newton steps on the tail from `guess`, and
// the density at the last point a step was taken from; none when a step leaves the
// half-line above `start` (the quantile of a larger p, at or below p's) or does not settle
// within a few steps.
struct NewtonQuantile {
    double Quantile = 0;
    double Density = 0;
};
std::optional<NewtonQuantile> ChiSquareNewton(double start, double guess, double p, double df)
{
    constexpr int MostSteps = 8;
    constexpr double Settled = 1e-12; // a step this small leaves an error the square of it
    const double a = df / 2.0;
    double x = guess;
    for (int step = 0; step < MostSteps; ++step) {
        const Tails t = ChiSquareTails(x, df);
        // The tail minus its target, on the side that is exact there (BelowQuantile).
        const double gap = p <= 0.5 ? p - t.upper : t.lower - (1 - p);
        const double density = x > 0 ? GammaFront(a, x / 2) / x : 0;
        if (!(density > 0) || !std::isfinite(density)) return std::nullopt;
        const double next = x - gap / density;
        if (!(next >= start) || !std::isfinite(next)) return std::nullopt;
        if (std::abs(next - x) <= Settled * next) return NewtonQuantile{next, density};
        x = next;
    }
    return std::nullopt;
}

// Where the quantile of upper tail p lies by the second-order Taylor series of the quantile
// function about the quantile x of the larger tail `previous`, f the density there:
// x + h - (f'/f) h^2 / 2 with h = (previous - p)/f, and f'/f = (a - 1)/x - 1/2 for the
// chi-square density of 2a degrees of freedom. Newton's method from there settles in one
// step where the tails are evenly spaced and close, rather than in two or three from x.
// Falls back to x where the series gives no point above it.
double TaylorStart(double x, double density, double previous, double p, double df)
{
    const double h = (previous - p) / density;
    const double slope = (df / 2.0 - 1) / x - 0.5;
    const double guess = x + h - slope * h * h / 2;
    return std::isfinite(guess) && guess >= x ? guess : x;
}

} // namespace

// Each quantile after the first starts its Newton steps from the previous quantile's Taylor
// series (TaylorStart); one that does not settle is found from scratch by ChiSquareInverse.
std::vector<double> ChiSquareInverses(const std::vector<double>& p, double df)
{
    std::vector<double> q(p.size(), 0.0);
    bool fromPrevious = false;
    double density = 0; // at the previous quantile, when fromPrevious
    for (std::size_t i = 1; i < p.size(); ++i) {
        std::optional<NewtonQuantile> x;
        if (fromPrevious && p[i] <= p[i - 1] && p[i] > 0 && p[i] < 1) {
            const double guess = density > 0 ? TaylorStart(q[i - 1], density, p[i - 1], p[i], df) : q[i - 1];
            x = ChiSquareNewton(q[i - 1], guess, p[i], df);
        }
        q[i] = x ? x->Quantile : ChiSquareInverse(p[i], df);
        density = x ? x->Density : 0;
        fromPrevious = std::isfinite(q[i]) && q[i] > 0;
    }
    return q;
}

double FCumulative(double x, double df1, double df2) { return FTails(x, df1, df2).upper; }

double FProbability(double x, double df1, double df2, TailChoice tail) { return Pick(FTails(x, df1, df2), tail); }

double FQuantile(double p, double df1, double df2, TailChoice tail)
{
    if (!(df1 > 0) || !(df2 > 0)) return NotANumber;
    return InverseOnHalfLine([df1, df2](double x) { return FTails(x, df1, df2); }, Target{p, tail});
}

double FInverse(double p, double df1, double df2) { return FQuantile(p, df1, df2, UpperTail); }

double PowerOneSample(int n, double alpha, double effect)
{
    const double c = StudentsInverse(alpha, n - 1);
    return StudentsCumulative(c - std::fabs(effect * std::sqrt(n)), n - 1);
}

} // namespace Numerics
