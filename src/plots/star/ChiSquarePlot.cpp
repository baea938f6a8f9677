#include "plots/star/ChiSquarePlot.h"

#include "plot/PlotClass.h"
#include "plots/star/PlottedValues.h"

#include <cstddef>

namespace Multivariate {

void DrawChiSquarePoints(PlotClass& plot, const std::optional<ChiSquarePoints>& points)
{
    ClearPage(plot, 45);
    // Distances from a partial inverse would be wrong, not merely rough: such a plot stays
    // cleared, as does one with nothing to plot.
    if (!points) return;
    const std::size_t n = points->Distance.size() - 1;
    plot.Xmin = points->Distance[1];
    plot.Xmax = points->Distance[n];
    plot.Ymin = 0;
    plot.Ymax = points->Quantile[n];
    plot.VerticalAxis(QStringLiteral("Chi-Square"));
    plot.HorizontalAxis(QStringLiteral("Distance Squared"));
    plot.Opacity = 80;
    for (std::size_t r = 1; r <= n; ++r) {
        plot.CurrentObservation = points->Observation[r];
        plot.DrawColourPoint(points->Distance[r], points->Quantile[r]);
    }
    plot.Opacity = 100;
}

} // namespace Multivariate
