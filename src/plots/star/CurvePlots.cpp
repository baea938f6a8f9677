#include "plots/star/CurvePlots.h"

// Not drawn yet: the page shows the plot as the window cleared it.
namespace Multivariate {
void DrawCurvePlot(PlotClass&, const DataModel&, const StarFields&) {}
void DrawParallelPlot(PlotClass&, const DataModel&, const StarFields&) {}
void DrawRepeatedPlot(PlotClass&, const DataModel&, const StarFields&) {}
} // namespace Multivariate
