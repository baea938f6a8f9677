#pragma once
// The Quantile tab's Tukey-lambda plot: the sorted values against the quantiles of Tukey's
// lambda distribution for the lambda the slider sets, with their correlation.
#include "numerics/CountedValues.h"

#include <QString>

#include <atomic>

#include <vector>

class DataModel;
class PlotClass;

namespace Univariate {

// Lambda of a slider position s (1..80): s/20 - 2.05 below 41, else s/20 - 2, so no whole
// position gives 0.
double LambdaOf(double slider);

// The quantile (p^l - (1 - p)^l)/l of Tukey's lambda distribution; at a lambda of 0 (which
// the slider reaches only by rounding) its limit ln(p/(1 - p)).
double TukeysLambda(double lambda, double p);

// The correlation of sorted values v(1..n) with the quantiles at (k - 0.5)/n; not a number
// when either is constant.
double TukeyCorrelation(const std::vector<double>& sorted, double lambda);
// The same of sorted values each repeated its count (positive) times, the quantiles at the
// positions (k - 0.5)/N of the N observations: Pearson's correlation by its two passes over
// the means and the centred sums, each run of a value adding its observations' quantiles one
// by one (there is no closed sum of them), so its time grows with N but its memory does not:
// a billion observations take a minute, beside the window with its Cancel. Once stop holds
// true it ends within a few million quantiles, its r (NaN) to be thrown away.
double TukeyCorrelation(const Numerics::CountedValues& sorted, double lambda, const std::atomic<bool>* stop = nullptr);

struct TukeyTexts {
    QString Lambda; // "λ = " and lambda to two decimals
    QString R;      // "r = " and r to four decimals; "r = " alone when r is undefined; empty split
};

// Draws the plot of x(1..n) (observations in rows; group sizes in counts, their observations
// while the data set's counts are in force, each value then standing at its plotting
// position among them, SortedGroup) for the slider
// position on the plot just cleared, its axes as `horizontal` says, split by `split` when
// above 0 (codes(i) the level of x(i)). With no values only the lambda text is made.
TukeyTexts DrawTukeysLambda(PlotClass& plot, const DataModel& data, const std::vector<double>& x,
                            const std::vector<int>& rows, const std::vector<int>& codes,
                            const std::vector<double>& counts, int split,
                            const QString& label, double slider, bool horizontal, bool groupColours,
                            const std::atomic<bool>* stop = nullptr);

} // namespace Univariate
