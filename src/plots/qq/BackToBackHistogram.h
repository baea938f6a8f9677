#pragma once
// The "Histogram" tab of the two-sample plots window: the X sample's bars to the right of
// the centre and the Y sample's to the left, over common equal bins that span the whole
// variable on a vertical value axis; split by a categorical colouring or shaded by a
// numeric one with the missing part in blue. Clears the plot given and draws
// on it.
#include "plots/qq/SampleChoice.h"

#include <optional>

class DataModel;
class PlotClass;

namespace TwoSample {

// The default bin count for n values of the variable: ceil(log2 n), at least 1.
int DefaultBins(int n);

// binSlider is the bin count before rounding, set to the default when bins are not yet
// chosen. The bin count drawn, or none when the variable has no value.
std::optional<int> DrawHistogram(PlotClass& plot, const DataModel& data, const Choice& choice,
                                 double& binSlider, bool binsChosen);

} // namespace TwoSample
