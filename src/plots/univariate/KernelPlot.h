#pragma once
// The Density tab: a kernel density estimate of the extracted values as a filled area; one
// area per level of a categorical colouring variable (the legend's most frequent levels, then
// the rest together in grey), overlaid or stacked by the levels' shares, or one area shaded by the smoothed mean shade of a numeric colouring variable.
#include "plots/univariate/ValueCounts.h"

#include <QString>

#include <optional>
#include <vector>

class DataModel;
class PlotClass;

namespace Univariate {

// The estimation grid: 256 points of step d from lo, point q (1..256) at lo + q d, three
// bandwidths beyond the data range on either side.
struct KernelGrid {
    double Min = 0, Max = 0; // the data range, widened when its ends are equal
    double Bandwidth = 0;    // kernel equivalence * (max - min) / setting
    double Lo = 0, Hi = 0, Step = 0;
    double At(int q) const { return Lo + q * Step; }
};

// The grid for values x(1..n), n >= 1, with the named kernel at the bandwidth setting;
// none when the range is not finite.
std::optional<KernelGrid> GridFor(const std::vector<double>& x, const QString& kernel, double setting);

struct KernelChoice {
    QString Kernel = QStringLiteral("Gaussian");
    double Setting = 10; // the window's bandwidth setting: a larger one, a narrower kernel
    bool Stacked = false;
};

struct KernelResult {
    std::optional<double> Bandwidth; // the bandwidth of a drawing that had values
    bool StackShown = false;         // a categorical variable colours the data
};

// Draws the estimate of x(1..n), value i from observation rows(i) standing for counts(i)
// alike observations (ValueCounts.h: the estimate of the values repeated their counts times),
// on the plot just cleared; the horizontal caption is label. Each colour level's values are
// the values of x whose observation has that level, so every level lies on the one grid of x.
KernelResult DrawKernelPlot(PlotClass& plot, const DataModel& data, const std::vector<double>& x,
                            const ValueCounts& counts, const std::vector<int>& rows, const QString& label,
                            const KernelChoice& choice);

} // namespace Univariate
