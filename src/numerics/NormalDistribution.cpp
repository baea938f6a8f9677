#include "numerics/NormalDistribution.h"

#include "numerics/Distributions.h"
#include "numerics/LogDensities.h"

#include <cmath>
#include <limits>

namespace Numerics {

namespace {

constexpr double kOneOverRootTwoPi = 0.398942280401432677939946059934;
constexpr double kRootThirtyTwo = 5.656854249492380195206754896838;

// exp(-x^2 / 2) * factor, with x^2 split into a part exact in a double (x rounded down to a
// sixteenth) and the rest, so that the exponent's rounding does not cost digits far out.
double GaussianTimes(double x, double factor)
{
    const double head = std::trunc(x * 16) / 16;
    const double rest = (x - head) * (x + head);
    return std::exp(-head * head * 0.5) * std::exp(-rest * 0.5) * factor;
}

// Both tails of the standard normal at x and their logarithms (the far tail's logarithm formed
// from the same approximation without the exponential, so that it holds to |x| near 1e154).
struct NormalTails {
    double lower, upper, logLower, logUpper;
};
NormalTails NormalTailsAt(double x);

} // namespace

double ALNORM(double x, bool upper)
{
    if (std::isnan(x)) return x;
    const NormalTails t = NormalTailsAt(x);
    return upper ? t.upper : t.lower;
}

namespace {

NormalTails NormalTailsAt(double x)
{
    static constexpr double a[5] = {2.2352520354606839287, 161.02823106855587881, 1067.6894854603709582,
                                    18154.981253343561249, 0.065682337918207449113};
    static constexpr double b[4] = {47.20258190468824187, 976.09855173777669322, 10260.932208618978205,
                                    45507.789335026729956};
    static constexpr double c[9] = {0.39894151208813466764, 8.8831497943883759412, 93.506656132177855979,
                                    597.27027639480026226,  2494.5375852903726711, 6848.1904505362823326,
                                    11602.651437647350124,  9842.7148383839780218, 1.0765576773720192317e-8};
    static constexpr double d[8] = {22.266688044328115691, 235.38790178262499861, 1519.377599407554805,
                                    6485.558298266760755,  18615.571640885098091, 34900.952721145977266,
                                    38912.003286093271411, 19685.429676859990727};
    static constexpr double p[6] = {0.21589853405795699,     0.1274011611602473639, 0.022235277870649807,
                                    0.001421619193227893466, 2.9112874951168792e-5, 0.02307344176494017303};
    static constexpr double q[5] = {1.28426009614491121, 0.468238212480865118, 0.0659881378689285515,
                                    0.00378239633202758244, 7.29751555083966205e-5};

    const double y = std::fabs(x);
    if (y <= 0.67448975) {
        // The centre: 1/2 plus or minus a rational function of x^2 times x.
        double numerator = 0, denominator = 0;
        if (y > std::numeric_limits<double>::epsilon() * 0.5) {
            const double xsq = x * x;
            numerator = a[4] * xsq;
            denominator = xsq;
            for (int i = 0; i < 3; ++i) {
                numerator = (numerator + a[i]) * xsq;
                denominator = (denominator + b[i]) * xsq;
            }
        }
        const double half = x * (numerator + a[3]) / (denominator + b[3]);
        const double lower = 0.5 + half, upper = 0.5 - half;
        return {lower, upper, std::log(lower), std::log(upper)};
    }
    // Beyond it the tail away from the centre, the smaller, is computed; the other is one
    // less it.
    double far = 0, logFar = 0;
    // ln(exp(-y^2 / 2) * factor), split as GaussianTimes splits it.
    const auto logGaussianTimes = [y](double factor) {
        const double head = std::trunc(y * 16) / 16;
        const double rest = (y - head) * (y + head);
        return -head * head * 0.5 - rest * 0.5 + std::log(factor);
    };
    if (y <= kRootThirtyTwo) {
        double numerator = c[8] * y, denominator = y;
        for (int i = 0; i < 7; ++i) {
            numerator = (numerator + c[i]) * y;
            denominator = (denominator + d[i]) * y;
        }
        far = GaussianTimes(y, (numerator + c[7]) / (denominator + d[7]));
        logFar = logGaussianTimes((numerator + c[7]) / (denominator + d[7]));
    } else {
        const double xsq = 1.0 / (y * y);
        double numerator = p[5] * xsq, denominator = xsq;
        for (int i = 0; i < 4; ++i) {
            numerator = (numerator + p[i]) * xsq;
            denominator = (denominator + q[i]) * xsq;
        }
        const double ratio = xsq * (numerator + p[4]) / (denominator + q[4]);
        // Beyond 37.5 the tail is below the smallest double; its logarithm is not.
        far = y < 37.5193 ? GaussianTimes(y, (kOneOverRootTwoPi - ratio) / y) : 0;
        logFar = logGaussianTimes((kOneOverRootTwoPi - ratio) / y);
    }
    // far is P(Z > |x|): the upper tail for a positive x, the lower for a negative one.
    const double near = 1.0 - far;
    const double logNear = far >= std::numeric_limits<double>::min() ? std::log1p(-far) : Log1MinusExp(logFar);
    return x > 0 ? NormalTails{near, far, logNear, logFar} : NormalTails{far, near, logFar, logNear};
}

} // namespace

double NormalCumulative(double z) { return ALNORM(z, true); }

double NormalProbability(double x, TailChoice tail)
{
    if (std::isnan(x)) return x;
    if (std::isinf(x)) {
        const bool inTail = (x > 0) == tail.Lower;
        return tail.Log ? (inTail ? 0 : -std::numeric_limits<double>::infinity()) : (inTail ? 1 : 0);
    }
    const NormalTails t = NormalTailsAt(x);
    if (tail.Log) return tail.Lower ? t.logLower : t.logUpper;
    return tail.Lower ? t.lower : t.upper;
}

namespace {

// AS 241 for the lower-tail probability p, with r = sqrt(-ln min(p, 1 - p)) given (so that a
// tail given as a logarithm need not be formed).
double Wichura(double p, double r);

} // namespace

double InverseNormal(double p)
{
    if (std::isnan(p)) return p;
    if (p <= 0) return -std::numeric_limits<double>::infinity();
    if (p >= 1) return std::numeric_limits<double>::infinity();
    const double q = p - 0.5;
    return Wichura(p, std::fabs(q) <= 0.425 ? 0 : std::sqrt(-std::log(q < 0 ? p : 1 - p)));
}

// The quantile of the far tail (probability at most 1/2, as its logarithm), then Newton steps
// on that logarithm where AS 241 has run out of digits: ln Q(z) has slope -phi(z)/Q(z).
double NormalQuantile(double p, TailChoice tail)
{
    if (std::isnan(p)) return p;
    constexpr double inf = std::numeric_limits<double>::infinity();
    const bool nothing = tail.Log ? p == -inf : p <= 0;
    const bool everything = tail.Log ? p >= 0 : p >= 1;
    if (tail.Log ? p > 0 : (p < 0 || p > 1)) return std::numeric_limits<double>::quiet_NaN();
    if (nothing) return tail.Lower ? -inf : inf;
    if (everything) return tail.Lower ? inf : -inf;
    if (!tail.Log) return tail.Lower ? InverseNormal(p) : -InverseNormal(p);
    // The lower-tail probability, where it is not tiny.
    const double lower = tail.Lower ? std::exp(p) : -std::expm1(p);
    if (std::fabs(lower - 0.5) <= 0.425) return Wichura(lower, 0);
    // The smaller tail as a logarithm, and the side it lies on.
    const bool givenIsSmaller = p < -0.69314718055994530942;
    const double logSmall = givenIsSmaller ? p : Log1MinusExp(p);
    const bool smallIsLower = givenIsSmaller == tail.Lower;
    double z = Wichura(0, std::sqrt(-logSmall)); // p = 0 only picks AS 241's tail branch
    z = std::fabs(z);
    if (logSmall < -25) { // beyond r = 5 AS 241's second range; a few steps settle the last digits
        for (int step = 0; step < 4; ++step) {
            const NormalTails t = NormalTailsAt(z);
            const double logDensity = -0.918938533204672741780329736406 - 0.5 * z * z;
            const double next = z + (t.logUpper - logSmall) * std::exp(t.logUpper - logDensity);
            if (!std::isfinite(next)) break;
            const bool settled = std::fabs(next - z) <= 1e-16 * z;
            z = next;
            if (settled) break;
        }
    }
    return smallIsLower ? -z : z;
}

namespace {

double Wichura(double p, double r)
{
    const double q = p - 0.5;
    if (std::fabs(q) <= 0.425) {
        const double r = 0.180625 - q * q;
        return q *
               (((((((r * 2509.0809287301226727 + 33430.575583588128105) * r + 67265.770927008700853) * r +
                    45921.953931549871457) * r + 13731.693765509461125) * r + 1971.5909503065514427) * r +
                 133.14166789178437745) * r + 3.387132872796366608) /
               (((((((r * 5226.495278852545925 + 28729.085735721942674) * r + 39307.89580009271061) * r +
                    21213.794301586595867) * r + 5394.1960214247511077) * r + 687.1870074920579083) * r +
                 42.313330701600911252) * r + 1.0);
    }
    // Within 0.075 of either end: a rational function of r = sqrt(-ln t), t the nearer tail.
    double z;
    if (r <= 5) { // min(p, 1 - p) >= exp(-25), about 1.4e-11
        r -= 1.6;
        z = (((((((r * 7.7454501427834140764e-4 + 0.0227238449892691845833) * r + 0.24178072517745061177) * r +
                 1.27045825245236838258) * r + 3.64784832476320460504) * r + 5.7694972214606914055) * r +
              4.6303378461565452959) * r + 1.42343711074968357734) /
            (((((((r * 1.05075007164441684324e-9 + 5.475938084995344946e-4) * r + 0.0151986665636164571966) * r +
                 0.14810397642748007459) * r + 0.68976733498510000455) * r + 1.6763848301838038494) * r +
              2.05319162663775882187) * r + 1.0);
    } else {
        r -= 5;
        z = (((((((r * 2.01033439929228813265e-7 + 2.71155556874348757815e-5) * r + 0.0012426609473880784386) * r +
                 0.026532189526576123093) * r + 0.29656057182850489123) * r + 1.7848265399172913358) * r +
              5.4637849111641143699) * r + 6.6579046435011037772) /
            (((((((r * 2.04426310338993978564e-15 + 1.4215117583164458887e-7) * r + 1.8463183175100546818e-5) * r +
                 7.868691311456132591e-4) * r + 0.0148753612908506148525) * r + 0.13692988092273580531) * r +
              0.59983220655588793769) * r + 1.0);
    }
    return q < 0 ? -z : z;
}

} // namespace

} // namespace Numerics
