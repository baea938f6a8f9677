#pragma once
// The "Density" tab of the two-sample plots window: the kernel density estimates of the X
// and Y samples back to back about a vertical centre line, X to the right, each weighted by
// its sample size over the larger one, with one kernel, one bandwidth (the kernel's factor
// times the variable's range over the divisor) and one grid over the whole variable; under
// a categorical colouring each half is stacked in layers by colour level. Clears the
// plot given and draws on it.
#include "plots/qq/SampleChoice.h"

#include <optional>

class DataModel;
class PlotClass;

namespace TwoSample {

struct DensityDrawing {
    double Bandwidth = 0;
    QString Message; // "Density shading is not available" under a numeric colouring
};

// Nothing when the variable has no value.
std::optional<DensityDrawing> DrawDensities(PlotClass& plot, const DataModel& data, const Choice& choice,
                                            const QString& kernel, double divisor);

} // namespace TwoSample
