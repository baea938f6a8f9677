#include "numerics/WilcoxonClass.h"

#include "numerics/Descriptive.h"

#include <algorithm>
#include <utility>

namespace {

// Puts (k, m, n) into canonical form: m <= n and k <= m*n/2, by the symmetries of the counts
// in the two sizes and about m*n/2. Returns false when k lies outside 0..m*n.
bool Canonical(std::int64_t& k, int& m, int& n)
{
    if (n < m) std::swap(m, n);
    const std::int64_t mn = static_cast<std::int64_t>(m) * n;
    if (k < 0 || k > mn) return false;
    if (2 * k > mn) k = mn - k;
    return true;
}

// Whether C(m + n, m), the sum of all the counts and so a bound on every number the product
// below meets, fits a signed 128-bit integer.
bool CountsFit128Bits(int m, int n)
{
    // (numeric_limits knows no 128-bit type in strict ISO mode.)
    constexpr unsigned __int128 largest = (static_cast<unsigned __int128>(1) << 127) - 1;
    unsigned __int128 c = 1; // C(n + i, i) after step i, exact
    for (int i = 1; i <= m; ++i) {
        // c (n + i) / i without forming c (n + i): with c = q i + r, it is q (n + i) + r (n + i) / i.
        const unsigned __int128 step = static_cast<unsigned __int128>(n) + static_cast<unsigned __int128>(i);
        const unsigned __int128 q = c / static_cast<unsigned __int128>(i), r = c % static_cast<unsigned __int128>(i);
        unsigned __int128 product = 0;
        if (__builtin_mul_overflow(q, step, &product)) return false;
        if (__builtin_add_overflow(product, r * step / static_cast<unsigned __int128>(i), &c)) return false;
        if (c > largest) return false;
    }
    return true;
}

// The coefficients 0..half of prod_{i=1..m} (1 - q^(n+i)) / (1 - q^i). A coefficient depends
// only on those of lower powers, so the powers above half are never needed. After step i the
// array holds the counts for sizes i and n, all whole and at most C(n + i, i); the numbers met
// within a step are no larger, so in Number the arithmetic is exact while that bound fits.
template <class Number>
void GaussianBinomial(int m, int n, std::int64_t half, std::vector<double>& counts)
{
    std::vector<Number> c(static_cast<std::size_t>(half) + 1, Number(0));
    c[0] = 1;
    for (int i = 1; i <= m; ++i) {
        const std::int64_t up = static_cast<std::int64_t>(n) + i;
        for (std::int64_t k = half; k >= up; --k) c[static_cast<std::size_t>(k)] -= c[static_cast<std::size_t>(k - up)];
        for (std::int64_t k = i; k <= half; ++k) c[static_cast<std::size_t>(k)] += c[static_cast<std::size_t>(k - i)];
    }
    counts.resize(c.size());
    for (std::size_t k = 0; k < c.size(); ++k) counts[k] = static_cast<double>(c[k]);
}

} // namespace

void WilcoxonClass::Constructor(int n1, int n2)
{
    this->n1 = std::max(n1, 0);
    this->n2 = std::max(n2, 0);
}

void WilcoxonClass::CountFor(int smaller, int larger)
{
    if (smaller == countedSmaller_ && larger == countedLarger_) return;
    const std::int64_t half = static_cast<std::int64_t>(smaller) * larger / 2;
    if (CountsFit128Bits(smaller, larger)) GaussianBinomial<__int128>(smaller, larger, half, T);
    else GaussianBinomial<long double>(smaller, larger, half, T);
    countedSmaller_ = smaller;
    countedLarger_ = larger;
}

double WilcoxonClass::Rankfold(std::int64_t k, int m, int n)
{
    if (m < 0 || n < 0 || !Canonical(k, m, n)) return 0.0;
    CountFor(m, n);
    return T[static_cast<std::size_t>(k)];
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
