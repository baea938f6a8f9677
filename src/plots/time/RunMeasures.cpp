#include "plots/time/RunMeasures.h"

#include "numerics/Descriptive.h"
#include "numerics/StopFlag.h"

#include <limits>
#include <numbers>

namespace TimeSeries {

namespace {


double ValueOf(const Numerics::CountedValues& runs, int a) { return runs.Values[static_cast<std::size_t>(a)]; }

// Whether every mean is the first.
bool AllAlike(const std::vector<double>& means)
{
    return std::all_of(means.begin() + 1, means.end(), [&](double v) { return v == means[1]; });
}

// The means of the expanded series' complete blocks of c values, each with the number of
// blocks alike: a stretch of blocks within one run counted together.
Numerics::CountedValues BlockMeans(const Numerics::CountedValues& runs, long long c)
{
    Numerics::CountedValues means;
    const int R = RunCount(runs);
    long long blocks = Expanded(runs) / c;
    int a = 1;
    long long left = R >= 1 ? RunLength(runs, 1) : 0;
    while (blocks > 0) {
        if (left >= c) {
            const long long inside = std::min(left / c, blocks);
            double sum = 0;
            for (long long i = 0; i < c; ++i) sum += ValueOf(runs, a);
            means.Values.push_back(sum / static_cast<double>(c));
            means.Counts.push_back(static_cast<double>(inside));
            blocks -= inside;
            left -= inside * c;
        } else {
            double sum = 0;
            for (long long i = 0; i < c; ++i) {
                while (left == 0 && a < R) left = RunLength(runs, ++a);
                sum += ValueOf(runs, a);
                --left;
            }
            means.Values.push_back(sum / static_cast<double>(c));
            means.Counts.push_back(1.0);
            --blocks;
        }
        while (left == 0 && a < R) left = RunLength(runs, ++a);
    }
    return means;
}

// sin(pi m / N) for a whole m, reduced modulo 2N first.
double SinPiOver(unsigned long long m, unsigned long long N)
{
    return std::sin(std::numbers::pi * static_cast<double>(m % (2 * N)) / static_cast<double>(N));
}

// Whether sums over the runs, terms of each costing so many nanoseconds, cost less than the
// transforms of the expanded series. Measured in an optimised build on one core: a run's term
// of a Fourier coefficient about 26 ns (its sines), a segment's product of a lag about 8 ns;
// so a million observations are summed over their runs up to about 10 runs (spectrum) or 30
// (correlogram), and transformed beyond.
bool RunSumsAreCheaper(const Numerics::CountedValues& runs, double terms, double perTerm)
{
    return RunCount(runs) * terms * perTerm <= TransformNanoseconds(static_cast<double>(Expanded(runs)));
}

// The expanded series from index 1, for the transforms: made only where they cost less than
// the sums over the runs, and as long as the ordinates they give.
std::vector<double> ExpandedSeries(const Numerics::CountedValues& runs)
{
    std::vector<double> y{0.0};
    y.reserve(static_cast<std::size_t>(Expanded(runs)) + 1);
    for (int a = 1; a <= RunCount(runs); ++a) y.insert(y.end(), static_cast<std::size_t>(RunLength(runs, a)), ValueOf(runs, a));
    return y;
}

} // namespace

int RunCount(const Numerics::CountedValues& runs)
{
    return static_cast<int>(std::min(runs.Values.size(), runs.Counts.size())) - 1;
}

long long RunLength(const Numerics::CountedValues& runs, int a)
{
    return std::llround(runs.Counts[static_cast<std::size_t>(a)]);
}

long long Expanded(const Numerics::CountedValues& runs)
{
    long long N = 0;
    for (int a = 1; a <= RunCount(runs); ++a) N += RunLength(runs, a);
    return N;
}

double LagCorrelation(const Numerics::CountedValues& runs, long long k)
{
    const long long pairs = Expanded(runs) - k;
    if (k < 0 || pairs < 2) return kNaN;
    double sumLeading = 0, sumLagged = 0;
    bool leadingAlike = true, laggedAlike = true;
    const double firstLeading = ValueOf(runs, 1);
    double firstLagged = kNaN;
    ForEachLagSegment(runs, k, [&](int a, int b, long long length) {
        const double w = static_cast<double>(length);
        sumLeading += w * ValueOf(runs, a);
        sumLagged += w * ValueOf(runs, b);
        if (std::isnan(firstLagged)) firstLagged = ValueOf(runs, b);
        leadingAlike = leadingAlike && ValueOf(runs, a) == firstLeading;
        laggedAlike = laggedAlike && ValueOf(runs, b) == firstLagged;
    });
    if (leadingAlike || laggedAlike) return kNaN;
    const double meanLeading = sumLeading / static_cast<double>(pairs);
    const double meanLagged = sumLagged / static_cast<double>(pairs);
    double sxx = 0, syy = 0, sxy = 0;
    ForEachLagSegment(runs, k, [&](int a, int b, long long length) {
        const double w = static_cast<double>(length);
        const double dx = ValueOf(runs, a) - meanLeading, dy = ValueOf(runs, b) - meanLagged;
        sxx += w * dx * dx;
        syy += w * dy * dy;
        sxy += w * dx * dy;
    });
    return sxy / std::sqrt(sxx * syy);
}

std::vector<double> CountedAutocorrelations(const Numerics::CountedValues& runs, int K, const std::atomic<bool>* stop)
{
    if (RunSumsAreCheaper(runs, std::min<double>(std::max(K, 0), static_cast<double>(Expanded(runs))), 8))
        return RunAutocorrelations(runs, K, stop);
    return Autocorrelations(ExpandedSeries(runs), K, stop);
}

std::vector<double> RunAutocorrelations(const Numerics::CountedValues& runs, int K, const std::atomic<bool>* stop)
{
    const long long N = Expanded(runs);
    std::vector<double> r(static_cast<std::size_t>(std::max(K, 0)) + 1, 0.0);
    if (N == 0) return std::vector<double>(r.size(), kNaN);
    const double mean = Numerics::CountedMean(runs);
    const double S = Numerics::CountedSquaredDeviations(runs);
    if (!(S > 0) || !std::isfinite(S)) return std::vector<double>(r.size(), kNaN);
    std::vector<double> d(runs.Values.size(), 0.0);
    for (int a = 1; a <= RunCount(runs); ++a) d[static_cast<std::size_t>(a)] = ValueOf(runs, a) - mean;
    for (int k = 1; k <= K && k < N; ++k) {
        if (k % 64 == 0 && Numerics::Stopped(stop)) return r;
        double C = 0;
        ForEachLagSegment(runs, k, [&](int a, int b, long long length) {
            C += static_cast<double>(length) * d[static_cast<std::size_t>(a)] * d[static_cast<std::size_t>(b)];
        });
        r[static_cast<std::size_t>(k)] = C / S;
    }
    return r;
}

std::vector<VariancePoint> VariancePoints(const Numerics::CountedValues& runs, int largest)
{
    std::vector<VariancePoint> points;
    const long long N = Expanded(runs);
    for (int c = 1; c <= largest; ++c) {
        if (N / c < 2) continue;
        const Numerics::CountedValues means = BlockMeans(runs, c);
        if (AllAlike(means.Values)) continue;
        const double sd = Numerics::CountedStandardDeviation(means);
        const double variance = sd * sd;
        if (!(variance > 0) || !std::isfinite(variance)) continue;
        points.push_back({Numerics::Log10(c), Numerics::Log10(variance)});
    }
    return points;
}

std::vector<double> CountedPeriodogram(const Numerics::CountedValues& runs, const std::atomic<bool>* stop)
{
    unsigned long long N = 1;
    while (N < static_cast<unsigned long long>(Expanded(runs))) N *= 2;
    if (RunSumsAreCheaper(runs, static_cast<double>(N / 2), 26)) return RunPeriodogram(runs, stop);
    return Periodogram(ExpandedSeries(runs));
}

std::vector<double> RunPeriodogram(const Numerics::CountedValues& runs, const std::atomic<bool>* stop)
{
    const long long n = Expanded(runs);
    if (n < 2) return {0.0};
    unsigned long long N = 1;
    while (N < static_cast<unsigned long long>(n)) N *= 2;
    const int R = RunCount(runs);
    // Each run's first and last places counted from 0, as the transform counts them.
    std::vector<unsigned long long> ends(static_cast<std::size_t>(R) + 1, 0), lengths(ends.size(), 0);
    unsigned long long place = 0;
    for (int a = 1; a <= R; ++a) {
        lengths[static_cast<std::size_t>(a)] = static_cast<unsigned long long>(RunLength(runs, a));
        ends[static_cast<std::size_t>(a)] = 2 * place + lengths[static_cast<std::size_t>(a)] - 1; // s + e
        place += lengths[static_cast<std::size_t>(a)];
    }
    const double squared = static_cast<double>(N) * static_cast<double>(N);
    std::vector<double> P(static_cast<std::size_t>(N / 2) + 1, 0.0);
    for (unsigned long long k = 1; k <= N / 2; ++k) {
        if (k % 256 == 0 && Numerics::Stopped(stop)) return P;
        // sum of y exp(-2 pi i k j / N) over each run's places j: the kernel over sin(pi k / N).
        double re = 0, im = 0;
        for (int a = 1; a <= R; ++a) {
            const auto i = static_cast<std::size_t>(a);
            const double kernel = ValueOf(runs, a) * SinPiOver(k * lengths[i], N);
            // phase pi k (s + e) / N, reduced modulo 2N.
            const double phase = std::numbers::pi * static_cast<double>((k % (2 * N)) * (ends[i] % (2 * N)) % (2 * N)) /
                                 static_cast<double>(N);
            re += kernel * std::cos(phase);
            im -= kernel * std::sin(phase);
        }
        const double modulus = std::hypot(re, im) / SinPiOver(k, N);
        P[static_cast<std::size_t>(k)] = (k < N / 2 ? 2 : 1) * modulus / squared;
    }
    return P;
}

} // namespace TimeSeries
