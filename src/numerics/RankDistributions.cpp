#include "numerics/RankDistributions.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"

#include <algorithm>
#include <cstdint>

namespace Numerics {

void Wilcoxon(int n1, int n2, std::vector<double>& dist)
{
    n1 = std::max(n1, 0);
    n2 = std::max(n2, 0);
    std::int64_t top = 0;
    for (int i = 1; i <= n1; ++i) top += static_cast<std::int64_t>(n2) + i;
    dist.assign(static_cast<std::size_t>(top) + 1, 0.0);
    for (int r = 1; r <= n2 + 1; ++r) WilcoxonSum(n1 + n2, r, n1, 0, dist);
    const double total = Sum(dist);
    for (std::int64_t w = 1; w <= top; ++w) dist[static_cast<std::size_t>(w)] /= total;
}

void WilcoxonSum(int N, int r, int j, std::int64_t s, std::vector<double>& dist)
{
    // A set needs j - 1 more ranks above r; a branch without them counts nothing.
    if (j < 1 || N - r < j - 1) return;
    const std::int64_t sum = s + r;
    if (j == 1) {
        if (sum >= 0 && sum <= UBound(dist)) dist[static_cast<std::size_t>(sum)] += 1.0;
        return;
    }
    for (int next = r + 1; next <= N; ++next) WilcoxonSum(N, next, j - 1, sum, dist);
}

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
