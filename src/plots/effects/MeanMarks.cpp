/*
 * Averages the response, weighting rows by their counts only while the data set has counts in
 * force, and draws means as a line or a disc in pixel coordinates.
 */
#include "plots/effects/MeanMarks.h"

#include "model/CountedExtraction.h"
#include "model/DataModel.h"
#include "numerics/Descriptive.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plot/WholePixels.h"

namespace Effects {

double GrandMean(const DataModel& data, const Extraction::Column& response)
{
    if (!data.Counted()) return Numerics::Mean(response.Values);
    return Numerics::CountedMean(Extraction::WithCounts(data, response.Values, response.Rows).Sample);
}

void GrandMeanLine(PlotClass& plot, double grandMean)
{
    plot.SetColour(Graphs::VeryLight(Colours::Black));
    const double y = plot.YTransform(grandMean);
    plot.DrawLine(plot.Left + 2, y, plot.Right, y);
}

void MeanMarker(PlotClass& plot, double x, double y, Colour colour)
{
    plot.SetColour(colour);
    // The colour is set before this test, so the plot keeps it even when no disc is drawn.
    if (!WholePixels::Representable(x) || !WholePixels::Representable(y)) return;
    plot.FillCircle(x, y, plot.PointSize);
}

} // namespace Effects
