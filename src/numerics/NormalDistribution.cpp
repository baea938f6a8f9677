#include "numerics/NormalDistribution.h"

#include <cmath>
#include <limits>

namespace Numerics {

// Hill's algorithm AS 66, with one cut-off (15) for both tails in place of the published
// machine-dependent pair.
double ALNORM(double x, bool upper)
{
    bool up = upper;
    double z = x;
    if (z < 0) {
        up = !up;
        z = -z;
    }
    double a;
    if (z > 15) {
        a = 0;
    } else {
        const double y = z * z / 2;
        if (z > 1.28) {
            a = 0.398942280385 * std::exp(-y) /
                (z - 3.8052e-8 +
                 1.00000615302 /
                     (z + 3.98064794e-4 +
                      1.98615381364 /
                          (z - 0.151679116635 +
                           5.29330324926 /
                               (z + 4.8385912808 - 15.1508972451 / (z + 0.742380924027 + 30.789933034 / (z + 3.99019417011))))));
        } else {
            a = 0.5 - z * (0.398942280444 -
                           0.399903438504 * y / (y + 5.75885480458 - 29.8213557807 / (y + 2.62433121679 + 48.6959930692 / (y + 5.92885724438))));
        }
    }
    return up ? a : 1 - a;
}

double NormalCumulative(double z) { return ALNORM(z, true); }

// Beasley and Springer's algorithm AS 111 with its coefficients rounded to seven decimals.
// The ends of the support give the infinities rather than a quantile of 0.
double InverseNormal(double p)
{
    if (std::isnan(p)) return p;
    const double q = p - 0.5;
    if (std::fabs(q) < 0.42) {
        const double r = q * q;
        return q * (((-25.4410605 * r + 41.3911977) * r - 18.6150006) * r + 2.5066282) /
               ((((3.1308291 * r - 21.062241) * r + 23.0833674) * r - 8.4735109) * r + 1);
    }
    double r = q > 0 ? 1 - p : p;
    if (!(r > 0)) return q > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    r = std::sqrt(-std::log(r));
    const double z = (((2.3212128 * r + 4.8501413) * r - 2.2979648) * r - 2.7871893) / ((1.6370678 * r + 3.5438892) * r + 1);
    return q < 0 ? -z : z;
}

} // namespace Numerics
