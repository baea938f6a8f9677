#include "density/Density2D.h"

#include "density/PowerOfTwo.h"
#include "density/UnitSquare.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace KernelDensityEstimation {

namespace {

constexpr double Pi = 3.141592653589793;

} // namespace

void KDEHistogram(std::vector<double>& xs, std::vector<double>& ys, int n, Grid& grid)
{
    RescaleToUnitInterval(xs);
    RescaleToUnitInterval(ys);
    grid.Resize(n, n);
    const int N = UBound(xs);
    const int pairs = std::min(N, UBound(ys));
    for (int i = 1; i <= pairs; ++i) {
        const std::optional<int> a = CellOf(xs[static_cast<std::size_t>(i)], n);
        const std::optional<int> b = CellOf(ys[static_cast<std::size_t>(i)], n);
        if (!a || !b) continue;
        grid(*a, *b) = grid(*a, *b) + 1.0 / N;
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
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i)
            smoothed(i, j) = transformed(i, j)
                             * std::exp(-t * std::pow((i - 1) * Pi, 2) / 2 - t * std::pow((j - 1) * Pi, 2) / 2);
    IDCT1D(smoothed);
    TransposeArray(smoothed);
    IDCT1D(smoothed);
    density = std::move(smoothed);
}

} // namespace KernelDensityEstimation
