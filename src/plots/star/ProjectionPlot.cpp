#include "plots/star/ProjectionPlot.h"

// Not drawn yet.
namespace Multivariate {
void DrawScatterPlot(PlotClass&, const DataModel&, const StarFields&, QSize) {}
} // namespace Multivariate
