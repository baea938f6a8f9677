#pragma once
// The Dot tab: jittered dots of all values in one band, or one band per level of the split
// variable, labelled and ordered by the levels' means or by the numbers their labels read,
// with the value axis, in either orientation.
#include "plots/univariate/Dots.h"
#include "plots/univariate/LevelBands.h"
#include "plots/univariate/LevelOrder.h"

#include <QString>

#include <cstdint>
#include <vector>

class DataModel;
class PlotClass;

namespace Univariate {

// The jitter width: 0.3 of the span (of one band's share of it with `bands` > 0), at most
// 50, times slider / 50, rounded.
int JitterWidth(int span, int bands, int slider);

struct DotPlotChoice {
    DotsChoice Dots;
    QString SplitName;         // caption of the bands
    bool NumericSplit = false; // the split variable is also a numeric variable
    bool OrderByMean = true;
    bool Reverse = false;
    int Jitter = 25;           // the jitter setting, 0..50
    // The seed of the noise the dots' drift draws: the window draws it from the platform's
    // generator, so the same seed moves the dots alike on any thread.
    std::uint64_t Seed = 0;
};

// Draws the dot plot of x(1..n) (x(i) from observation rows(i)) for numeric variable `variable`,
// split by categorical variable `split` when it is above 0 (codes(i) the level of x(i)), on
// the plot just cleared.
void DrawDotPlot(PlotClass& plot, const DataModel& data, std::vector<double>& x, const std::vector<int>& rows,
                 const std::vector<int>& codes, int variable, int split, const QString& label,
                 const DotPlotChoice& choice);

} // namespace Univariate
