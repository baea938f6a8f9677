#include "plots/effects/MeanMarks.h"

#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plot/WholePixels.h"

namespace Effects {

void GrandMeanLine(PlotClass& plot, double grandMean)
{
    plot.SetColour(Graphs::VeryLight(Colours::Black));
    const double y = plot.YTransform(grandMean);
    plot.DrawLine(plot.Left + 2, y, plot.Right, y);
}

void MeanMarker(PlotClass& plot, double x, double y, Colour colour)
{
    plot.SetColour(colour);
    if (!WholePixels::Representable(x) || !WholePixels::Representable(y)) return;
    plot.FillCircle(x, y, plot.PointSize);
}

} // namespace Effects
