#pragma once
// The Curve page of the multivariate plots window: Andrews curves, parallel coordinates and
// repeated-measures curves of the plotted observations. Each clears the plot, sets its own
// margins and draws; showing the plot on the page's canvas is the window's.
class DataModel;
class PlotClass;
struct StarFields;

namespace Multivariate {

void DrawCurvePlot(PlotClass& plot, const DataModel& data, const StarFields& star);
void DrawParallelPlot(PlotClass& plot, const DataModel& data, const StarFields& star);
void DrawRepeatedPlot(PlotClass& plot, const DataModel& data, const StarFields& star);

} // namespace Multivariate
