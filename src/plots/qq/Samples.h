#pragma once
// The two samples of a two-sample drawing: the variable's values at the X level and at the
// Y level of the group, inside the slice, sorted ascending; and the axes every Q-Q and rank
// drawing puts around them.
#include "plots/qq/SampleChoice.h"

#include <optional>
#include <vector>

class DataModel;
class PlotClass;

namespace TwoSample {

struct SortedSamples {
    std::vector<double> X{0.0}; // from index 1
    std::vector<double> Y{0.0};
    int NX() const { return static_cast<int>(X.size()) - 1; }
    int NY() const { return static_cast<int>(Y.size()) - 1; }
};

// Both samples, or nothing when either is empty.
std::optional<SortedSamples> TakeSamples(const DataModel& data, const Choice& choice);

// The vertical axis (variable - Y level), then the horizontal one (variable - X level),
// over the plot's ranges; then the diagonal of the ranges in very light black. Leaves the
// colour black.
void AxesAndDiagonal(PlotClass& plot, const Choice& choice);

// The two levels' names under the back-to-back drawings, the Y level under the left half
// and the X level under the right, side by side along the axis (AxisNames): each shortened
// where it would run into the other or past the plot's ends.
void WriteHalfNames(PlotClass& plot, const Choice& choice);

} // namespace TwoSample
