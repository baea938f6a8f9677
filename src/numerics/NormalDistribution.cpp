#include "numerics/NormalDistribution.h"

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

} // namespace

double ALNORM(double x, bool upper)
{
    if (std::isnan(x)) return x;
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
        return upper ? 0.5 - half : 0.5 + half;
    }
    // Beyond it the tail away from the centre, the smaller, is computed; the other is one
    // less it.
    double far;
    if (y <= kRootThirtyTwo) {
        double numerator = c[8] * y, denominator = y;
        for (int i = 0; i < 7; ++i) {
            numerator = (numerator + c[i]) * y;
            denominator = (denominator + d[i]) * y;
        }
        far = GaussianTimes(y, (numerator + c[7]) / (denominator + d[7]));
    } else if (y < 37.5193) {
        const double xsq = 1.0 / (x * x);
        double numerator = p[5] * xsq, denominator = xsq;
        for (int i = 0; i < 4; ++i) {
            numerator = (numerator + p[i]) * xsq;
            denominator = (denominator + q[i]) * xsq;
        }
        const double ratio = xsq * (numerator + p[4]) / (denominator + q[4]);
        far = GaussianTimes(y, (kOneOverRootTwoPi - ratio) / y);
    } else {
        far = 0; // below the smallest double
    }
    // far is P(Z > |x|): the upper tail for a positive x, the lower for a negative one.
    const bool farTail = (x > 0) == upper;
    return farTail ? far : 1.0 - far;
}

double NormalCumulative(double z) { return ALNORM(z, true); }

double InverseNormal(double p)
{
    if (std::isnan(p)) return p;
    if (p <= 0) return -std::numeric_limits<double>::infinity();
    if (p >= 1) return std::numeric_limits<double>::infinity();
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
    // Within 0.075 of either end: a rational function of sqrt(-ln r), r the nearer tail.
    double r = std::sqrt(-std::log(q < 0 ? p : 1 - p));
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

} // namespace Numerics
