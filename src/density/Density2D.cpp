/*
 * Turns coordinate pairs into smoothed cell shares in three steps that must run in order: counting
 * into a grid, one forward cosine transform in place, then damping and inverting for a chosen t.
 * The last step only reads the transform, so one transform serves many values of t as long as the
 * output is a different grid.
 */
#include "density/Density2D.h"

#include "density/PowerOfTwo.h"
#include "density/UnitSquare.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace KernelDensityEstimation {

namespace {

constexpr double Pi = 3.141592653589793;

} // namespace

void KDEHistogram(std::vector<double>& xs, std::vector<double>& ys, int n, Grid& grid, const std::vector<double>* counts)
{
    RescaleToUnitInterval(xs);
    RescaleToUnitInterval(ys);
    grid.Resize(n, n);
    const int pairs = std::min(UBound(xs), UBound(ys));
    const bool counted = counts && UBound(*counts) >= pairs;
    // N is fixed before the loop, so a point skipped there still counts in it and lowers the sum
    // of the shares.
    double N = UBound(xs);
    if (counted) N = std::accumulate(counts->begin() + 1, counts->begin() + 1 + pairs, 0.0);
    for (int i = 1; i <= pairs; ++i) {
        const std::optional<int> a = CellOf(xs[static_cast<std::size_t>(i)], n);
        const std::optional<int> b = CellOf(ys[static_cast<std::size_t>(i)], n);
        if (!a || !b) continue;
        grid(*a, *b) = grid(*a, *b) + (counted ? (*counts)[static_cast<std::size_t>(i)] : 1.0) / N;
    }
}

void KDETransform(Grid& grid)
{
    DCT1D(grid);
    TransposeArray(grid);
    DCT1D(grid);
    TransposeArray(grid);
}

void KDE2D(Grid& density, int n, double t, const Grid& transformed)
{
    if (!IsPowerOfTwo(n) || transformed.UBound1() < n || transformed.UBound2() < n || !std::isfinite(t)) {
        density.Resize(-1, -1);
        return;
    }
    // Built apart from density, which may be the very grid that holds the transform.
    Grid smoothed(n, n);
    // At i = j = 1 the exponent is 0 and the factor 1, so the coefficient that carries the grid's
    // total survives any t.
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i)
            smoothed(i, j) = transformed(i, j)
                             * std::exp(-t * std::pow((i - 1) * Pi, 2) / 2 - t * std::pow((j - 1) * Pi, 2) / 2);
    // The inverse works on columns only; the transpose turns the second index into the column
    // direction, and without a second transpose the result stays indexed (b, a).
    IDCT1D(smoothed);
    TransposeArray(smoothed);
    IDCT1D(smoothed);
    density = std::move(smoothed);
}

} // namespace KernelDensityEstimation
