#pragma once
// One band of the dot plot: each value's dot at its observation's drifting offset across the
// band, k-means shading under the dots, and a mean with an interval bar or a small box plot
// beside them.
#include <QString>

#include <vector>

class DataModel;
class PlotClass;

namespace Univariate {

struct DotsChoice {
    bool Horizontal = true;               // values along the horizontal axis
    QString Cluster = QStringLiteral("None"); // "None" or "k-means", k = 2..5
    QString Summary = QStringLiteral("None"); // "None", "Mean ± SD|SE|CI|PI", "Box Plot"
    double Alpha = 0.05;                  // of the interval of "Mean ± CI" and "Mean ± PI"
};

// Draws the band of values(1..n), value i of observation rows(i), centred at `centre` on
// the band axis and spread over `jitter` pixels; `group` colours the summary (0: grey). Each
// drawn observation's trajectory moves one step. "Box Plot" leaves values sorted.
void DrawDots(PlotClass& plot, const DataModel& data, std::vector<double>& values, const std::vector<int>& rows, int centre,
              int jitter, int group, const DotsChoice& choice);

} // namespace Univariate
