#pragma once
// The Chi page of the multivariate plots window: squared Mahalanobis distances of the
// plotted observations against chi-square quantiles. It clears the plot, sets its own
// margins and draws; showing the plot on the page's canvas is the window's.
class DataModel;
class PlotClass;
struct StarFields;

namespace Multivariate {

void DrawChiSquarePlot(PlotClass& plot, const DataModel& data, const StarFields& star);

} // namespace Multivariate
