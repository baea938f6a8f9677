#pragma once
// Mean colour levels of the observations over the n x n cells of the two-dimensional density.
#include "density/Grid.h"

#include <vector>

namespace KernelDensityEstimation {

class ObservationLevels;

// Rescales xs and ys in place as KDEHistogram does, resizes grid to n x n (first index = cell of
// xs, second = cell of ys) and gives each cell the mean Level of the pairs in it whose colouring
// variable is present, 0.5 (the middle of the shade scale) where there is none. Pair i belongs to
// observation MappedObservation(i); pairs with a coordinate that is not finite are skipped.
// Each observation weighs in its cell's mean as its Count (the levels of the observations
// repeated their counts times).
void KDEAverage(const ObservationLevels& dw, int variable, std::vector<double>& xs, std::vector<double>& ys, int n,
                Grid& grid);

} // namespace KernelDensityEstimation
