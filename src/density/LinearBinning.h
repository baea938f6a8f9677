#pragma once
// Linear binning onto a circular grid of m points min + k*delta, k = 0..m, shared by the
// one-dimensional estimators.
#include <optional>

namespace KernelDensityEstimation {

// A value's two neighbouring grid points, Left (index 0..m-1) and Left + 1, and the shares that go
// to each: LeftShare = t(Left + 1) - x and RightShare = x - t(Left), adding up to delta.
struct LinearBin {
    int Left;
    double LeftShare;
    double RightShare;
};

// The spacing (max - min)/m of a grid, or none when it is zero or not finite.
std::optional<double> GridSpacing(double min, double max, int m);

// The bin of x on the grid of m points from min with spacing delta; none when x is not finite or
// falls outside the grid (its left point not among 0..m-1).
std::optional<LinearBin> LocateLinearBin(double x, double min, double delta, int m);

} // namespace KernelDensityEstimation
