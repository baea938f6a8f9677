#pragma once
// The numbers behind the time plot window's tabs, on plain series used from index 1: the
// lag correlation, the autocorrelations, the variances of block means and the periodogram.
// Undefined values are NaN, so that a drawing can leave them out.
#include <atomic>
#include <limits>
#include <vector>

namespace TimeSeries {

// What a measure that is not defined reads.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The Pearson correlation of y(i) with y(i + k), i = 1 .. n - k, each array about its own
// mean; NaN with fewer than two pairs or when either array holds one value only. The same
// as the runs of RunMeasures.h, each value counted once.
double LagCorrelation(const std::vector<double>& y, int k);

// r(1 .. K) from index 1: r(k) = C(k) / S, with the mean and S the sum of squared deviations
// of the whole series and C(k) the sum of the n - k lagged cross products (0 for k >= n).
// Every r(k) is NaN when S is 0 or undefined. The sums go through a Fourier transform where
// summing them directly would take longer (long series with many lags); both agree to rounding.
// A stop raised (numerics/StopFlag.h) ends the sums between blocks of lags: what they hand back
// then is unfinished and only for throwing away.
std::vector<double> Autocorrelations(const std::vector<double>& y, int K, const std::atomic<bool>* stop = nullptr);
// About what the transforms of Autocorrelations cost on n values, in nanoseconds of one core
// (measured in the release build); Periodogram's one transform of half as many costs less.
double TransformNanoseconds(double n);
// The direct sums alone, for checking the transform: each lag's products added in the order of
// the series.
std::vector<double> DirectAutocorrelations(const std::vector<double>& y, int K,
                                           const std::atomic<bool>* stop = nullptr);

// One point of a variance-time plot: x = log10 of the block size, l = log10 of the sample
// variance of the block means.
struct VariancePoint {
    double X = 0;
    double L = 0;
};
// The points of block sizes 1 .. largest, in that order, cutting y(1 .. n) into consecutive
// complete blocks. A block size with fewer than two blocks or whose block means are all equal
// has no finite log variance and gives no point. The runs of RunMeasures.h, each counted once.
std::vector<VariancePoint> VariancePoints(const std::vector<double>& y, int largest);

// The largest block size: a whole series floors n / 10, the per-level plot rounds the largest
// level count / 10; both are held within 2 .. 10.
int WholeSeriesBlocks(long long n);
int PerLevelBlocks(double largestCount);

// The least-squares line through the points; Fitted is false through fewer than two.
struct VarianceLine {
    bool Fitted = false;
    double Intercept = 0;
    double Slope = 0;
};
VarianceLine FitVarianceLine(const std::vector<VariancePoint>& points);

// P(1 .. N/2) from index 1, N the smallest power of two not below n: twice the modulus of
// the Fourier coefficient k over N squared, the last (frequency 1/2) once. Fewer than two
// values give no ordinate.
std::vector<double> Periodogram(const std::vector<double>& y);

} // namespace TimeSeries
