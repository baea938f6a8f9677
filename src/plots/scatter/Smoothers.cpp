#include "plots/scatter/Smoothers.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Fits.h"
#include "numerics/Sorting.h"

#include <cmath>
#include <limits>

namespace ScatterCurves {

namespace {

using Arrays::At;

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

// The point nearest x0 in sorted x: the first point beyond x0, or the one before it when that
// is strictly nearer; the last point when none lies beyond.
int Nearest(const std::vector<double>& x, double x0)
{
    const int n = UBound(x);
    int i = 1;
    while (i <= n && !(x[At(i)] > x0)) ++i;
    if (i > n) return n;
    if (i >= 2 && x0 - x[At(i - 1)] < x[At(i)] - x0) return i - 1;
    return i;
}

} // namespace

double LoessSpan(double xSlider) { return 0.9 * xSlider + 0.1; }

int BinCount(double xSlider) { return static_cast<int>(std::lround(9 * xSlider + 1)); }

double LoessFit(const std::vector<double>& x, const std::vector<double>& y, double x0, double alpha,
                const PairCounts& counts)
{
    using Univariate::CountOf;
    const int n = UBound(x);
    const double observations = Univariate::ObservationsOf(counts, n);
    const double m = std::floor(alpha * observations);
    if (n < 1 || m < 1 || m > observations) return NotANumber;
    const int i = Nearest(x, x0);
    int lo = i - 1, hi = i + 1;
    // The observations taken; while fewer than m, there is a row on one side at least.
    for (double taken = CountOf(counts, i); taken < m;) {
        if (lo < 1) taken += CountOf(counts, hi++);
        else if (hi > n) taken += CountOf(counts, lo--);
        else if (x0 - x[At(lo)] < x[At(hi)] - x0) taken += CountOf(counts, lo--);
        else taken += CountOf(counts, hi++);
    }
    const double d = std::max(x0 - x[At(lo + 1)], x[At(hi - 1)] - x0);
    if (!(d > 0)) return NotANumber;
    std::vector<double> w(x.size(), 0.0);
    double first = NotANumber;
    bool twoDistinct = false;
    for (int j = lo + 1; j <= hi - 1; ++j) {
        const double r = std::fabs(x[At(j)] - x0) / d;
        const double c = 1 - r * r * r;
        w[At(j)] = CountOf(counts, j) * (c * c * c);
        if (w[At(j)] > 0) {
            if (std::isnan(first)) first = x[At(j)];
            else if (x[At(j)] != first) twoDistinct = true;
        }
    }
    if (!twoDistinct) return NotANumber;
    std::vector<double> coef;
    Numerics::WeightedLeastSquares(x, y, w, coef);
    return coef[0] + coef[1] * x0;
}

BinEdges Bin(double xmin, double range, int bins, int b)
{
    return {xmin + (b - 1) * range / bins, xmin + b * range / bins};
}

void SortPairs(std::vector<double>& x, std::vector<double>& y, PairCounts& counts)
{
    if (counts.size() > 1) Numerics::SortXYZ(x, y, counts);
    else Numerics::SortXY(x, y);
}

Numerics::CountedValues BinValues(const std::vector<double>& x, const std::vector<double>& y, BinEdges edges, bool last,
                                  const PairCounts& counts)
{
    Numerics::CountedValues values;
    for (int i = 1; i <= UBound(x); ++i) {
        const double xi = x[At(i)];
        if (xi >= edges.Low && (xi < edges.High || (last && xi <= edges.High))) {
            values.Values.push_back(y[At(i)]);
            values.Counts.push_back(Univariate::CountOf(counts, i));
        }
    }
    return values;
}

// The counted mean and percentile add the terms of their uncounted twins in the same order
// when every count is 1, so a bin without counts keeps its figures to the last bit.
std::optional<double> BinMean(const std::vector<double>& x, const std::vector<double>& y, BinEdges edges, bool last,
                              BinSummary summary, const PairCounts& counts)
{
    Numerics::CountedValues values = BinValues(x, y, edges, last, counts);
    if (UBound(values.Values) < 1) return std::nullopt;
    if (summary == BinSummary::Mean) return Numerics::CountedMean(values);
    Numerics::SortCounted(values);
    return Numerics::CountedPercentile(values, 50);
}

} // namespace ScatterCurves
