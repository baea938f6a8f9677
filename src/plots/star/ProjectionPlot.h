#pragma once
// The projection plot of the multivariate plots window: the plotted variables as unit axes
// of a space turned by plane rotations (from the window's Rotation settings), projected onto
// the screen, with one point per plotted observation. No control reaches it.
#include <QSize>

#include <vector>

class DataModel;
class PlotClass;
class Matrix;
struct StarFields;

namespace Multivariate {

// The rotation setting of a variable that has none of its own (one the data window gained
// after the window opened): the angle 2 pi x 0.625 - pi = pi / 4.
inline constexpr double DefaultRotation = 0.625;

// Draws the whole projection on the cleared plot for a canvas of the given size: from the
// centre, one line per plotted variable to the end of its projected unit axis, labelled with
// its name, then one point per plotted observation at the projection of its values scaled
// to [0, 1] by the variable ranges. With fewer than two plotted variables the plot stays
// cleared. An observation without a value of every plotted variable is left out.
void DrawScatterPlot(PlotClass& plot, const DataModel& data, const StarFields& star, QSize canvas);

// The angle of each plotted position (from index 1): 2 pi x setting - pi, the setting being
// Rotation(VariableID(c)), or DefaultRotation where Rotation has no entry for it.
std::vector<double> ProjectionAngles(const StarFields& star);

// The Cts x Cts projection (Cts = the number of angles); rows 1 and 2 are the screen's x
// and y. Under two angles the identity; for two the single plane rotation by their sum; from three on
// the product, left to right, of the plane rotations G(2, 3, a1), G(1, 3, a2), G(2, 4, a3),
// ..., G(Cts - 2, Cts, a(Cts - 1)), G(Cts - 2, Cts - 1, a(Cts)), where G(p, q, phi) is the
// identity but for (p, p) = (q, q) = cos phi, (p, q) = -sin phi and (q, p) = sin phi.
Matrix ProjectionMatrix(const std::vector<double>& angles);

// p := rows 1 and 2 of m times x (both from index 1; p gets indices 0 .. 2). Throws
// std::out_of_range when m has fewer than two rows or fewer columns than x has elements.
void ProjectPoint(const std::vector<double>& x, const Matrix& m, std::vector<double>& p);

// One line between the projections of two vectors, scaled by `scale` about the centre of a
// canvas of the given size.
void DrawProjectLine(PlotClass& plot, const std::vector<double>& from, const std::vector<double>& to,
                     const Matrix& m, double scale, QSize canvas);

// Scales v (from index 1) to unit length; a vector of length 0 is left as it is.
void Normalize(std::vector<double>& v);

} // namespace Multivariate
