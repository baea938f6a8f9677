#pragma once
// The two samples of a two-sample drawing: the variable's values at the X level and at the
// Y level of the group, inside the slice; and the axes every Q-Q and rank drawing puts
// around them. While the data set's counts are in force each value carries its row's count
// and a row counted 0 is left out, so that every drawing is that of the table with each row
// repeated its count times.
#include "numerics/Arrays.h"
#include "numerics/CountedValues.h"
#include "plots/qq/SampleChoice.h"
#include "plots/univariate/ValueCounts.h"

#include <optional>
#include <vector>

class DataModel;
class PlotClass;

namespace TwoSample {

// Values with their observations (rows) and counts (element 0 alone while each counts once),
// from index 1, in row order.
struct Side {
    std::vector<double> Values{0.0};
    std::vector<int> Rows{0};
    Univariate::ValueCounts Counts{0.0};
    // The observations the values stand for.
    double Observations() const { return Univariate::ObservationsOf(Counts, UBound(Values)); }
};

// The variable's values at the group's level; at level 0 those of every level (the range
// both samples' drawings span).
Side TakeSide(const DataModel& data, const Choice& choice, int level);

// Both samples sorted ascending, each value with its count.
struct SortedSamples {
    Numerics::CountedValues X;
    Numerics::CountedValues Y;
    double NX() const { return Numerics::Total(X); }
    double NY() const { return Numerics::Total(Y); }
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
