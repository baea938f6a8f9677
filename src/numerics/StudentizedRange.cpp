#include "numerics/StudentizedRange.h"

#include "numerics/NormalDistribution.h"

#include <array>
#include <cmath>

namespace Numerics {

namespace {

constexpr double kStep = 0.45;         // node spacing of both integrals
constexpr int kMaxInfiniteDf = 120;    // above this the inner integral over the variance is dropped
constexpr double kRowCutoff = 0.0001;  // a row this small, after the first rows, ends the outer integral
constexpr double kNodeCutoff = 0.00003;
constexpr int kMinRows = 7, kMaxRows = 15;
constexpr int kMinNodes = 3, kNodes = 15;

// The inner integral's nodes, on the side of +h (0..14) and of -h (15..29), made on first use.
struct Nodes {
    std::array<double, 2 * kNodes> q{};
    std::array<double, 2 * kNodes> v{};
    std::array<bool, 2 * kNodes> made{};
};

} // namespace

double StudentizedRangeCumulative(double q, int df, int r)
{
    const double rr = r;
    const double v = df;
    const double g = kStep * std::pow(rr, -0.2);
    const double gmid = 0.5 * std::log(rr);
    const double r1 = rr - 1.0;
    double c = std::log(rr * g * 0.39894228);
    const bool finiteDf = df <= kMaxInfiniteDf;
    double h = 0.0;
    if (finiteDf) {
        h = kStep * std::pow(v, -0.5);
        const double m = v / 2.0;
        double a = 0.0;
        if (df == 1)
            a = 0.193064705;
        else if (df == 2)
            a = 0.293525326;
        else
            a = std::sqrt(m) * 0.318309886 / (1.0 + ((-0.00268132716 / m + 0.00347222222) / m + 0.0833333333) / m);
        c = std::log(h * g * a * rr);
    }

    Nodes nodes;
    double sum = 0.0;
    double pk1 = 1.0, pk2 = 1.0;
    for (int k = 1; k <= kMaxRows; ++k) {
        // The centre row once, then each offset on the positive side before the negative one.
        const int sides = k == 1 ? 1 : 2;
        for (int side = 0; side < sides; ++side) {
            const double offset = (k - 1) * g;
            const double gk = gmid + (side == 0 ? offset : -offset);
            double pk = 0.0;
            if (pk2 > kRowCutoff || k <= kMinRows) {
                const double w0 = c - gk * gk / 2.0;
                const double pz = ALNORM(gk, true);
                double x = ALNORM(gk - q, true) - pz;
                if (x > 0.0) pk = std::exp(w0 + r1 * std::log(x));
                if (finiteDf) {
                    for (int nodeSide = 0; nodeSide < 2; ++nodeSide) {
                        const double hs = nodeSide == 0 ? h : -h;
                        for (int j = 1; j <= kNodes; ++j) {
                            const int jj = j + nodeSide * kNodes;
                            const auto at = static_cast<std::size_t>(jj - 1);
                            if (!nodes.made[at]) {
                                const double hj = hs * j;
                                const double ehj = std::exp(hj);
                                nodes.q[at] = q * ehj;
                                nodes.v[at] = v * (hj + 0.5 - ehj * ehj / 2.0);
                                nodes.made[at] = true;
                            }
                            double pj = 0.0;
                            x = ALNORM(gk - nodes.q[at], true) - pz;
                            if (x > 0.0) pj = std::exp(w0 + nodes.v[at] + r1 * std::log(x));
                            pk += pj;
                            if (pj <= kNodeCutoff && (jj > kMinNodes || k > kMinRows)) break;
                        }
                    }
                }
            }
            sum += pk;
            if (k > kMinRows && pk <= kRowCutoff && pk1 <= kRowCutoff) return 1.0 - sum;
            pk2 = pk1;
            pk1 = pk;
        }
    }
    return 1.0 - sum;
}

double QTRNG(double p, int df, int r)
{
    const double v = df;
    double t = InverseNormal(0.5 + 0.5 * p);
    if (df < kMaxInfiniteDf) t = t + (t * t * t + t) / v / 4.0;
    double s = 0.8843 - 0.2368 * t;
    if (df < kMaxInfiniteDf) s = s - 1.214 / v + 1.208 * t / v;
    return t * (s * std::log(r - 1.0) + 1.4142);
}

double StudentizedRangeInverse(double alpha, int df, int r)
{
    const double p = 1.0 - alpha;
    const auto lowerTail = [&](double q) { return 1.0 - StudentizedRangeCumulative(q, df, r); };

    double q1 = QTRNG(p, df, r);
    double p1 = lowerTail(q1);
    if (std::fabs(p1 - p) < 0.0005) return q1;

    double p2 = p1 > p ? 1.75 * p - 0.75 * p1 : p + 0.75 * (p - p1) * (1.0 - p) / (1.0 - p1);
    if (p2 < 0.8) p2 = 0.8;
    if (p2 > 0.995) p2 = 0.995;
    double q2 = QTRNG(p2, df, r);

    double qn = q2;
    for (int step = 1; step <= 19; ++step) {
        const double pn = lowerTail(q2);
        const double e1 = p1 - p;
        const double e2 = pn - p;
        // Two points of equal probability give no secant (it would divide 0 by 0).
        if (e2 == e1) return q1;
        qn = (e2 * q1 - e1 * q2) / (e2 - e1);
        if (std::fabs(e2) < std::fabs(e1)) {
            q1 = q2;
            p1 = pn;
        }
        if (std::fabs(p1 - p) < 0.00005) return qn;
        q2 = qn;
    }
    return qn;
}

} // namespace Numerics
