#pragma once
// The drawings of the factor plots window, each rebuilt from the data window and the
// window's choices at every call: the Effects tab (the response split by one factor, or by
// two while the observations are coloured by a categorical variable) and the Factors tab
// (the sorted level means of every factor side by side).
#include "plots/effects/LevelBars.h"
#include "plots/effects/SlotLayout.h"

#include <QString>

#include <cstdint>

class DataModel;
class PlotClass;

namespace Effects {

// What the window's controls and its data window say about the Effects tab.
struct EffectsChoice {
    int Response = 0;        // numeric variable index
    QString ResponseName;    // the axis title
    int Factor = 0;          // categorical variable index of the main factor
    bool OrderByMean = true;
    BarKind Bars = BarKind::None;
    int Jitter = 25;         // 0 to 50
    double Alpha = 0.05;     // 1 - the data window's confidence level
    std::uint64_t Seed = 0;  // of the noise of the dots' jitter steps
};

// The Effects tab on the cleared plot; the caller shows it. Each drawn dot moves its
// observation one step along its jitter walk. The slots drawn: their levels and whole
// labels (no levels when there was nothing to draw).
SlotLayout DrawEffectsPlot(PlotClass& plot, const DataModel& data, const EffectsChoice& choice);

// The Factors tab on the cleared plot; the caller shows it. A factor of more levels than
// pixel columns in its slot draws the smallest and largest of its sorted means in each
// column (DrawnMeans).
void DrawFactorsPlot(PlotClass& plot, const DataModel& data, int response, const QString& responseName);

} // namespace Effects
