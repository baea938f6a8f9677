#include "plots/time/SeriesMeasures.h"

#include "density/FourierTransform.h"
#include "numerics/Descriptive.h"
#include "numerics/Fits.h"
#include "numerics/StopFlag.h"
#include "plots/time/RunMeasures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace TimeSeries {

namespace {


int Count(const std::vector<double>& y) { return std::max(static_cast<int>(y.size()) - 1, 0); }

// Whether the direct sums of lags 1..K over n values cost less than the transform. The direct
// sums cost about n K products; the transform two real transforms of N >= 2n padded values,
// about N log2 N butterflies, each dearer once the N values leave the caches. Measured in the
// release build on one core (series of 1,000 to 1,000,000 values, lags 10 to 5,000): about
// 0.8 ns a product, and per butterfly 4.5 ns up to 2^15 values, 15 ns up to 2^20 and 22 ns
// beyond. So at 100,000 values the sums go directly up to about 900 lags.
bool DirectSumsAreCheaper(int n, int K) { return 0.8 * n * K <= TransformNanoseconds(n); }

// Lags summed side by side in one pass over the series.
constexpr int kLagBlock = 8;

// C(k) for k = first .. first + kLagBlock - 1 (all below n) over the deviations d(1..n), which
// have kLagBlock zeros after them. Each lag's products are added one by one in the order of i,
// exactly as one lag at a time would add them, so the sums are the same to the last bit; only
// the lags run side by side, so that the additions of different lags overlap.
void LagBlockSums(const std::vector<double>& d, int n, int first, double* C)
{
    const double* lagged = d.data() + first;
    const int common = n - (first + kLagBlock - 1); // i up to here has every lag's partner
#if defined(__SSE2__)
    __m128d c01 = _mm_setzero_pd(), c23 = c01, c45 = c01, c67 = c01;
    for (int i = 1; i <= common; ++i) {
        const __m128d a = _mm_set1_pd(d[i]);
        c01 = _mm_add_pd(c01, _mm_mul_pd(a, _mm_loadu_pd(lagged + i)));
        c23 = _mm_add_pd(c23, _mm_mul_pd(a, _mm_loadu_pd(lagged + i + 2)));
        c45 = _mm_add_pd(c45, _mm_mul_pd(a, _mm_loadu_pd(lagged + i + 4)));
        c67 = _mm_add_pd(c67, _mm_mul_pd(a, _mm_loadu_pd(lagged + i + 6)));
    }
    _mm_storeu_pd(C, c01);
    _mm_storeu_pd(C + 2, c23);
    _mm_storeu_pd(C + 4, c45);
    _mm_storeu_pd(C + 6, c67);
#else
    for (int j = 0; j < kLagBlock; ++j) C[j] = 0;
    for (int i = 1; i <= common; ++i)
        for (int j = 0; j < kLagBlock; ++j) C[j] += d[i] * lagged[i + j];
#endif
    for (int j = 0; j < kLagBlock; ++j)
        for (int i = std::max(common, 0) + 1; i <= n - first - j; ++i) C[j] += d[i] * lagged[i + j];
}

} // namespace

double TransformNanoseconds(double n)
{
    double N = 1;
    while (N < 2.0 * n) N *= 2;
    const double perButterfly = N <= 32768 ? 4.5 : N <= 1048576 ? 15 : 22;
    return perButterfly * N * std::log2(N);
}

double LagCorrelation(const std::vector<double>& y, int k) { return LagCorrelation(Numerics::CountedOnce(y), k); }

std::vector<double> DirectAutocorrelations(const std::vector<double>& y, int K, const std::atomic<bool>* stop)
{
    const int n = Count(y);
    std::vector<double> r(static_cast<std::size_t>(std::max(K, 0)) + 1, 0.0);
    if (n == 0) return std::vector<double>(r.size(), kNaN);
    const double mean = Numerics::Mean(y);
    double S = 0;
    for (int i = 1; i <= n; ++i) S += (y[i] - mean) * (y[i] - mean);
    if (!(S > 0) || !std::isfinite(S)) return std::vector<double>(r.size(), kNaN);
    std::vector<double> d(static_cast<std::size_t>(n) + 1 + kLagBlock, 0.0);
    for (int i = 1; i <= n; ++i) d[i] = y[i] - mean;
    int k = 1;
    for (; k + kLagBlock - 1 <= K && k + kLagBlock - 1 < n; k += kLagBlock) {
        if (Numerics::Stopped(stop)) return r;
        double C[kLagBlock];
        LagBlockSums(d, n, k, C);
        for (int j = 0; j < kLagBlock; ++j) r[k + j] = C[j] / S;
    }
    for (; k <= K; ++k) {
        if (k % kLagBlock == 0 && Numerics::Stopped(stop)) return r;
        double C = 0;
        for (int i = 1; i <= n - k; ++i) C += d[i] * d[i + k];
        r[k] = C / S;
    }
    return r;
}

std::vector<double> Autocorrelations(const std::vector<double>& y, int K, const std::atomic<bool>* stop)
{
    const int n = Count(y);
    if (DirectSumsAreCheaper(n, std::max(K, 0))) return DirectAutocorrelations(y, K, stop);
    // The circular autocorrelation of the deviations padded to at least 2n values is the
    // linear one: the inverse transform of the squared moduli.
    const double mean = Numerics::Mean(y);
    int N = 1;
    while (N < 2 * n) N *= 2;
    std::vector<double> w(static_cast<std::size_t>(N) + 1, 0.0);
    for (int i = 1; i <= n; ++i) w[i] = y[i] - mean;
    Numerics::RealFFT(w, 1);
    w[1] *= w[1];
    w[2] *= w[2];
    for (int k = 1; k < N / 2; ++k) {
        const double re = w[2 * k + 1], im = w[2 * k + 2];
        w[2 * k + 1] = re * re + im * im;
        w[2 * k + 2] = 0;
    }
    Numerics::RealFFT(w, -1);
    std::vector<double> r(static_cast<std::size_t>(std::max(K, 0)) + 1, 0.0);
    const double S = w[1];
    if (!(S > 0) || !std::isfinite(S)) return std::vector<double>(r.size(), kNaN);
    for (int k = 1; k <= K; ++k) r[k] = k < n ? w[k + 1] / S : 0.0;
    return r;
}

std::vector<VariancePoint> VariancePoints(const std::vector<double>& y, int largest)
{
    return VariancePoints(Numerics::CountedOnce(y), largest);
}

int WholeSeriesBlocks(long long n) { return static_cast<int>(std::clamp(n / 10, 2LL, 10LL)); }

int PerLevelBlocks(double largestCount)
{
    const double rounded = std::round(largestCount / 10);
    return static_cast<int>(std::clamp(rounded, 2.0, 10.0));
}

VarianceLine FitVarianceLine(const std::vector<VariancePoint>& points)
{
    if (points.size() < 2) return {};
    std::vector<double> x{0.0}, l{0.0}, coef;
    for (const VariancePoint& p : points) {
        x.push_back(p.X);
        l.push_back(p.L);
    }
    Numerics::LeastSquaresLine(x, l, coef);
    return {true, coef[0], coef[1]};
}

std::vector<double> Periodogram(const std::vector<double>& y)
{
    if (Count(y) < 2) return {0.0};
    std::vector<double> w = y;
    Numerics::RealFFT(w, 1);
    const int N = Count(w);
    const double squared = static_cast<double>(N) * N;
    std::vector<double> P(static_cast<std::size_t>(N / 2) + 1, 0.0);
    for (int k = 1; k < N / 2; ++k) P[k] = 2 * std::hypot(w[2 * k + 1], w[2 * k + 2]) / squared;
    P[N / 2] = std::abs(w[2]) / squared;
    return P;
}

} // namespace TimeSeries
