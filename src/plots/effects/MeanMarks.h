#pragma once
// What the factors and the effects plots draw alike: the light line at the grand mean and
// the disc that marks a mean. A marker is no observation, so it stays out of the hit list;
// a mean that is undefined, or lies where no pixel is, is not drawn.
#include "plot/Colour.h"

class PlotClass;

namespace Effects {

// The RGB(153, 153, 153) line across the plot, from Left + 2 to Right, at the grand mean.
void GrandMeanLine(PlotClass& plot, double grandMean);
// A filled disc of the plot's point size at (x, y) in pixels, in the colour, at the plot's
// opacity; nothing when either coordinate is not a finite pixel position.
void MeanMarker(PlotClass& plot, double x, double y, Colour colour);

} // namespace Effects
