/*
 * Samples a curve at pixel steps and joins neighbouring finite points with clipped segments.
 */
#include "plots/scatter/CurveTrace.h"

#include "plot/PlotClass.h"

#include <cmath>

namespace ScatterCurves {

std::vector<double> TraceAbscissae(const PlotClass& plot, int step)
{
    std::vector<double> xs{plot.Xmin};
    const double scale = plot.Xscale();
    // With Xmin = 0, Left = 50, step 2 and 10 pixels per unit, the second abscissa is 0.2. The
    // step must be positive or the loop never ends.
    for (int p = plot.Left + step; p <= plot.Right; p += step) xs.push_back(plot.Xmin + (p - plot.Left) / scale);
    return xs;
}

void DrawTraces(PlotClass& plot, const std::vector<double>& xs, const std::vector<std::vector<double>>& series)
{
    auto finite = [](double a, double b) { return std::isfinite(a) && std::isfinite(b); };
    for (std::size_t i = 1; i < xs.size(); ++i)
        for (const std::vector<double>& ys : series)
            if (finite(ys[i - 1], ys[i]) && finite(xs[i - 1], xs[i])) plot.DrawClipLine(xs[i - 1], ys[i - 1], xs[i], ys[i]);
}

} // namespace ScatterCurves
