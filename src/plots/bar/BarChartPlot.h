#pragma once
// The "Bar" tab of the categorical plots window: one bar per level of the plotted variable,
// its length following the level's count in the slice, on a count or proportion axis,
// upright or lying flat; filled black, cut into segments by a categorical colouring
// (stacked or side by side) or shaded by a numeric one with the missing part in blue.
// Draws on a plot just made at the canvas's size, its frame's bottom and right edges as a
// new plot has them; the caller renders and shows it.
#include "plots/bar/BarChoice.h"

class DataModel;
class PlotClass;

namespace BarPlots {

StackBoxState DrawBarChart(PlotClass& plot, const DataModel& data, const Chosen& chosen, const BarOptions& options);

} // namespace BarPlots
