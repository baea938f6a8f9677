/*
 * Gives each cell of a square grid the weighted mean level of the pairs that fall in it, by
 * summing weighted levels and weights in two grids of the same shape and dividing at the end. The
 * result is the plain means, not yet transformed.
 */
#include "density/KernelAverages2D.h"

#include "density/ObservationLevels.h"
#include "density/UnitSquare.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace KernelDensityEstimation {

void KDEAverage(const ObservationLevels& dw, int variable, std::vector<double>& xs, std::vector<double>& ys, int n,
                Grid& grid)
{
    // Rescaling uses all values, including those whose variable is missing, so the cells do not
    // shift with the choice of variable.
    RescaleToUnitInterval(xs);
    RescaleToUnitInterval(ys);
    grid.Resize(n, n);
    Grid count(n, n);
    const int pairs = std::min(UBound(xs), UBound(ys));
    for (int i = 1; i <= pairs; ++i) {
        const int observation = dw.MappedObservation(i);
        if (!dw.Present(variable, observation)) continue;
        const std::optional<int> a = CellOf(xs[static_cast<std::size_t>(i)], n);
        const std::optional<int> b = CellOf(ys[static_cast<std::size_t>(i)], n);
        if (!a || !b) continue;
        // Each observation weighs as the observations it stands for (1 without counts).
        const double weight = dw.Count(observation);
        grid(*a, *b) = grid(*a, *b) + weight * dw.Level(observation);
        count(*a, *b) = count(*a, *b) + weight;
    }
    // For example, levels 1 and 0 with counts 3 and 1 in one cell give 3/4; a cell with total
    // weight 0 is never divided.
    for (int b = 1; b <= n; ++b)
        for (int a = 1; a <= n; ++a) grid(a, b) = count(a, b) == 0 ? MiddleLevel : grid(a, b) / count(a, b);
}

} // namespace KernelDensityEstimation
