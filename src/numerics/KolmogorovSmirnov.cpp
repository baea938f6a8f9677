#include "numerics/KolmogorovSmirnov.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

thread_local long long latticeSteps = 0;

// The exact count. Each value u(i, k) is the number of admissible paths to (i, k) divided by
// C(i + l, i), at most 1 and, when not 0, at least 1 / C(s + l, s). Below KSExactBelow that
// binomial stays under C(200, 99) < 1e59, so no value falls near the smallest normal double
// (2e-308) and none is lost. At m = n = 2,500 the values on the diagonal itself fall to
// 1e-312 a third of the way along (i = 833), and the paths through the subnormal and
// underflowed values there are lost: the probability levelled off near 0.757.
double CountedKSTwo(std::int64_t s, std::int64_t l, std::int64_t d)
{
    const double sl = static_cast<double>(s * l);
    // The band's half-width in units of 1/(s*l), with half a unit of margin so that the
    // integer comparisons below are safe from rounding.
    const double g = (static_cast<double>(d) / sl) * sl + 0.5;
    const auto outside = [g](std::int64_t gap) { return static_cast<double>(gap) > g; };

    // u[k + 1] carries the value at (i, k); column i = 0 first.
    std::vector<double> u(static_cast<std::size_t>(l) + 2, 0.0);
    u[1] = 1.0;
    for (std::int64_t k = 1; k <= l; ++k) u[static_cast<std::size_t>(k + 1)] = outside(s * k) ? 0.0 : 1.0;
    for (std::int64_t i = 1; i <= s; ++i) {
        const double w = static_cast<double>(i) / static_cast<double>(i + l);
        u[1] = outside(l * i) ? 0.0 : w * u[1];
        for (std::int64_t k = 1; k <= l; ++k) {
            const auto at = static_cast<std::size_t>(k + 1);
            u[at] = outside(std::llabs(l * i - s * k)) ? 0.0 : u[at - 1] + w * u[at];
        }
        latticeSteps += l;
    }
    return u[static_cast<std::size_t>(l + 1)];
}

} // namespace

namespace Numerics {

long long KSLatticeSteps() { return latticeSteps; }

double KolmogorovLimit(double x)
{
    if (!(x > 0)) return 0.0;
    if (x < 1) {
        // The theta-function form, which converges fast where the alternating one does not:
        // sqrt(2 pi) / x times the sum over odd k of exp(-k^2 pi^2 / (8 x^2)); for every x < 1
        // the terms after k = 7 are below 1e-42 of the first.
        const double z = -(std::numbers::pi * std::numbers::pi / 8) / (x * x);
        const double w = std::log(x);
        double sum = 0.0;
        for (int k = 1; k <= 7; k += 2) sum += std::exp(k * k * z - w);
        return sum * std::sqrt(2 * std::numbers::pi);
    }
    // 1 - 2 sum of (-1)^(k-1) exp(-2 k^2 x^2): for x >= 1 the terms after k = 6 are below 1e-42.
    double sum = 1.0;
    double sign = -1.0;
    for (int k = 1; k <= 6; ++k, sign = -sign) sum += 2 * sign * std::exp(-2.0 * k * k * x * x);
    return sum;
}

double KSTwoEqual(int m, int n, std::int64_t d)
{
    if (m < 1 || n < 1) return std::nan("");
    const std::int64_t s = std::min(m, n);
    const std::int64_t l = std::max(m, n);
    if (s * l < KSExactBelow) return CountedKSTwo(s, l, d);
    if (d >= s * l) return 1.0;
    const double mn = static_cast<double>(s * l);
    return KolmogorovLimit(std::sqrt(mn / static_cast<double>(s + l)) * static_cast<double>(d) / mn);
}

double InverseKSTwo(int m, int n, double p)
{
    if (m < 1 || n < 1) return std::nan("");
    const std::int64_t mn = static_cast<std::int64_t>(m) * n;
    std::int64_t lo = 1, hi = mn;
    // Halving: at most 63 steps, each an exact count of fewer than KSExactBelow points or one
    // value of the limit.
    while (hi - lo > 1) {
        const std::int64_t mid = (lo + hi) / 2;
        if (p < KSTwoEqual(m, n, mid))
            hi = mid;
        else
            lo = mid;
    }
    const std::int64_t d = p < KSTwoEqual(m, n, lo) ? lo : hi;
    return static_cast<double>(d) / static_cast<double>(mn);
}

} // namespace Numerics
