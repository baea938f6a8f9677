#include "numerics/StudentizedRange.h"

#include "numerics/Distributions.h"
#include "numerics/GammaFunctions.h"
#include "numerics/NormalDistribution.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <utility>

namespace Numerics {

namespace {

constexpr int kNoDfCorrectionFrom = 120; // the first approximation takes no df terms from here on

// 10-point Gauss-Legendre rule on [a, b].
template <class F>
double GaussLegendre(const F& f, double a, double b)
{
    static constexpr std::array<double, 5> node = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                                                   0.8650633666889845, 0.9739065285171717};
    static constexpr std::array<double, 5> weight = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                                                     0.1494513491505806, 0.0666713443086881};
    const double mid = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    double sum = 0.0;
    for (std::size_t i = 0; i < node.size(); ++i)
        sum += weight[i] * (f(mid - half * node[i]) + f(mid + half * node[i]));
    return sum * half;
}

// Adaptive Gauss-Legendre: halves an interval until its two halves agree with the whole.
template <class F>
double AdaptiveIntegral(const F& f, double a, double b, double whole, double tolerance, int depth)
{
    const double mid = 0.5 * (a + b);
    const double left = GaussLegendre(f, a, mid);
    const double right = GaussLegendre(f, mid, b);
    if (depth <= 0 || std::fabs(left + right - whole) <= tolerance) return left + right;
    return AdaptiveIntegral(f, a, mid, left, tolerance / 2, depth - 1) +
           AdaptiveIntegral(f, mid, b, right, tolerance / 2, depth - 1);
}

template <class F>
double Integral(const F& f, double a, double b, double tolerance)
{
    return AdaptiveIntegral(f, a, b, GaussLegendre(f, a, b), tolerance, 12);
}

// The nodes of a 10-point Gauss-Legendre rule on each unit interval of [-8.5, 8.5], with the
// normal density folded into the weights and the normal distribution function at each node.
struct RangeNodes {
    static constexpr int Count = 170;
    std::array<double, Count> z{};
    std::array<double, Count> weightedDensity{};
    std::array<double, Count> lowerTail{};

    RangeNodes()
    {
        static constexpr std::array<double, 5> node = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                                                       0.8650633666889845, 0.9739065285171717};
        static constexpr std::array<double, 5> weight = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                                                         0.1494513491505806, 0.0666713443086881};
        std::size_t at = 0;
        for (int interval = 0; interval < 17; ++interval) {
            const double mid = -8.0 + interval;
            for (std::size_t i = 0; i < node.size(); ++i) {
                for (double sign : {-1.0, 1.0}) {
                    const double zi = mid + sign * 0.5 * node[i];
                    z[at] = zi;
                    weightedDensity[at] = 0.5 * weight[i] * 0.3989422804014327 * std::exp(-0.5 * zi * zi);
                    lowerTail[at] = 0.5 * std::erfc(-zi / std::sqrt(2.0));
                    ++at;
                }
            }
        }
    }
};

// x^n by squaring: the range integrand raises to r - 1 at every node, and std::pow costs
// several times the few multiplications an integer exponent needs.
double IntegerPower(double x, int n)
{
    double result = 1.0;
    for (; n > 0; n /= 2) { // halves n each turn: at most 31 turns
        if (n % 2 == 1) result *= x;
        x *= x;
    }
    return result;
}

// P(the range of r independent standard normals is below w):
// r times the integral of phi(z) (Phi(z) - Phi(z - w))^(r - 1) over z.
double RangeProbability(double w, int r)
{
    if (!(w > 0.0)) return 0.0;
    if (std::isinf(w)) return 1.0;
    static const RangeNodes nodes;
    const double root2 = std::sqrt(2.0);
    double sum = 0.0;
    for (std::size_t i = 0; i < RangeNodes::Count; ++i) {
        const double shifted = nodes.z[i] - w;
        const double below = shifted < -9.0 ? 0.0 : 0.5 * std::erfc(-shifted / root2);
        const double inside = nodes.lowerTail[i] - below;
        if (inside > 0.0) sum += nodes.weightedDensity[i] * IntegerPower(inside, r - 1);
    }
    const double probability = r * sum;
    return probability > 1.0 ? 1.0 : probability;
}

} // namespace

// The probability integral is taken directly, to the tolerance asked (by default about ten
// decimals): the range probability averaged over the distribution of s = sqrt(chi-square(df)
// / df), integrated in u = ln s.
double StudentizedRangeCumulative(double q, double df, int r, double tolerance)
{
    if (std::isnan(q) || df < 1 || r < 2) return std::nan("");
    if (q <= 0.0) return 1.0;
    const double v = df;
    const double logConstant = std::log(2.0) + (v / 2.0) * std::log(v / 2.0) - GammaLog(v / 2.0);
    const auto integrand = [&](double u) {
        const double s = std::exp(u);
        const double logDensity = logConstant + v * u - v * s * s / 2.0;
        return std::exp(logDensity) * RangeProbability(q * s, r);
    };
    // The density of u has its mode at 0 and a spread of about 1 / sqrt(2 df); its left tail
    // falls like exp(df u), which is long for small df.
    const double spread = 1.0 / std::sqrt(2.0 * v);
    const double lowest = -std::max(40.0 / v, 12.0 * spread);
    const double highest = std::log1p(12.0 * spread);
    double lower = 0.0;
    for (const auto& [from, to] : {std::pair{lowest, -3.0 * spread}, std::pair{-3.0 * spread, 0.0},
                                   std::pair{0.0, 3.0 * spread}, std::pair{3.0 * spread, highest}})
        lower += Integral(integrand, from, to, tolerance);
    const double upper = 1.0 - lower;
    return upper < 0.0 ? 0.0 : (upper > 1.0 ? 1.0 : upper);
}

double QTRNG(double p, double df, int r)
{
    const double v = df;
    double t = InverseNormal(0.5 + 0.5 * p);
    if (df < kNoDfCorrectionFrom) t = t + (t * t * t + t) / v / 4.0;
    double s = 0.8843 - 0.2368 * t;
    if (df < kNoDfCorrectionFrom) s = s - 1.214 / v + 1.208 * t / v;
    return t * (s * std::log(r - 1.0) + 1.4142);
}

// Secant steps from the first approximation, each kept inside the bracket the evaluations so
// far have found (the excess is 1 - alpha > 0 at q = 0 and falls as q grows): a step that leaves
// it bisects the bracket instead, or doubles q while no upper end is known. Near the quantile
// the secant converges superlinearly, so about five evaluations of the probability integral
// reach ten significant figures; the bound on the steps is reported as no answer.
double StudentizedRangeInverse(double alpha, double df, int r, RangeAccuracy accuracy)
{
    if (std::isnan(alpha) || df < 1 || r < 2) return std::nan("");
    if (alpha >= 1.0) return 0.0;
    if (alpha <= 0.0) return HUGE_VAL;
    const auto excess = [&](double q) { return StudentizedRangeCumulative(q, df, r, accuracy.Probability) - alpha; };
    const double relativeTolerance = accuracy.Quantile;
    constexpr int maxSteps = 100;

    double lo = 0.0, hi = HUGE_VAL;
    const auto narrow = [&](double q, double f) {
        if (f > 0.0) lo = std::max(lo, q);
        else hi = std::min(hi, q);
    };
    double q0 = QTRNG(1.0 - alpha, df, r);
    if (!(q0 > 0.0) || !std::isfinite(q0)) q0 = 1.0;
    double f0 = excess(q0);
    if (f0 == 0.0) return q0;
    narrow(q0, f0);
    // The approximation's own slope in the probability turns the first excess into a step of
    // Newton's kind; a slope that leads outside the bracket falls back to a 1 % step.
    const double h = 0.01 * std::min(alpha, 1.0 - alpha);
    const double slope = (QTRNG(1.0 - alpha + h, df, r) - QTRNG(1.0 - alpha - h, df, r)) / (2.0 * h);
    double q1 = q0 + f0 * slope;
    if (!(q1 > lo && q1 < hi) || q1 == q0) q1 = f0 > 0.0 ? q0 * 1.01 : q0 / 1.01;
    double f1 = excess(q1);
    for (int step = 0; step < maxSteps; ++step) {
        if (f1 == 0.0) return q1;
        narrow(q1, f1);
        double next = f1 != f0 ? q1 - f1 * (q1 - q0) / (f1 - f0) : std::nan("");
        if (!(next > lo && next < hi)) next = std::isfinite(hi) ? 0.5 * (lo + hi) : 2.0 * std::max(lo, q1);
        if (std::fabs(next - q1) <= relativeTolerance * next || (std::isfinite(hi) && hi - lo <= relativeTolerance * hi))
            return next;
        q0 = q1;
        f0 = f1;
        q1 = next;
        f1 = excess(q1);
    }
    return std::nan("");
}

// The integral gives the lower tail to an absolute 1e-11; the upper is one less it, so that
// neither tail is good to more than that below 1e-11, and their logarithms are the logarithms
// of those values.
double StudentizedRangeProbability(double q, double means, double df, TailChoice tail)
{
    if (std::isnan(q) || std::isnan(means) || std::isnan(df)) return q + means + df;
    if (!(means >= 2) || means != std::floor(means) || means > 1e6 || !(df >= 1)) return std::nan("");
    const double upper = StudentizedRangeCumulative(q, df, static_cast<int>(means));
    const double value = tail.Lower ? 1.0 - upper : upper;
    return tail.Log ? std::log(value) : value;
}

double StudentizedRangeQuantile(double p, double means, double df, TailChoice tail)
{
    if (std::isnan(p) || std::isnan(means) || std::isnan(df)) return p + means + df;
    if (!(means >= 2) || means != std::floor(means) || means > 1e6 || !(df >= 1)) return std::nan("");
    const double value = tail.Log ? std::exp(p) : p;
    if (!(value >= 0 && value <= 1)) return std::nan("");
    const double alpha = tail.Lower ? (tail.Log ? -std::expm1(p) : 1.0 - p) : value;
    return StudentizedRangeInverse(alpha, df, static_cast<int>(means));
}

} // namespace Numerics
