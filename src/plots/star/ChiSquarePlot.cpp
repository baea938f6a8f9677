#include "plots/star/ChiSquarePlot.h"

// Not drawn yet: the page shows the plot as the window cleared it.
namespace Multivariate {
void DrawChiSquarePlot(PlotClass&, const DataModel&, const StarFields&) {}
} // namespace Multivariate
