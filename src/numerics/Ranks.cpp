#include "numerics/Ranks.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/NormalDistribution.h"
#include "numerics/Sorting.h"
#include "numerics/SortingRoutines.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Numerics {

double RanksAverage(std::vector<double>& values, std::vector<double>& ranks, std::vector<int>& order)
{
    const int n = UBound(values);
    // Tied values share one rank, so their order among themselves changes no rank: a long
    // array goes by the stable sort, a short one as it always went.
    if (n < SortingRoutines::RadixLength) SortingRoutines::DoQuickSort(values, order);
    else StablePermutation(values, order);
    Redim(ranks, n);
    for (int i = 1; i <= n; ++i) ranks[i] = i;

    double correction = 0.0;
    int j = 1;
    while (j < n) {
        if (values[j + 1] != values[j]) {
            ++j;
            continue;
        }
        // A run of ties covers positions j .. k - 1.
        double sum = ranks[j];
        int k = j + 1;
        while (k <= n && values[k] == values[j]) {
            sum += ranks[k];
            ++k;
        }
        const double t = k - j;
        correction += (std::pow(t, 3.0) - t) / 12.0;
        const double average = sum / t;
        for (int i = j; i < k; ++i) ranks[i] = average;
        j = k;
    }
    return correction;
}

namespace {

// Ranks of x(1..n) in input order, from a copy of x, and whether any values were tied.
struct InputRanks {
    std::vector<double> Ranks;
    bool Tied = false;
};

InputRanks RanksInInputOrder(const std::vector<double>& x, int n)
{
    std::vector<double> copy(static_cast<std::size_t>(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) copy[static_cast<std::size_t>(i)] = x[static_cast<std::size_t>(i)];
    std::vector<double> sortedRanks;
    std::vector<int> order;
    const bool tied = RanksAverage(copy, sortedRanks, order) > 0.0;
    InvertPermutation(order);
    InputRanks ranks{std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0), tied};
    for (int i = 1; i <= n; ++i) ranks.Ranks[i] = sortedRanks[order[i]];
    return ranks;
}

// n(n^2 - 1) / 3, the largest possible sum of squared rank differences for n pairs (a whole
// number: (n - 1) n (n + 1) holds a multiple of 3). Formed in 64 bits while that is exact.
double MaxSumSquares(int n)
{
    if (std::abs(n) <= 1000000) {
        const std::int64_t m = n;
        return static_cast<double>(m * (m * m - 1) / 3);
    }
    const double m = n;
    return m * (m * m - 1.0) / 3.0;
}

// The fraction of the n! orderings L of 1..n with sum (i - L(i))^2 >= js (small n only).
double ExactUpperTail(int n, std::int64_t js)
{
    std::vector<int> ordering(static_cast<std::size_t>(n));
    std::iota(ordering.begin(), ordering.end(), 1);
    std::int64_t count = 0;
    std::int64_t total = 0;
    do {
        std::int64_t s = 0;
        for (int i = 1; i <= n; ++i) {
            const std::int64_t d = i - ordering[static_cast<std::size_t>(i - 1)];
            s += d * d;
        }
        if (s >= js) ++count;
        ++total;
    } while (std::next_permutation(ordering.begin(), ordering.end()));
    return static_cast<double>(count) / static_cast<double>(total);
}

// The Edgeworth series of AS 89 for n >= 7.
double EdgeworthUpperTail(int n, std::int64_t js)
{
    constexpr double c1 = 0.2274, c2 = 0.2531, c3 = 0.1745, c4 = 0.0758, c5 = 0.1033, c6 = 0.3932,
                     c7 = 0.0879, c8 = 0.0151, c9 = 0.0072, c10 = 0.0831, c11 = 0.0131, c12 = 0.00046;
    const double b = 1.0 / n;
    const double sixJs = 6.0 * static_cast<double>(js - 1);
    const double x = (sixJs * b / (1.0 / (b * b) - 1.0) - 1.0) * std::sqrt(1.0 / b - 1.0);
    const double y = x * x;
    const double u =
        x * b *
        (c1 + b * (c2 + c3 * b) +
         y * (-c4 + b * (c5 + c6 * b) - y * b * (c7 + c8 * b - y * (c9 - c10 * b + y * b * (c11 - c12 * y)))));
    const double p = u / std::exp(y / 2.0) + ALNORM(x, true);
    if (p < 0.0) return 0.0;
    if (p > 1.0) return 1.0;
    return p;
}

} // namespace

double CorrelationSpearman(const std::vector<double>& x, const std::vector<double>& y)
{
    const int n = std::max(UBound(x), 0);
    if (UBound(y) < n) return std::nan("");
    const InputRanks rx = RanksInInputOrder(x, n);
    const InputRanks ry = RanksInInputOrder(y, n);
    // The coefficient is the correlation of the ranks. Without ties the ranks are 1..n on
    // both sides, and the sum of squared differences gives it exactly; tied values share
    // mid-ranks, whose spread is smaller than that of 1..n, so the sum would overstate it.
    if (rx.Tied || ry.Tied) return Correlation(rx.Ranks, ry.Ranks);
    double d = 0.0;
    for (int i = 1; i <= n; ++i) d += std::pow(rx.Ranks[i] - ry.Ranks[i], 2.0);
    const double nn = n;
    return 1.0 - 6.0 * d / (nn * (std::pow(nn, 2.0) - 1.0));
}

double PRHO(int n, std::int64_t S)
{
    if (S <= 0) return 1.0;
    const double smax = MaxSumSquares(n);
    if (static_cast<double>(S) > smax) return 0.0;
    const std::int64_t js = (S % 2 != 0) ? S + 1 : S;
    if (n <= 6) {
        // Only the reversed order reaches the largest value.
        if (static_cast<double>(js) == smax) {
            double factorial = 1.0;
            for (int i = 2; i <= n; ++i) factorial *= i;
            return 1.0 / factorial;
        }
        return ExactUpperTail(n, js);
    }
    return EdgeworthUpperTail(n, js);
}

std::string SpearmanRhoCritical(int n, double alpha)
{
    const auto smax = static_cast<std::int64_t>(MaxSumSquares(n));
    // Start from the even number nearest the mean of the statistic and walk up; S passes smax
    // after at most smax / 4 + 2 steps.
    auto s = static_cast<std::int64_t>(2.0 * std::round(static_cast<double>(smax) / 4.0));
    while (s <= smax && PRHO(n, s) >= alpha) s += 2;
    if (s > smax) return "";
    const double nn = n;
    return StringRoutines::EasySigFigs(1.0 - 6.0 * static_cast<double>(s) / (std::pow(nn, 3.0) - nn));
}

} // namespace Numerics
