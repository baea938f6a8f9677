#pragma once
// Kernel-weighted averages of the observations' colour levels along the density grid.
#include <vector>

namespace KernelDensityEstimation {

class ObservationLevels;

// Bins the values (elements 1..n, value i belonging to observation MappedObservation(i)) linearly
// onto the 256-point circular grid from min to max, each with its observation's Level and
// weighing as its Count (a row counted 3 as three alike observations), skipping
// values whose colouring variable is missing, that are not finite or that fall outside the grid.
// Each grid point gets the share-weighted mean level there (0.5 where no share arrived), and
// result is resized to upper bound 256 and replaced by the packed forward transform of these
// means, ready for KDE1D. No estimate (upper bound 0) when the interval has zero width or is not
// finite.
void KDE1Average(const ObservationLevels& dw, int variable, const std::vector<double>& values,
                 std::vector<double>& result, double min, double max);

} // namespace KernelDensityEstimation
