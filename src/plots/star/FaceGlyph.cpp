#include "plots/star/FaceGlyph.h"

// Not drawn yet.
namespace Multivariate {
void ShiftPoly(double, double, std::vector<double>&) {}
void DrawFace(PlotClass&, int, int, int, const std::vector<double>&, const std::vector<int>&) {}
} // namespace Multivariate
