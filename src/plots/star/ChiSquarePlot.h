#pragma once
// The Chi page of the multivariate plots window: squared Mahalanobis distances of the
// plotted observations against chi-square quantiles. It clears the plot, sets its own
// margins and draws; showing the plot on the page's canvas is the window's.
#include "plots/star/ChiSquareDistances.h"

#include <optional>

class PlotClass;

namespace Multivariate {

// The page from the points ChiSquarePointsOf gave for the data and fields (none: the
// cleared plot), so that a window redrawing unchanged data computes them once.
void DrawChiSquarePoints(PlotClass& plot, const std::optional<ChiSquarePoints>& points);

} // namespace Multivariate
