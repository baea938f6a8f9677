#pragma once
// The smoothed curves of the bivariate plots, as numbers: the loess estimate (local lines with
// tricube weights, no robustness steps), the bins of the "Mean", "Median" and "Density" curves
// and each bin's summary. The drag slider XSlider (0 to 1) sets the span and the bin count.
// With counts each pair stands for its count of alike observations, and every figure is that
// of the pairs repeated their counts times: the loess span is a share of the observations,
// its weights the tricube weights times the counts; a bin's mean, median and values are
// those of the observations in it.
#include "numerics/CountedValues.h"
#include "plots/scatter/PairCounts.h"

#include <optional>
#include <vector>

namespace ScatterCurves {

// The loess span 0.9 XSlider + 0.1 and the bin count round(9 XSlider + 1).
double LoessSpan(double xSlider);
int BinCount(double xSlider);

// The loess estimate at x0 from the pairs sorted by x (from index 1) with span alpha: the
// window holds floor(alpha n) points grown from the nearest one by the nearer neighbour. Not
// finite where the local line is undefined (a window of zero radius, or fewer than two
// distinct x with positive weight). Callers draw no curve when alpha n <= 2.
//
// With counts (their pairs' counts, moved with the sort) n is the number of observations and
// the window grows a row at a time until it holds floor(alpha n) of them: its radius is that
// of the farthest observation taken, as in the repeated pairs, where a row taken only in part
// lies at the radius and weighs nothing, so that whole rows weigh what their observations do
// (R: loess(y ~ x, data = df[rep(seq_len(nrow(df)), df$n), ], degree = 1, span = alpha,
// family = "gaussian", surface = "direct")).
double LoessFit(const std::vector<double>& x, const std::vector<double>& y, double x0, double alpha,
                const PairCounts& counts = {});

// Sorts the pairs by x, their counts moved with them.
void SortPairs(std::vector<double>& x, std::vector<double>& y, PairCounts& counts);

// Bin b of bins over [xmin, xmin + range]: its edges, the inner ones computed alike for the
// two bins that share them.
struct BinEdges {
    double Low, High;
};
BinEdges Bin(double xmin, double range, int bins, int b);

enum class BinSummary { Mean, Median };

// The mean or median of the y whose x lie in [low, high), or [low, high] when last; none for
// an empty bin.
std::optional<double> BinMean(const std::vector<double>& x, const std::vector<double>& y, BinEdges edges, bool last,
                              BinSummary summary, const PairCounts& counts = {});

// The y of the pairs in the bin, in point order, each with its pair's count (1 without).
Numerics::CountedValues BinValues(const std::vector<double>& x, const std::vector<double>& y, BinEdges edges, bool last,
                                  const PairCounts& counts = {});

} // namespace ScatterCurves
