#pragma once
// The "Q-Q" and "Rank" tabs of the two-sample plots window. The Q-Q plot pairs matching
// quantiles of the X and Y samples beside the line y = x, both axes over the whole
// variable; the rank plot draws the lattice path of the samples' merged order, whose
// largest departure from the diagonal is the two-sample Kolmogorov-Smirnov statistic,
// inside the band of the test's critical distance at the chosen level, drawn as its straight
// stretches. Each clears the plot given, draws on it; an empty sample leaves it blank. With
// the data set's counts both are those of the samples with each row repeated its count
// times, each quantile pair drawn once however many quantiles it stands for.
#include "plots/qq/SampleChoice.h"

#include <optional>

class DataModel;
class PlotClass;

namespace TwoSample {

void DrawQuantilePlot(PlotClass& plot, const DataModel& data, const Choice& choice);
// alpha: the test level of the band (0.10, 0.05 or 0.01), none for no band.
void DrawRankPlot(PlotClass& plot, const DataModel& data, const Choice& choice, std::optional<double> alpha);

} // namespace TwoSample
