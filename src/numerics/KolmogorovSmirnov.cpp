#include "numerics/KolmogorovSmirnov.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Numerics {

double KSTwoEqual(int m, int n, std::int64_t d)
{
    if (m < 1 || n < 1) return std::nan("");
    const std::int64_t s = std::min(m, n);
    const std::int64_t l = std::max(m, n);
    const double sl = static_cast<double>(s * l);
    // The band's half-width in units of 1/(s*l), with half a unit of margin so that the
    // integer comparisons below are safe from rounding.
    const double g = (static_cast<double>(d) / sl) * sl + 0.5;
    const auto outside = [g](std::int64_t gap) { return static_cast<double>(gap) > g; };

    // u[k + 1] carries the probability of reaching (i, k) inside the band, as the number of
    // admissible paths divided by C(i + k, i); column i = 0 first.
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
    }
    return u[static_cast<std::size_t>(l + 1)];
}

double InverseKSTwo(int m, int n, double p)
{
    if (m < 1 || n < 1) return std::nan("");
    const std::int64_t mn = static_cast<std::int64_t>(m) * n;
    std::int64_t lo = 1, hi = mn;
    // Halving: at most 63 steps.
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
