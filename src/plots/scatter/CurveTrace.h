#pragma once
// Curves over a scatterplot are traced in pixel steps: evaluated at the plot's left data limit
// and then at every step-th pixel column from Left + step while not beyond Right, and joined by
// clipped segments. A value that is not finite (a model undefined there) breaks the trace: no
// segment is drawn to or from it.
#include <vector>

class PlotClass;

namespace ScatterCurves {

// The abscissae of a trace in data units: Xmin, then Xmin + (p - Left) / Xscale for
// p = Left + step, Left + 2 step, ... while p <= Right.
std::vector<double> TraceAbscissae(const PlotClass& plot, int step);

// Draws the traces series[0], series[1], ... (each one value per abscissa) with DrawClipLine:
// at each step the segment of every series in turn, in the plot's current colour.
void DrawTraces(PlotClass& plot, const std::vector<double>& xs, const std::vector<std::vector<double>>& series);

// Traces f over the plot's range, one value every step pixels.
template <class F>
void TraceCurve(PlotClass& plot, int step, F f)
{
    const std::vector<double> xs = TraceAbscissae(plot, step);
    std::vector<double> ys;
    ys.reserve(xs.size());
    for (double x : xs) ys.push_back(f(x));
    DrawTraces(plot, xs, {ys});
}

} // namespace ScatterCurves
