#pragma once
// Face glyphs: one observation as a cartoon face whose twenty features each take a value
// between a low and a high bound from one of the observation's scaled values.
#include <vector>

class PlotClass;

namespace Multivariate {

// Moves face-local points (x right, y up, from index 1 as x1, y1, x2, y2, ...) onto pixels:
// x becomes x + dx and y becomes dy - y; element 0 is left alone.
void ShiftPoly(double dx, double dy, std::vector<double>& points);

// One face centred at pixel (x, y) with half side `size`. `values` holds, from index 1, the
// observation's value of each plotted variable scaled to [0, 1]; chernoffMap(j) is the
// position in `values` that drives feature j (1 .. 20).
void DrawFace(PlotClass& plot, int x, int y, int size, const std::vector<double>& values,
              const std::vector<int>& chernoffMap);

} // namespace Multivariate
