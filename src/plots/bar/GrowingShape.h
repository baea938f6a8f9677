#pragma once
// A bar, or a square, of the categorical charts as a rectangle that grows from a base edge
// along one direction: to the right (horizontal bars, the area chart's shapes) or upward
// from the plot's bottom (vertical bars). Lengths and offsets are measured from the base
// along that direction; the thickness lies across it. Rectangles are given as the plot's
// primitives take them: left, top, width and height, a negative height reaching upward.
#include "plots/common/Colouring.h"

class PlotClass;

namespace BarPlots {

struct Rect {
    double X = 0, Y = 0, W = 0, H = 0;
};

struct GrowingShape {
    double X = 0;         // left edge
    double Y = 0;         // top edge, or for an upward shape its base
    double Thickness = 0; // across the direction of growth
    bool Upward = false;

    // The part from offset to offset + length along the direction of growth.
    Rect Part(double offset, double length) const
    {
        return Upward ? Rect{X, Y - offset, Thickness, -length} : Rect{X + offset, Y, length, Thickness};
    }
};

void FillRect(PlotClass& plot, const Rect& r);
void DrawRect(PlotClass& plot, const Rect& r);

// The fill of a shape without categorical colouring: of length `length`, standing for n
// observations of which a have a colouring value (shade sum s). Black without colouring,
// the mean shade under a numeric one; then the part of length `missing` from the base, for
// the observations without a colouring value, in blue.
void FillShaded(PlotClass& plot, const GrowingShape& shape, double length, double missing, double n, double a, double s,
                Colouring::Mode mode);

} // namespace BarPlots
