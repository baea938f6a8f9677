#include "plots/univariate/HistogramBins.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "plot/EmptyRange.h"

#include <cmath>

using Arrays::At;

namespace Univariate {

namespace {

constexpr double kBoundaryFuzz = 1e-7;

// A whole count of at least 1 from a real one; a count beyond any plot is held at the
// largest int.
int WholeCount(double count)
{
    if (!(count >= 1)) return 1;
    if (count >= 2147483647.0) return 2147483647;
    return static_cast<int>(count);
}

} // namespace

std::optional<HistogramBins> ChooseBins(const std::vector<double>& x, bool integerBins, double& binSetting,
                                        int plotWidth, double observations)
{
    const int n = UBound(x);
    if (n < 1) return std::nullopt;
    HistogramBins bins;
    bins.Low = Numerics::Minimum(x);
    bins.High = Numerics::Maximum(x);
    if (!std::isfinite(bins.Low) || !std::isfinite(bins.High)) return std::nullopt;
    Graphs::WidenEmptyRange(bins.Low, bins.High);
    bins.Start = bins.Low;
    bins.End = bins.High;
    if (integerBins) {
        bins.Start = std::floor(bins.Low) - 0.5;
        bins.End = std::ceil(bins.High) + 0.5;
        const double cap = std::round(plotWidth / 3.0);
        bins.Count = WholeCount(std::min(bins.End - bins.Start, cap));
    } else {
        const double counted = observations > 0 ? observations : static_cast<double>(n);
        if (binSetting < 0) binSetting = std::ceil(std::log2(counted)) + 1;
        bins.Count = WholeCount(std::round(binSetting));
    }
    bins.Width = (bins.End - bins.Start) / bins.Count;
    return bins;
}

int BinOf(const HistogramBins& bins, double v)
{
    // A value within 1e-7 bin widths above a boundary counts as on it: the boundaries
    // Start + b w and the values themselves carry rounding errors.
    const double b = std::ceil((v - bins.Start) / bins.Width - kBoundaryFuzz);
    if (!(b >= 1)) return 1;
    if (b > bins.Count) return bins.Count;
    return static_cast<int>(b);
}

std::vector<int> CountBins(const HistogramBins& bins, const std::vector<double>& x)
{
    std::vector<int> counts(At(bins.Count) + 1, 0);
    for (int i = 1; i <= UBound(x); ++i) ++counts[At(BinOf(bins, x[At(i)]))];
    return counts;
}

} // namespace Univariate
