#include "numerics/WilcoxonClass.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"

#include <algorithm>
#include <cstdint>

void WilcoxonClass::Constructor(int n1, int n2)
{
    this->n1 = std::max(n1, 0);
    this->n2 = std::max(n2, 0);
    T.assign(static_cast<std::size_t>(std::min(this->n1, this->n2)) + 1,
             std::vector<std::vector<double>>(static_cast<std::size_t>(std::max(this->n1, this->n2)) + 1));
}

double& WilcoxonClass::MemoEntry(std::int64_t k, int m, int n)
{
    // Rankfold may also be asked about sizes beyond the constructor's: grow the table then.
    if (static_cast<std::size_t>(m) >= T.size()) T.resize(static_cast<std::size_t>(m) + 1);
    auto& row = T[static_cast<std::size_t>(m)];
    if (static_cast<std::size_t>(n) >= row.size()) row.resize(static_cast<std::size_t>(n) + 1);
    auto& counts = row[static_cast<std::size_t>(n)];
    if (counts.empty()) counts.assign(static_cast<std::size_t>(static_cast<std::int64_t>(m) * n / 2) + 1, 0.0);
    return counts[static_cast<std::size_t>(k)];
}

double WilcoxonClass::Rankfold(std::int64_t k, int m, int n)
{
    if (k < 0 || m < 0 || n < 0) return 0.0;
    if (n < m) return Rankfold(k, n, m);
    const std::int64_t mn = static_cast<std::int64_t>(m) * n;
    if (mn < k) return 0.0;
    // The counts are symmetric about m*n/2: only the lower half is memoised.
    if (mn < 2 * k) return Rankfold(mn - k, m, n);
    if (m == 1) return k <= n ? 1.0 : 0.0;
    if (k == 0) return 1.0;
    if (const double known = MemoEntry(k, m, n); known > 0.0) return known;

    // d is the smallest of the m parts, taken off every part.
    double sum = 0.0;
    for (std::int64_t d = 0; d <= k / m; ++d) sum += Rankfold(k - m * d, m - 1, n - static_cast<int>(d));
    MemoEntry(k, m, n) = sum;
    return sum;
}

void WilcoxonClass::Distribution(std::vector<double>& dist)
{
    const std::int64_t first = static_cast<std::int64_t>(n1) * (n1 + 1LL) / 2;
    const std::int64_t span = static_cast<std::int64_t>(n1) * n2;
    dist.assign(static_cast<std::size_t>(first + span) + 1, 0.0);
    for (std::int64_t u = 0; u <= span; ++u)
        dist[static_cast<std::size_t>(first + u)] = Rankfold(u, n1, n2);
    const double total = Numerics::Sum(dist);
    for (std::int64_t u = 0; u <= span; ++u) dist[static_cast<std::size_t>(first + u)] /= total;
}
