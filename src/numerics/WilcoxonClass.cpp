#include "numerics/WilcoxonClass.h"

#include "numerics/Descriptive.h"

#include <algorithm>
#include <utility>

namespace {

// Puts (k, m, n) into the memo's canonical form: m <= n and k <= m*n/2, by the symmetries of
// the counts in the two sizes and about m*n/2. Returns false when k lies outside 0..m*n.
bool Canonical(std::int64_t& k, int& m, int& n)
{
    if (n < m) std::swap(m, n);
    const std::int64_t mn = static_cast<std::int64_t>(m) * n;
    if (k < 0 || k > mn) return false;
    if (2 * k > mn) k = mn - k;
    return true;
}

} // namespace

void WilcoxonClass::Constructor(int n1, int n2)
{
    this->n1 = std::max(n1, 0);
    this->n2 = std::max(n2, 0);
    LayOut(std::min(this->n1, this->n2), std::max(this->n1, this->n2));
}

void WilcoxonClass::LayOut(int smaller, int larger)
{
    smallest_ = smaller;
    largest_ = larger;
    blockStart_.assign(static_cast<std::size_t>(smaller + 1) * static_cast<std::size_t>(larger + 1), 0);
    std::int64_t size = 0;
    for (int m = 0; m <= smaller; ++m)
        for (int n = m; n <= larger; ++n) {
            blockStart_[static_cast<std::size_t>(m) * static_cast<std::size_t>(larger + 1) + static_cast<std::size_t>(n)] = size;
            size += static_cast<std::int64_t>(m) * n / 2 + 1;
        }
    T.assign(static_cast<std::size_t>(size), 0.0);
}

double WilcoxonClass::Rankfold(std::int64_t k, int m, int n)
{
    if (m < 0 || n < 0 || !Canonical(k, m, n)) return 0.0;
    if (m > smallest_ || n > largest_) LayOut(std::max(m, smallest_), std::max(n, largest_));
    return Count(k, m, n);
}

double& WilcoxonClass::Memo(std::int64_t k, int m, int n)
{
    const std::size_t block = static_cast<std::size_t>(m) * static_cast<std::size_t>(largest_ + 1) + static_cast<std::size_t>(n);
    return T[static_cast<std::size_t>(blockStart_[block] + k)];
}

// Count for (k, m, n) in canonical form, inside the memo's layout.
double WilcoxonClass::Count(std::int64_t k, int m, int n)
{
    if (k == 0 || m == 1) return 1.0;
    double& known = Memo(k, m, n);
    if (known > 0.0) return known;

    // d is the smallest of the m parts, taken off every part.
    double sum = 0.0;
    for (std::int64_t d = 0; d <= k / m; ++d) {
        std::int64_t rest = k - m * d;
        int parts = m - 1;
        int largestPart = n - static_cast<int>(d);
        if (!Canonical(rest, parts, largestPart)) continue;
        // Most terms are already known: read them here rather than through a call.
        const double term = (rest == 0 || parts == 1) ? 1.0 : Memo(rest, parts, largestPart);
        sum += term > 0.0 ? term : Count(rest, parts, largestPart);
    }
    known = sum;
    return sum;
}

void WilcoxonClass::Distribution(std::vector<double>& dist)
{
    const std::int64_t first = static_cast<std::int64_t>(n1) * (n1 + 1LL) / 2;
    const std::int64_t span = static_cast<std::int64_t>(n1) * n2;
    dist.assign(static_cast<std::size_t>(first + span) + 1, 0.0);
    for (std::int64_t u = 0; u <= span; ++u) dist[static_cast<std::size_t>(first + u)] = Rankfold(u, n1, n2);
    const double total = Numerics::Sum(dist);
    for (std::int64_t u = 0; u <= span; ++u) dist[static_cast<std::size_t>(first + u)] /= total;
}
