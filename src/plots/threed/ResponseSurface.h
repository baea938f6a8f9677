#pragma once
// The least-squares response surface of the Scatter tab: Z fitted on X and Y by a plane
// ("LS Linear": 1, x, y) or a full quadratic ("LS Quadratic": 1, x, y, x², y², x·y), and
// evaluated on a grid of nodes over the rectangle the data span.
//
// The fit is made on x and y centred on the middle of their range and scaled by its half,
// which is the same surface in other coordinates: the normal equations then keep every term,
// however small or far from 0 the data lie. A design with a column that finds no pivot
// (fewer cases than terms, (x, y) on one line for the plane or on one conic for the
// quadratic, one of x and y constant) has no surface.
//
// With counts each case weighs in the normal equations as its count of alike observations
// (weighted least squares), and a case counted 0 not at all: the surface of the table with
// each row repeated its count times. The grid still spans every case given, as the points
// drawn do.
#include "numerics/Matrix.h"

#include <optional>
#include <vector>

namespace ThreeD {

struct Triples;

enum class SurfaceModel { Linear, Quadratic };

// The grid: Cell(i, j), i = 0..ySteps along Y and j = 0..xSteps along X, is the fitted Z at
// x_j = Xmin + (Xrange j) / xSteps, y_i = Ymin + (Yrange i) / ySteps. Nothing when the cases
// do not determine the surface. counts(k) is case k's count, from index 1; element 0 alone
// (or nothing) while each case counts once.
std::optional<Matrix> SurfaceGrid(const Triples& cases, SurfaceModel model, int xSteps, int ySteps,
                                  const std::vector<double>& counts = {});

} // namespace ThreeD
