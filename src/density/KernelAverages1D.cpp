/*
 * Averages colour levels along a circular grid by gathering two arrays side by side, the weighted
 * levels and the weights, and dividing them point by point. The means are then transformed in
 * place, so the caller receives a spectrum and not the means themselves.
 */
#include "density/KernelAverages1D.h"

#include "density/FourierTransform.h"
#include "density/LinearBinning.h"
#include "density/ObservationLevels.h"
#include "numerics/Arrays.h"

#include <cstddef>
#include <optional>

namespace KernelDensityEstimation {

namespace {

constexpr int GridPoints = 256;

} // namespace

void KDE1Average(const ObservationLevels& dw, int variable, const std::vector<double>& values,
                 std::vector<double>& result, double min, double max)
{
    const std::optional<double> delta = GridSpacing(min, max, GridPoints);
    if (!delta) {
        Redim(result, 0);
        return;
    }
    const auto size = static_cast<std::size_t>(GridPoints) + 1;
    result.assign(size, 0.0);
    std::vector<double> weight(size, 0.0);

    for (int i = 1; i <= UBound(values); ++i) {
        const int observation = dw.MappedObservation(i);
        if (!dw.Present(variable, observation)) continue;
        const std::optional<LinearBin> bin = LocateLinearBin(values[static_cast<std::size_t>(i)], min, *delta, GridPoints);
        if (!bin) continue;
        const auto left = static_cast<std::size_t>(bin->Left);
        const double level = dw.Level(observation);
        const double count = dw.Count(observation);
        weight[left] += count * bin->LeftShare;
        weight[left + 1] += count * bin->RightShare;
        result[left] += level * (count * bin->LeftShare);
        result[left + 1] += level * (count * bin->RightShare);
    }
    // Both sums are folded before the division, so that the point shared by the two ends gets one
    // joint mean.
    result[GridPoints] += result[0];
    weight[GridPoints] += weight[0];

    // The units of the shares cancel here: at equal shares, level 1 with count 3 and level 0 with
    // count 1 give 0.75. Points without weight get the middle level, which also avoids 0/0.
    for (std::size_t k = 1; k < size; ++k)
        result[k] = weight[k] > 0 ? result[k] / weight[k] : MiddleLevel;
    Numerics::RealFFT(result, 1);
}

} // namespace KernelDensityEstimation
