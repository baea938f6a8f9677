#pragma once
// The circle of the circular plot: its centre and radius in canvas pixels, the point at an
// angle (clockwise from the top) and distance, and the drawing of the circle, its centre
// ring and its four quarter labels.
class PlotClass;

namespace Circular {

struct Circle {
    double Cx = 0;
    double Cy = 0;
    double R = 0;

    // The pixel at distance r from the centre in the direction theta (radians clockwise
    // from the top; y grows downwards).
    double X(double r, double theta) const;
    double Y(double r, double theta) const;
};

// The circle of a plot whose frame is set: centred in the frame, radius 0.45 of its smaller
// side.
Circle CircleOf(const PlotClass& plot);

// The grey circle, the centre ring of radius 0.05 R and the labels 0, M/4, M/2 and 3M/4 (three
// significant figures) at the top, right, bottom and left; leaves Opacity at 80.
void DrawCircleAndLabels(PlotClass& plot, const Circle& circle, double M);

} // namespace Circular
