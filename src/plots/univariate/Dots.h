#pragma once
// One band of the dot plot: each value's dot at its observation's drifting offset across the
// band, k-means shading under the dots, and a mean with an interval bar or a small box plot
// beside them.
#include <random>
#include <vector>

class DataModel;
class PlotClass;

namespace Univariate {

// What stands beside the dots: nothing, the mean with a bar of one standard deviation or
// standard error either side, with a confidence or prediction interval, or a small box plot.
enum class DotSummary { None, MeanSD, MeanSE, MeanCI, MeanPI, BoxPlot };

struct DotsChoice {
    bool Horizontal = true;                // values along the horizontal axis
    int Clusters = 0;                      // k of the k-means shading, 2..5; 0 for none
    DotSummary Summary = DotSummary::None;
    double Alpha = 0.05;                   // of the confidence and prediction intervals
};

// Draws the band of values(1..n), value i of observation rows(i), centred at `centre` on
// the band axis and spread over `jitter` pixels; `group` colours the summary (0: grey). Each
// drawn observation's trajectory moves one step, its noise drawn from random. Every row is
// drawn once; while the data set's counts are in force the shading and the summary are those
// of the observations, each value repeated its row's count.
void DrawDots(PlotClass& plot, const DataModel& data, std::vector<double>& values, const std::vector<int>& rows, int centre,
              int jitter, int group, const DotsChoice& choice, std::mt19937_64& random);

} // namespace Univariate
