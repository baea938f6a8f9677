#pragma once
// Density curves fitted to the values and laid over their histogram, scaled to the bars.
#include "plots/univariate/HistogramChoice.h"
#include "plots/univariate/ValueCounts.h"

#include <vector>

class PlotClass;

namespace Univariate {

// Fits the distribution (none draws nothing) to x(1..n), value i standing for counts(i)
// alike observations (ValueCounts.h), and
// draws its curve over the histogram just drawn, every 3 pixels across the plot, in the
// lightened colour of the level: at t the count the fit expects in one bin of width binWidth,
// on the scale on which the tallest bar (mostInBin) is the plot's height; the standard normal
// on the density scale instead reaches the top edge at its peak. A fit without a finite
// density everywhere across the plot (one value, equal values, an exponential mean of 0)
// draws no curve.
void ShowDensity(PlotClass& plot, const std::vector<double>& x, const ValueCounts& counts, HistogramFit fit,
                 HistogramScale scale, int level, double mostInBin, double binWidth);

// The normal distribution function, on a vertical range of 0 to 1: the standard one, or the
// one with the mean and standard deviation of x. Nothing draws it on screen.
void ShowNormalCumulative(PlotClass& plot, const std::vector<double>& x, int level, bool standard);

} // namespace Univariate
