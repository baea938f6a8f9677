/*
 * Computes summary figures, percentiles and ranks from rows of value and count, with the count as
 * a weight where an observation would have been repeated. Values[i] and Counts[i] belong together,
 * and element 0 takes no part in the sums. The moment figures build on CountedMean and Total and
 * accept rows in any order. The percentile and rank routines rely on ascending values and do not
 * check for them, so SortCounted has to come first.
 */
#include "numerics/CountedValues.h"

#include "numerics/Arrays.h"
#include "numerics/Sorting.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Sums start from 0 and add w times each term in ascending index order, as Descriptive.cpp
// adds the terms themselves.

namespace Numerics {

using Arrays::At;

namespace {

// The shorter array sets the length, so the loops below never read a value without its count.
int CountedItems(const CountedValues& x) { return std::min(UBound(x.Values), UBound(x.Counts)); }

struct CountedMomentSums {
    double s2 = 0;
    double sp = 0;
};

// Both sums come back undivided: callers divide by Total(x), the number of observations, not by
// the number of rows.
CountedMomentSums CountedCentralMoments(const CountedValues& x, double power)
{
    const int n = CountedItems(x);
    const double m = CountedMean(x);
    CountedMomentSums r;
    for (int i = 1; i <= n; ++i) {
        const double w = x.Counts[At(i)];
        r.s2 += w * std::pow(x.Values[At(i)] - m, 2);
        r.sp += w * std::pow(x.Values[At(i)] - m, power);
    }
    return r;
}

} // namespace

CountedValues CountedOnce(std::vector<double> values)
{
    CountedValues x;
    x.Counts.assign(values.size(), 1.0);
    x.Values = std::move(values);
    // An entirely empty vector becomes a lone element 0 in both arrays, the shape of a default
    // CountedValues.
    if (x.Values.empty()) x.Values.push_back(0.0);
    if (x.Counts.empty()) x.Counts.push_back(0.0);
    return x;
}

double Total(const CountedValues& x)
{
    double n = 0;
    for (int i = 1; i <= CountedItems(x); ++i) n += x.Counts[At(i)];
    return n;
}

void SortCounted(CountedValues& x) { SortXY(x.Values, x.Counts); }

double CountedMean(const CountedValues& x)
{
    double s = 0;
    for (int i = 1; i <= CountedItems(x); ++i) s += x.Counts[At(i)] * x.Values[At(i)];
    return s / Total(x);
}

double CountedSquaredDeviations(const CountedValues& x)
{
    const double m = CountedMean(x);
    double s = 0;
    for (int i = 1; i <= CountedItems(x); ++i) s += x.Counts[At(i)] * std::pow(x.Values[At(i)] - m, 2);
    return s;
}

double CountedStandardDeviation(const CountedValues& x)
{
    // The divisor counts observations, not rows: one value counted 3 gives 0 / 2 = 0, while a
    // single observation gives 0 / 0, NaN.
    return std::sqrt(CountedSquaredDeviations(x) / (Total(x) - 1));
}

double CountedSkewness(const CountedValues& x)
{
    const double n = Total(x);
    const CountedMomentSums s = CountedCentralMoments(x, 3);
    return (s.sp / n) / std::pow(s.s2 / n, 1.5);
}

double CountedKurtosis(const CountedValues& x)
{
    const double n = Total(x);
    const CountedMomentSums s = CountedCentralMoments(x, 4);
    return (s.sp / n) / std::pow(s.s2 / n, 2) - 3;
}

double CountedGeometricMean(const CountedValues& x)
{
    double s = 0;
    for (int i = 1; i <= CountedItems(x); ++i) {
        const double v = x.Values[At(i)];
        if (v == 0) return 0;
        if (v < 0) return -1;
        s += x.Counts[At(i)] * std::log(v);
    }
    return std::exp(s / Total(x));
}

double OrderStatistic(const CountedValues& sorted, double k)
{
    const int n = CountedItems(sorted);
    double reached = 0;
    for (int i = 1; i <= n; ++i) {
        reached += sorted.Counts[At(i)];
        if (reached >= k) return sorted.Values[At(i)];
    }
    // A k above the total count falls through to the largest value.
    return sorted.Values[At(n)];
}

double CountedPercentile(const CountedValues& sorted, double p)
{
    const int items = CountedItems(sorted);
    if (items < 0) return std::nan("");
    const double n = Total(sorted);
    const double pos = ((n + 1) * p) / 100;
    const double k = std::floor(pos);
    const double f = pos - k;
    // As Percentile: from n on the largest, below 1 the smallest (element 0 with none).
    if (k >= n) return sorted.Values[At(items)];
    // The negated test also catches a NaN position, which would fail k < 1.
    if (!(k >= 1)) return sorted.Values[At(items < 1 ? 0 : 1)];
    // Values 10 and 20 counted 3 and 2, p = 55: position 6 * 55 / 100 = 3.3, so the 3rd and 4th
    // observations, 10 and 20, give 0.7 * 10 + 0.3 * 20 = 13.
    return (1 - f) * OrderStatistic(sorted, k) + f * OrderStatistic(sorted, k + 1);
}

double CountedRanksAverage(const CountedValues& sorted, std::vector<double>& ranks)
{
    const int n = CountedItems(sorted);
    Redim(ranks, n);
    double before = 0;
    double correction = 0;
    int j = 1;
    while (j <= n) {
        int k = j;
        double t = 0;
        while (k <= n && sorted.Values[At(k)] == sorted.Values[At(j)]) t += sorted.Counts[At(k++)];
        // A tie is judged by the summed count t, so a single row counted 3 is one. Two distinct
        // values counted 2 and 3 take ranks 1.5 and 2 + 2 = 4, and the correction is 0.5 + 2 =
        // 2.5.
        if (t > 1) correction += (std::pow(t, 3.0) - t) / 12.0;
        const double average = before + (t + 1) / 2;
        for (int i = j; i < k; ++i) ranks[At(i)] = average;
        before += t;
        j = k;
    }
    return correction;
}

// Counts do not affect the scores: sorted values 5, 5, 8 score 1, 1, 2.
void CountedRunScores(const CountedValues& sorted, std::vector<double>& scores)
{
    const int n = CountedItems(sorted);
    Redim(scores, n);
    for (int i = 1; i <= n; ++i)
        scores[At(i)] = i == 1 ? 1 : scores[At(i - 1)] + (sorted.Values[At(i)] != sorted.Values[At(i - 1)] ? 1 : 0);
}

} // namespace Numerics
