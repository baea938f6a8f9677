#pragma once
// Percentile bootstrap bands of the bivariate plots: 200 resamples of the pairs, each refitted,
// and at each band position the percentiles (Numerics::Percentile, R's quantile type 6) of the
// resamples' predictions. A resample whose fit is not finite (all its x equal, say) is left
// out, and so is a prediction that is not finite; the percentiles are taken over the rest.
// Each resample's line is the least-squares line; a resample whose x are all one value has
// none, however the rounding of its sums falls.
//
// Past MostDraws pairs a resample draws MostDraws of them (the m-out-of-n bootstrap, Bickel,
// Goetze and van Zwet 1997) and its coefficients' departure from the fit to all pairs is
// shrunk by sqrt(m / n), the ratio of the two samples' standard errors for these smooth
// estimates: the bands keep their width while the work stays 200 MostDraws draws, where
// 200 resamples of a million pairs took a quarter of a minute.
//
// With counts a resample draws observations, not rows: draw k = 1 + floor(N U) of the N
// observations falls on the row whose running count first reaches k, so that a row is drawn
// with probability count / N and the draws are those the table with each row repeated its
// count times would make from the same uniform numbers. The resamples' lines then equal that
// table's to rounding, not to the last bit: the means the pairs are centred on, and the fit
// to all pairs, are summed with the counts as weights rather than over N repeated terms.
#include "platform/Platform.h"
#include "plots/scatter/PairCounts.h"

#include <array>
#include <optional>
#include <vector>

namespace ScatterCurves {

// The curves a band is drawn for: the least-squares line, the line on logarithms of the
// power curve (the pairs given are (ln x, ln y)), and the direct power fit.
enum class BootstrapKind { Linear, LogPower, DirectPower };

constexpr int Resamples = 200;
constexpr int MostDraws = 20000;

// The resamples' coefficient pairs, from index 1; made at the first bootstrap and reused.
struct BootstrapCurves {
    std::vector<std::array<double, 2>> Coefficients; // empty until the first bootstrap
    std::vector<bool> Kept;                          // whether resample r gave a finite fit
};

// Refits 200 resamples of the pairs (index 1 + floor(n U) for each draw, U from random's
// uniform numbers), pair i standing for counts(i) observations (once each without counts).
// With no pair nothing is drawn and no resample is kept.
void BootstrapEstimates(BootstrapKind kind, const std::vector<double>& x, const std::vector<double>& y,
                        BootstrapCurves& curves, Platform::RandomSource& random, const PairCounts& counts = {});

// The finite predictions at x of the kept resamples, sorted ascending, from index 1.
std::vector<double> BootstrapPredict(BootstrapKind kind, const BootstrapCurves& curves, double x);

// The 100 alpha/2 and 100 (1 - alpha/2) percentiles of sorted predictions; none when there
// is no prediction.
std::optional<std::array<double, 2>> PercentileLimits(const std::vector<double>& sorted, double alpha);

} // namespace ScatterCurves
