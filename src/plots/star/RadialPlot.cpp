/*
 * Places each observation at a weighted mean of anchor directions, and turns pointer movement into
 * the Rotate and Zoom that the drawing reads. PressAt stores the press point and both values at
 * that moment. DragTo and ReleaseAt compute from these rather than from the previous move, so a
 * press has to come first and repeated moves do not add up.
 */
#include "plots/star/RadialPlot.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "plot/AxisNames.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/star/StarFields.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using Arrays::At;

namespace Multivariate {

namespace {

void SetFromPointer(StarFields& star, int x, int y)
{
    star.Rotate = star.OldRotate + (x - star.SX) / 30.0;
    // From Zoom 1, a pointer 100 pixels above the press gives 1 - 2 = -1, which is held at 0.
    star.Zoom = std::max(star.OldZoom + (y - star.SY) / 50.0, 0.0);
}

} // namespace

void DrawVectorPlot(PlotClass& plot, const DataModel& data, const StarFields& star, int canvasHeight)
{
    plot.Clear();
    plot.Bottom = canvasHeight - 10;
    const double radius = 0.45 * std::min(plot.Width(), plot.Height());
    const int cts = star.Cts;
    if (cts < 2 || UBound(star.P) < 1) return;

    plot.SetColour(Graphs::Lighten(Colours::Black));
    const int cx = plot.CenterH(), cy = plot.CenterV();
    std::vector<double> cosines(At(cts) + 1), sines(At(cts) + 1);
    plot.Opacity = 100;
    for (int j = 1; j <= cts; ++j) {
        // With four variables and Rotate 0 the anchors lie at 45, 135, 225 and 315 degrees,
        // clockwise on the screen because y grows downwards.
        const double angle = -std::numbers::pi / cts + 2 * std::numbers::pi * j / cts + star.Rotate;
        cosines[At(j)] = std::cos(angle);
        sines[At(j)] = std::sin(angle);
        const double ax = cx + radius * cosines[At(j)], ay = cy + radius * sines[At(j)];
        plot.DrawLine(cx, cy, ax, ay);
        AxisNames::DrawBesideEnd(plot, star.VariableName[At(j)], ax, ay, cosines[At(j)] > 0, 2);
    }

    plot.Opacity = 80;
    std::vector<double> offsets(At(cts) + 1);
    for (int k = 1; k <= UBound(star.P); ++k) {
        const int o = star.P[At(k)];
        double sum = 0;
        for (int j = 1; j <= cts; ++j) {
            const double x = data.Continuous()[At(star.VariableID[At(j)])][At(o)];
            offsets[At(j)] = x - star.Mins[At(j)];
            sum += offsets[At(j)] / (star.Maxs[At(j)] - star.Mins[At(j)]);
        }
        // An observation at the minimum of every variable has no weight anywhere: it sits
        // at the centre, as one with all its weights equal does.
        double px = 0, py = 0;
        if (sum > 0)
            for (int j = 1; j <= cts; ++j) {
                const double range = star.Maxs[At(j)] - star.Mins[At(j)];
                // Dividing by the sum makes the weights add up to 1: scaled values 1 and 0.5 weigh
                // 2/3 and 1/3.
                px += star.Zoom * cosines[At(j)] * offsets[At(j)] / range / sum;
                py += star.Zoom * sines[At(j)] * offsets[At(j)] / range / sum;
            }
        plot.CurrentObservation = o;
        plot.ColourPoint(cx + radius * px, cy + radius * py);
    }
    plot.Opacity = 100;
}

void PressAt(StarFields& star, int x, int y)
{
    star.SX = x;
    star.SY = y;
    star.OldZoom = star.Zoom;
    star.OldRotate = star.Rotate;
}

bool DragTo(StarFields& star, int x, int y)
{
    if (x == star.SX && y == star.SY) return false;
    SetFromPointer(star, x, y);
    return true;
}

bool ReleaseAt(StarFields& star, int x, int y)
{
    // A drag may have moved away and come back; DragTo ignores the press point itself, so the
    // values of its last move are still set and have to be undone here.
    if (x == star.SX && y == star.SY) {
        star.Zoom = star.OldZoom;
        star.Rotate = star.OldRotate;
        return true;
    }
    SetFromPointer(star, x, y);
    return false;
}

} // namespace Multivariate
