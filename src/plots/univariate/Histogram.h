#pragma once
// The Histogram tab: all extracted values binned together, the bars plain, stacked by the
// levels of a categorical colouring variable or shaded by a numeric one, on a count,
// proportion or density scale, with a fitted density curve laid over them.
#include "plots/univariate/HistogramChoice.h"
#include "plots/univariate/ValueCounts.h"

#include <QString>

#include <vector>

class DataModel;
class PlotClass;

namespace Univariate {

// What a drawing leaves behind for the window.
struct HistogramResult {
    bool Drawn = false;    // false: no values, or a range that is not finite; nothing drawn
    int Bins = 0;          // the bin count of this drawing
    double CentralRange = 0; // the data range hi - lo (widened when its ends are equal)
};

// Draws the histogram of x(1..n), value i from observation rows(i) standing for counts(i)
// alike observations (ValueCounts.h), on the plot just cleared; the horizontal caption is
// label. binSetting is the window's bin setting, a negative value replaced by the automatic
// count.
HistogramResult DrawHistogram(PlotClass& plot, const DataModel& data, const std::vector<double>& x,
                              const ValueCounts& counts, const std::vector<int>& rows, const QString& label,
                              const HistogramChoice& choice, double& binSetting);

} // namespace Univariate
