#pragma once
// The drawing of the Density tab's 64 x 64 grid D (D(i, j): row i the y cell from the bottom,
// column j the x cell from the left) over a plot whose ranges are the data's extremes, so that
// the grid's widened ranges reach a quarter of the frame beyond it on each side and cells 11 to
// 54 overlap the frame: shaded cells and contour lines at six levels.
#include "density/Grid.h"

class PlotClass;

namespace ScatterCurves {

constexpr int DensityGridSize = 64;

// The largest D(i, j) over rows and columns 12 to 53, never below 0; 0 also when it is only
// rounding noise, so that a grid without density shows white and draws no contour.
double PeakDensity(const KernelDensityEstimation::Grid& density);

// The 44 x 44 cells of rows and columns 11 to 54, clipped to the frame, each in grey 1 - D/peak
// or, with a colour grid, the shade of its mean colour level lightened by that much; white
// where the peak is 0. Appended to the picture as filled rectangles, not plot primitives, so
// the Mathematica text holds none of them.
void DrawDensityCells(PlotClass& plot, const KernelDensityEstimation::Grid& density,
                      const KernelDensityEstimation::Grid* colours, double peak);

// Contour lines at k peak / 7, k = 1 .. 6: in grey 1 - k/7, or all black over the shading
// (overShading). Nothing when the peak is 0.
void DrawContours(PlotClass& plot, const KernelDensityEstimation::Grid& density, double peak, bool overShading);

} // namespace ScatterCurves
