/*
 * Fills one chart shape in up to two layers, both starting at its base.
 */
#include "plots/bar/GrowingShape.h"

#include "plot/Colours.h"
#include "plot/PlotClass.h"

namespace BarPlots {

void FillRect(PlotClass& plot, const Rect& r) { plot.FillRect(r.X, r.Y, r.W, r.H); }

void DrawRect(PlotClass& plot, const Rect& r) { plot.DrawRect(r.X, r.Y, r.W, r.H); }

void FillShaded(PlotClass& plot, const GrowingShape& shape, double length, double missing, double n, double a, double s,
                Colouring::Mode mode)
{
    // The test also keeps s / a from dividing by zero; a = 4, s = 2 gives mean shade 0.5.
    if (a > 0) {
        plot.SetColour(mode == Colouring::Mode::Numeric ? Graphs::ShadeColour(s / a) : Colours::Black);
        FillRect(plot, shape.Part(0, length));
    }
    // Painted second, so it covers the first fill from 0 to missing; skipped when a equals n.
    if (a < n) {
        plot.SetColour(Graphs::ShadeColour(-1));
        FillRect(plot, shape.Part(0, missing));
    }
}

} // namespace BarPlots
