#include "density/LinearBinning.h"

#include <cmath>

namespace KernelDensityEstimation {

std::optional<double> GridSpacing(double min, double max, int m)
{
    const double delta = (max - min) / m;
    if (delta == 0 || !std::isfinite(delta)) return std::nullopt;
    return delta;
}

std::optional<LinearBin> LocateLinearBin(double x, double min, double delta, int m)
{
    const double position = std::floor((x - min) / delta);
    // Also false for a NaN position, so nothing that is not a grid index is converted.
    if (!(position >= 0 && position < m)) return std::nullopt;
    const int j = static_cast<int>(position);
    return LinearBin{j, (min + (j + 1) * delta) - x, x - (min + j * delta)};
}

} // namespace KernelDensityEstimation
