#pragma once
// Two-dimensional kernel density by diffusion on an n x n grid (n a power of two): the pairs are
// rescaled into the unit square and counted into cells, the grid of cell shares is taken to its
// two-dimensional cosine transform once, and every smoothing time t damps coefficient (p, q) by
// exp(-pi^2 t (p^2 + q^2)/2) and transforms back. The bandwidth is sqrt(t) times the widened
// range of each coordinate. Results are cell shares that add up to 1, not densities.
#include "density/Grid.h"

#include <vector>

namespace KernelDensityEstimation {

// Rescales xs and ys in place (each over its own range widened by a quarter on each side) and
// resizes grid to n x n holding H(a, b), the share of the N = upper bound of xs points whose first
// coordinate falls in cell a and second in cell b. Points with a coordinate that is not finite are
// skipped; cell indices are clamped to the grid. With counts (from index 1, positive), point i
// stands for counts(i) alike points and N is their sum: the shares of the points repeated
// their counts times.
void KDEHistogram(std::vector<double>& xs, std::vector<double>& ys, int n, Grid& grid,
                  const std::vector<double>* counts = nullptr);

// Replaces the grid by its two-dimensional cosine transform (first index = first coordinate).
void KDETransform(Grid& grid);

// Resizes density to n x n and fills it with the smoothed shares for time t from the transformed
// grid, which is only read. The result is transposed: density(b, a) belongs to second-coordinate
// cell b and first-coordinate cell a. No estimate (an empty grid) when n is not a power of two,
// transformed is smaller than n x n or t is not finite.
void KDE2D(Grid& density, int n, double t, const Grid& transformed);

// Forward (type II, unnormalised, all coefficients but the first doubled) and inverse cosine
// transform of every column; a grid that is not square with a power-of-two size is left as it is.
void DCT1D(Grid& grid);
void IDCT1D(Grid& grid);

// Transposes the square grid (its upper-left square when it is not square).
void TransposeArray(Grid& grid);

} // namespace KernelDensityEstimation
