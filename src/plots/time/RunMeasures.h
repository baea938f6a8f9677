#pragma once
// The measures of the time plot window's tabs on a series given as runs: value i repeated
// Counts[i] times in a row (numerics/CountedValues.h, whole positive counts, in series
// order). A table given as counts gives such a series: its rows, each repeated its count
// times in place. Each measure equals that of the expanded series, found without making it,
// so that a billion counted observations cost what their rows cost; with every count 1 the
// runs are the series itself.
//
// The lag-k pairs (y(i), y(i + k)) of the expanded series change only where i or i + k
// crosses into another run, so they come as segments of equal pairs, one walk over the runs
// a lag (ForEachLagSegment). A block of the variance plot lies within one run, where every
// block alike has one mean, or straddles a few. The Fourier coefficient of a run is a
// geometric sum in closed form (the Dirichlet kernel), sum over j = s .. e of
// exp(-i t j) = exp(-i t (s + e) / 2) sin(t L / 2) / sin(t / 2), L = e - s + 1, its phases
// reduced in whole numbers so that they hold at every frequency. The correlogram and the
// spectrum have as many points as half the observations: where their sums over many runs
// would cost more than the transforms of the expanded series, they make that series and
// transform it, no larger than the points they give.
#include "numerics/CountedValues.h"
#include "plots/time/SeriesMeasures.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace TimeSeries {

// The number of runs and each run's length as a whole number.
int RunCount(const Numerics::CountedValues& runs);
long long RunLength(const Numerics::CountedValues& runs, int a);
// The length of the expanded series.
long long Expanded(const Numerics::CountedValues& runs);

// Calls visit(a, b, length) for the lag-k pairs (y(i), y(i + k)), i = 1 .. N - k, of the
// expanded series, in the order of i: each call a segment of length pairs of a value of run
// a with one of run b. Nothing for k < 0 or k >= N.
template <typename Visit>
void ForEachLagSegment(const Numerics::CountedValues& runs, long long k, Visit&& visit)
{
    const int R = RunCount(runs);
    if (k < 0 || k >= Expanded(runs)) return;
    int a = 1, b = 1;
    long long skip = k;
    while (b <= R && skip >= RunLength(runs, b)) skip -= RunLength(runs, b++);
    long long leftA = RunLength(runs, a), leftB = RunLength(runs, b) - skip;
    while (b <= R) {
        const long long length = std::min(leftA, leftB);
        visit(a, b, length);
        leftA -= length;
        leftB -= length;
        if (leftA == 0 && ++a <= R) leftA = RunLength(runs, a);
        if (leftB == 0 && ++b <= R) leftB = RunLength(runs, b);
    }
}

// The Pearson correlation of y(i) with y(i + k), i = 1 .. N - k, each array about its own
// mean; NaN with fewer than two pairs or when either array holds one value only.
double LagCorrelation(const Numerics::CountedValues& runs, long long k);

// r(1 .. K) from index 1 as Autocorrelations gives them for the expanded series: summed over
// the runs (RunAutocorrelations) where that costs less, else by the transform of the expanded
// series, made for it (as long as the K lags; the caller keeps N within what memory holds).
// Either agrees with the other to rounding. A stop raised ends the sums between lags: what
// they hand back then is only for throwing away.
std::vector<double> CountedAutocorrelations(const Numerics::CountedValues& runs, int K,
                                            const std::atomic<bool>* stop = nullptr);
// The sums over the runs alone: each lag's products summed by segments, K lags of R runs
// about K R steps.
std::vector<double> RunAutocorrelations(const Numerics::CountedValues& runs, int K,
                                        const std::atomic<bool>* stop = nullptr);

// The points of block sizes 1 .. largest as VariancePoints describes them, the blocks cut
// from the expanded series; each block's mean adds its values one by one in order, as the
// block of the expanded series would.
std::vector<VariancePoint> VariancePoints(const Numerics::CountedValues& runs, int largest);

// P(1 .. N/2) as Periodogram gives it for the expanded series (N the smallest power of two
// not below its length): summed over the runs (RunPeriodogram) where that costs less, else by
// the transform of the expanded series, made for it (as long as the ordinates; the caller
// keeps N within what memory holds). A stop raised ends the sums between frequencies, the
// result only for throwing away.
std::vector<double> CountedPeriodogram(const Numerics::CountedValues& runs, const std::atomic<bool>* stop = nullptr);
// The sums over the runs alone: N / 2 frequencies of R runs, each term a few sines.
std::vector<double> RunPeriodogram(const Numerics::CountedValues& runs, const std::atomic<bool>* stop = nullptr);

} // namespace TimeSeries
