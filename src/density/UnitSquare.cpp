/*
 * Places values into n equal cells: RescaleToUnitInterval maps them inside the unit interval, and
 * CellOf numbers the cell from 1.
 */
#include "density/UnitSquare.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"

#include <cmath>
#include <cstddef>

namespace KernelDensityEstimation {

void RescaleToUnitInterval(std::vector<double>& values)
{
    if (UBound(values) < 1) return;
    double max = Numerics::Maximum(values);
    double min = Numerics::Minimum(values);
    if (max == min) {
        // Equal values would otherwise make hi - lo zero; all 5 gives the range 4.5 to 5.5.
        const double halfWidth = min != 0 ? 0.1 * std::fabs(min) : 1.0;
        min -= halfWidth;
        max += halfWidth;
    }
    const double r = max - min;
    const double hi = max + r / 4;
    const double lo = min - r / 4;
    for (std::size_t i = 1; i < values.size(); ++i) values[i] = (values[i] - lo) / (hi - lo);
}

std::optional<int> CellOf(double u, int n)
{
    if (!std::isfinite(u) || n < 1) return std::nullopt;
    const double w = 1.0 / n;
    const double cell = std::ceil(u / w);
    // Compared as doubles, so a huge u never reaches the int conversion.
    if (cell < 1) return 1;
    if (cell > n) return n;
    return static_cast<int>(cell);
}

} // namespace KernelDensityEstimation
