#pragma once
// What the factors and the effects plots draw alike: the grand mean, the light line at it and
// the disc that marks a mean. A marker is no observation, so it stays out of the hit list;
// a mean that is undefined, or lies where no pixel is, is not drawn.
#include "model/Extraction.h"
#include "plot/Colour.h"

class DataModel;
class PlotClass;

namespace Effects {

// The mean of the response's values (an extraction), each row counted its count while the
// data set's counts are in force: that of the rows repeated so.
double GrandMean(const DataModel& data, const Extraction::Column& response);

// The RGB(153, 153, 153) line across the plot, from Left + 2 to Right, at the grand mean.
void GrandMeanLine(PlotClass& plot, double grandMean);
// A filled disc of the plot's point size at (x, y) in pixels, in the colour, at the plot's
// opacity; nothing when either coordinate is not a finite pixel position.
void MeanMarker(PlotClass& plot, double x, double y, Colour colour);

} // namespace Effects
