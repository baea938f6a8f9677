#pragma once
// The bins of a histogram: the data range, the horizontal range the bars span, the bin
// count and width, and the bin that holds a value. Plain numbers, no plot.
#include <optional>
#include <vector>

namespace Univariate {

struct HistogramBins {
    double Low = 0, High = 0;   // the data range, widened when its ends are equal
    double Start = 0, End = 0;  // what the bars span: the data range, or with integer bins
                                // the half-units around the whole numbers it covers
    int Count = 1;              // at least 1
    double Width = 0;           // (End - Start) / Count
};

// The bins of values x(1..n), n >= 1, standing for `observations` observations (0: n). A
// negative binSetting is replaced by Sturges' count, ceil(log2 N) + 1 of those N observations;
// otherwise it is rounded to a whole count. Integer bins span floor(lo) - 0.5
// to ceil(hi) + 0.5 in unit bins, at most round(plotWidth / 3) of them. None when the range
// is not finite.
std::optional<HistogramBins> ChooseBins(const std::vector<double>& x, bool integerBins, double& binSetting,
                                        int plotWidth, double observations = 0);

// The bin of value v: ceil((v - Start) / Width) held to 1..Count, so each bin holds
// (Start + (b - 1) w, Start + b w], Start itself in bin 1; a value less than 1e-7 bin widths
// above a boundary counts as on it.
int BinOf(const HistogramBins& bins, double v);

// The number of values in each bin 1..Count (element 0 unused).
std::vector<int> CountBins(const HistogramBins& bins, const std::vector<double>& x);

} // namespace Univariate
