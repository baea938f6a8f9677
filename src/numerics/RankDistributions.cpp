#include "numerics/RankDistributions.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"

#include <algorithm>
#include <cstdint>

namespace Numerics {

int WilcoxonInverse(double p, const std::vector<double>& dist)
{
    const int top = UBound(dist);
    if (top < 0 || p < dist[static_cast<std::size_t>(top)]) return -1;
    double tail = dist[static_cast<std::size_t>(top)];
    for (int w = top - 1; w >= 1; --w) {
        tail += dist[static_cast<std::size_t>(w)]; // P(W >= w)
        if (p < tail) return w + 1;
    }
    return 0;
}

void SignedRankDistribution(int n, std::vector<double>& dist)
{
    n = std::max(n, 0);
    const std::int64_t top = static_cast<std::int64_t>(n) * (n + 1LL) / 2;
    dist.assign(static_cast<std::size_t>(top) + 1, 0.0);
    dist[0] = 1.0;
    // Rank i joins: a subset either leaves it out or adds i to its sum, each with probability
    // one half. Halving at every step keeps probabilities rather than counts, which stay exact
    // (multiples of 2^-n) as far as counts would, and cannot overflow for large n.
    std::int64_t reached = 0;
    for (int i = 1; i <= n; ++i) {
        reached += i;
        for (std::int64_t w = reached; w >= 0; --w) {
            const double with = w >= i ? dist[static_cast<std::size_t>(w - i)] : 0.0;
            dist[static_cast<std::size_t>(w)] = 0.5 * (dist[static_cast<std::size_t>(w)] + with);
        }
    }
}

double SignedRank(int n, int k)
{
    std::vector<double> dist;
    SignedRankDistribution(n, dist);
    double tail = 0.0;
    for (int w = std::max(k, 0); w <= UBound(dist); ++w) tail += dist[static_cast<std::size_t>(w)];
    return tail;
}

int SignedRankInverse(double p, const std::vector<double>& dist)
{
    const int top = UBound(dist);
    if (top < 0 || p < dist[0]) return -1;
    double lower = dist[0];
    for (int i = 1; i <= top; ++i) {
        lower += dist[static_cast<std::size_t>(i)]; // P(W+ <= i), which is P(W+ >= top - i)
        if (p < lower) return top - i + 1;
    }
    return 0;
}

} // namespace Numerics
