/*
 * Places the plot's circle in the frame, turns angle and distance into pixels, and draws the
 * outline, the centre ring and the quarter labels.
 */
#include "plots/circular/CircleFrame.h"

#include "numerics/StringRoutines.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"

#include <algorithm>
#include <cmath>

namespace Circular {

// Sine gives x and cosine gives y because angles start at the top: theta 0 is (Cx, Cy - r), a
// quarter turn is (Cx + r, Cy).
double Circle::X(double r, double theta) const { return Cx + r * std::sin(theta); }

double Circle::Y(double r, double theta) const { return Cy - r * std::cos(theta); }

Circle CircleOf(const PlotClass& plot)
{
    // A frame of 400 by 400 gives R = 180, leaving 20 pixels outside the circle on each side.
    return {static_cast<double>(plot.CenterH()), static_cast<double>(plot.CenterV()),
            0.45 * std::min(plot.Width(), plot.Height())};
}

namespace {

QString Label(double x) { return QString::fromStdString(StringRoutines::SigFigs(x, 3)); }

} // namespace

void DrawCircleAndLabels(PlotClass& plot, const Circle& circle, double M)
{
    const double cx = circle.Cx;
    const double cy = circle.Cy;
    const double R = circle.R;
    plot.SetColour(Graphs::Lighten(Colours::Black));
    plot.Opacity = 0;
    plot.DrawOval(cx, cy, R, R);
    plot.DrawOval(cx, cy, 0.05 * R, 0.05 * R);
    plot.Opacity = 80;
    // Pixel positions lose their fractions, toward zero.
    plot.DrawStringCenter(QStringLiteral("0"), static_cast<int>(cx), static_cast<int>(cy - 0.9 * R));
    // The labels run clockwise like the angles: a modulus of 360 puts 90 here, 180 at the bottom
    // and 270 at the left.
    plot.DrawStringRight(Label(0.25 * M), cx + 0.9 * R, cy);
    plot.DrawStringCenter(Label(0.5 * M), static_cast<int>(cx),
                          static_cast<int>(cy + 0.9 * R - plot.g.TextHeight()));
    plot.DrawStringLeft(Label(0.75 * M), cx - 0.9 * R, cy);
}

} // namespace Circular
