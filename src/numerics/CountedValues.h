#pragma once
// Values that each stand for a whole number of alike observations (their count), used from
// index 1, and their summary numbers: every figure is that of the expanded array, each value
// repeated its count times, found without making it, so that a billion counted observations
// cost what their rows cost. Counts are positive: a caller leaves out the values counted 0.
//
// With every count 1 each routine adds the same terms in the same order as its uncounted
// twin in Descriptive.h (w * x is x when w is 1), so it gives that routine's result to the
// last bit.
#include <vector>

namespace Numerics {

struct CountedValues {
    std::vector<double> Values{0.0};
    std::vector<double> Counts{0.0};
};

// Each value counted once.
CountedValues CountedOnce(std::vector<double> values);
// The number of observations: the sum of the counts.
double Total(const CountedValues& x);
// Sorts the values ascending, each count moving with its value.
void SortCounted(CountedValues& x);

// sum(w x) / N.
double CountedMean(const CountedValues& x);
// sum(w (x - mean)^2).
double CountedSquaredDeviations(const CountedValues& x);
// Divisor N - 1.
double CountedStandardDeviation(const CountedValues& x);
// Moment ratios about the mean with divisor N; the kurtosis is the excess.
double CountedSkewness(const CountedValues& x);
double CountedKurtosis(const CountedValues& x);
// exp of the mean log; 0 when a zero value comes first, -1 when a negative one does.
double CountedGeometricMean(const CountedValues& x);

// The p-th percentile of the expanded array, by interpolation between its order statistics
// at position (N + 1)p/100, as Percentile: the two order statistics are found by the
// running sum of the counts (the k-th smallest observation is the value whose counts first
// reach k). The values must be sorted ascending.
double CountedPercentile(const CountedValues& sorted, double p);
// The value of the k-th smallest observation (1 <= k <= N) of sorted values.
double OrderStatistic(const CountedValues& sorted, double k);

// The average rank of each sorted value in the expanded array: a run of equal values whose
// counts sum to t, after c smaller observations, occupies ranks c + 1 .. c + t and each of
// its observations takes their mean c + (t + 1)/2. Returns the tie correction
// sum((t^3 - t) / 12) over the runs, as RanksAverage does for the expanded array.
double CountedRanksAverage(const CountedValues& sorted, std::vector<double>& ranks);
// The rank of each run of equal sorted values counted as one: 1 for the smallest, and one
// more at each new value (integer scoring of ties).
void CountedRunScores(const CountedValues& sorted, std::vector<double>& scores);

} // namespace Numerics
