#pragma once
// The "Area" tab of the categorical plots window: a bar whose length, or a square whose
// area, follows each level's count, in equal slots across the canvas; with a split
// variable, a grid of them, one row per split level and one column per plotted level,
// empty rows and columns closed up. Coloured as the bar chart is: slices per colour level,
// or the mean shade with the missing part in blue. Draws on a plot just made at the
// canvas's size, its frame's bottom edge as a new plot has it; the caller renders and shows
// it. More plotted levels than the plot has pixel columns would each get less than a pixel:
// the page says so (TooManyAreas) in their place.
#include "plots/bar/BarChoice.h"

#include <QString>

class DataModel;
class PlotClass;

namespace BarPlots {

QString TooManyAreas(int levels, int most);

void DrawAreaPlot(PlotClass& plot, const DataModel& data, const Chosen& chosen, AreaShape shape);

} // namespace BarPlots
