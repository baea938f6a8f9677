/*
 * Computes covariance, correlation, rank correlation and repeatability of pairs that carry counts,
 * a pair counted w weighing as w equal pairs. Covariance and correlation both draw on CentredSums;
 * the rank correlation first replaces each side by its counted ranks and then runs the ordinary
 * correlation on them.
 */
#include "numerics/CountedPairs.h"

#include "numerics/Arrays.h"
#include "numerics/CountedValues.h"
#include "numerics/Descriptive.h"
#include "numerics/Sorting.h"

#include <algorithm>
#include <cmath>

namespace Numerics {

using Arrays::At;

namespace {

// The shortest of the three arrays sets the number of pairs, so uneven lengths are not read past
// their end.
int PairItems(const CountedPairs& p) { return std::min({UBound(p.X), UBound(p.Y), UBound(p.Counts)}); }

struct PairSums {
    double n = 0, mx = 0, my = 0, xy = 0, xx = 0, yy = 0;
};

// The counted means, then the counted cross products and squared deviations about them.
PairSums CentredSums(const CountedPairs& p)
{
    const int items = PairItems(p);
    PairSums s;
    double sx = 0, sy = 0;
    for (int i = 1; i <= items; ++i) {
        const double w = p.Counts[At(i)];
        s.n += w;
        sx += w * p.X[At(i)];
        sy += w * p.Y[At(i)];
    }
    // s.n is the total of the counts, not the number of items; a total of zero gives NaN here,
    // which carries into the results.
    s.mx = sx / s.n;
    s.my = sy / s.n;
    for (int i = 1; i <= items; ++i) {
        const double w = p.Counts[At(i)];
        const double dx = p.X[At(i)] - s.mx;
        const double dy = p.Y[At(i)] - s.my;
        s.xy += w * (dx * dy);
        s.xx += w * std::pow(dx, 2);
        s.yy += w * std::pow(dy, 2);
    }
    return s;
}

} // namespace

double CountedCovariance(const CountedPairs& p)
{
    const PairSums s = CentredSums(p);
    // X = 1, 5 and Y = 2, 6 with counts 3, 1 have means 2 and 3, so xy = 3 + 9 = 12 and the
    // covariance is 12 / 3 = 4.
    return s.xy / (s.n - 1);
}

double CountedCorrelation(const CountedPairs& p)
{
    const PairSums s = CentredSums(p);
    return s.xy / (((s.n - 1) * std::sqrt(s.xx / (s.n - 1))) * std::sqrt(s.yy / (s.n - 1)));
}

std::vector<double> CountedRanksInInputOrder(const std::vector<double>& x, const std::vector<double>& counts)
{
    const int n = std::min(UBound(x), UBound(counts));
    CountedValues sorted;
    sorted.Values.assign(x.begin(), x.begin() + n + 1);
    std::vector<int> order;
    StablePermutation(sorted.Values, order);
    sorted.Counts.assign(At(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) sorted.Counts[At(i)] = counts[At(order[At(i)])];
    std::vector<double> sortedRanks;
    CountedRanksAverage(sorted, sortedRanks);
    std::vector<double> ranks(At(n) + 1, 0.0);
    // order[i] is the input position of sorted item i, so writing through it undoes the sort: for
    // 30, 10, 20 the first sorted rank goes to position 2.
    for (int i = 1; i <= n; ++i) ranks[At(order[At(i)])] = sortedRanks[At(i)];
    return ranks;
}

double CountedSpearman(const CountedPairs& p)
{
    const int n = PairItems(p);
    if (n < 1) return std::nan("");
    CountedPairs ranks;
    ranks.X = CountedRanksInInputOrder(p.X, p.Counts);
    ranks.Y = CountedRanksInInputOrder(p.Y, p.Counts);
    ranks.Counts.assign(p.Counts.begin(), p.Counts.begin() + n + 1);
    return CountedCorrelation(ranks);
}

double CountedRepeatability(const CountedPairs& p)
{
    double s = 0, n = 0;
    for (int i = 1; i <= PairItems(p); ++i) {
        const double w = p.Counts[At(i)];
        const double m = (p.X[At(i)] + p.Y[At(i)]) / 2;
        // Deviations are taken from the pair's own mean, so differences between pairs do not
        // enter: 10 and 14 add 4 + 4 = 8.
        s += w * (std::pow(p.X[At(i)] - m, 2) + std::pow(p.Y[At(i)] - m, 2));
        n += w;
    }
    return (1.96 * std::sqrt(2.0)) * std::sqrt(s / n);
}

} // namespace Numerics
