/*
 * Estimates a one-dimensional density by spreading the values over a circular grid, transforming
 * the grid, multiplying each frequency by the kernel's transform and transforming back. The two
 * public estimators share the binning step but differ in grid size and working storage: one keeps
 * the transform in a local array and hands it to KDE1D, the other does everything inside the
 * result array. Both grid sizes are powers of two, so RealFFT does not pad and the packed layout
 * matches what the smoothing expects. Binning must come first, since it sets the array's length
 * and scale.
 */
#include "density/DensityEstimates.h"

#include "density/FourierTransform.h"
#include "density/Kernels.h"
#include "density/LinearBinning.h"
#include "density/PowerOfTwo.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

namespace {

using KernelDensityEstimation::Kernel;

constexpr int DensityGridPoints = 256;
constexpr int CircularGridPoints = 128;

// Upper bound 0 is how callers recognise that there is no estimate, so the failing paths go
// through here instead of leaving old contents in density.
void MarkNoEstimate(std::vector<double>& density) { Redim(density, 0); }

// Linear binning of data onto grid points 0..m (grid is resized and cleared): each value adds
// w/(N delta) in all, w its count (1 without counts) and N their sum, shared between its two
// grid points; point 0 is then folded into point m.
void BinDensity(const std::vector<double>& data, const std::vector<double>* counts, double min, double delta, int m,
                std::vector<double>& grid)
{
    grid.assign(static_cast<std::size_t>(m) + 1, 0.0);
    const int n = std::max(UBound(data), 0);
    // A value beyond the end of counts weighs 1, so a short counts array is never read past its
    // end.
    auto count = [&](int i) {
        return counts && i <= UBound(*counts) ? (*counts)[static_cast<std::size_t>(i)] : 1.0;
    };
    double total = 0;
    for (int i = 1; i <= n; ++i) total += count(i);
    // One delta turns the two shares, which together come to delta, into fractions; the other
    // turns mass into density. With total 4 and delta 0.5 the scale is 1, and a value of count 1
    // adds 0.5 = 1/(4 * 0.5). Values that find no bin are still part of total. Empty data gives
    // scale 0, but then nothing is divided by it.
    const double scale = (total * delta) * delta;
    for (int i = 1; i <= n; ++i) {
        const std::optional<KernelDensityEstimation::LinearBin> bin = KernelDensityEstimation::LocateLinearBin(
            data[static_cast<std::size_t>(i)], min, delta, m);
        if (!bin) continue;
        const double w = count(i);
        grid[static_cast<std::size_t>(bin->Left)] += w * bin->LeftShare / scale;
        grid[static_cast<std::size_t>(bin->Left) + 1] += w * bin->RightShare / scale;
    }
    // Points 0 and m are the same place on the circle, and the transform reads elements 1..m only,
    // so without this the mass at point 0 would be lost.
    grid[static_cast<std::size_t>(m)] += grid[0];
}

} // namespace

namespace Numerics {

void DensityEstimates(std::string_view kernel, const std::vector<double>& data, double h, double min, double max,
                      std::vector<double>& density, const std::vector<double>* counts)
{
    const std::optional<double> delta = KernelDensityEstimation::GridSpacing(min, max, DensityGridPoints);
    if (!delta || !std::isfinite(h)) {
        MarkNoEstimate(density);
        return;
    }
    std::vector<double> grid;
    BinDensity(data, counts, min, *delta, DensityGridPoints, grid);
    RealFFT(grid, 1);
    KernelDensityEstimation::KDE1D(kernel, grid, density, DensityGridPoints, h, max - min);
}

void DensityEstimatesOriginal(std::string_view kernel, const std::vector<double>& data, double h, double min,
                              double max, std::vector<double>& density, const std::vector<double>* counts)
{
    const std::optional<double> delta = KernelDensityEstimation::GridSpacing(min, max, CircularGridPoints);
    if (!delta || !std::isfinite(h)) {
        MarkNoEstimate(density);
        return;
    }
    BinDensity(data, counts, min, *delta, CircularGridPoints, density);
    const std::optional<Kernel> id = KernelDensityEstimation::KernelByName(kernel);
    if (!id) return; // an unknown kernel leaves the binned density as it is
    RealFFT(density, 1);
    KernelDensityEstimation::SmoothPackedSpectrum(*id, density, CircularGridPoints, h, max - min);
    RealFFT(density, -1);
}

} // namespace Numerics

namespace KernelDensityEstimation {

void KDE1D(std::string_view kernel, const std::vector<double>& transformed, std::vector<double>& density, int m,
           double h, double range)
{
    // The m < 2 test matters because element 2, the Nyquist term, is read and written below even
    // for the smallest grid.
    if (!KernelDensityEstimation::IsPowerOfTwo(m) || m < 2 || UBound(transformed) < m || !std::isfinite(h) || range == 0
        || !std::isfinite(range)) {
        MarkNoEstimate(density);
        return;
    }
    // Built apart from density, which may be the very array that holds the transform.
    std::vector<double> smoothed(static_cast<std::size_t>(m) + 1, 0.0);
    // Element 1 is the sum of the grid values and is not damped, as a kernel of unit mass leaves
    // it unchanged. With an unknown name the rest stays 0, and the inverse spreads this sum as
    // sum/m over every point.
    smoothed[1] = transformed[1];
    if (const std::optional<Kernel> id = KernelByName(kernel)) {
        std::copy(transformed.begin() + 2, transformed.begin() + m + 1, smoothed.begin() + 2);
        SmoothPackedSpectrum(*id, smoothed, m, h, range);
    }
    Numerics::RealFFT(smoothed, -1);
    density = std::move(smoothed);
}

} // namespace KernelDensityEstimation
