#pragma once
// The "Bar" tab of the categorical plots window: one bar per level of the plotted variable,
// its length following the level's count in the slice, on a count or proportion axis,
// upright or lying flat; filled black, cut into segments by a categorical colouring
// (stacked or side by side) or shaded by a numeric one with the missing part in blue.
// Draws into the plot that the window has just cleared and shows it on the canvas.
#include "plots/bar/BarChoice.h"

class Canvas;
class DataModel;
class PlotClass;

namespace BarPlots {

StackBoxState DrawBarChart(PlotClass& plot, Canvas& canvas, const DataModel& data, const Chosen& chosen,
                           const BarOptions& options);

} // namespace BarPlots
