#pragma once
// The placing of paired values into the n x n cells of the unit square, shared by the
// two-dimensional histogram and the two-dimensional averages.
#include <optional>
#include <vector>

namespace KernelDensityEstimation {

// Rescales elements 1..upper bound in place to u = (value - lo)/(hi - lo), lo and hi the range
// of the values widened by a quarter of its width on each side, so the values span [1/6, 5/6].
// Values that are all equal are first given a range around them (a tenth of their size, or 1
// for zeros) and so rescale to 1/2. An array without elements is left as it is.
void RescaleToUnitInterval(std::vector<double>& values);

// The cell k (1..n) with (k - 1)/n < u <= k/n, an inner edge belonging to the lower cell; a u
// outside the unit interval gives the nearest cell, a u that is not finite none.
std::optional<int> CellOf(double u, int n);

} // namespace KernelDensityEstimation
