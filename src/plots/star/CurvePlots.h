#pragma once
// The Curve page of the multivariate plots window: Andrews curves, parallel coordinates and
// repeated-measures curves of the plotted observations. Each clears the plot, sets its own
// margins and draws; showing the plot on the page's canvas is the window's.
#include <QString>

class DataModel;
class PlotClass;
struct StarFields;

namespace Multivariate {

// The curves of a page are drawn while they take at most this many lines together: past it
// they fill the page, so that no curve could be followed, and they take seconds to draw.
constexpr long long MostCurveLines = 100000;
// The sentence drawn in place of the curves of `observations` observations of `linesEach`
// lines: "Too many observations to draw a curve each: 1000000 (at most 2500)."
QString TooManyCurves(int observations, int linesEach);

void DrawCurvePlot(PlotClass& plot, const DataModel& data, const StarFields& star);
void DrawParallelPlot(PlotClass& plot, const DataModel& data, const StarFields& star);
void DrawRepeatedPlot(PlotClass& plot, const DataModel& data, const StarFields& star);

} // namespace Multivariate
