// The Factors tab: for every factor of the data window, its level means sorted from the
// smallest to the largest in a slot of its own, against the grand mean.
#include "plots/effects/EffectsPlot.h"

#include "model/DataModel.h"
#include "model/GroupSummaries.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Sorting.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/effects/DrawnMeans.h"
#include "plots/effects/MeanMarks.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Arrays::At;

namespace Effects {

namespace {

struct FactorMeans {
    int Variable = 0;              // categorical index
    std::vector<double> Sorted{0}; // the defined level means, ascending, from index 1
};

// The level means of every factor; a level without a response value has no mean and is
// left out. low and high widen to the means.
std::vector<FactorMeans> LevelMeans(const DataModel& data, int response, double& low, double& high)
{
    std::vector<FactorMeans> factors;
    std::vector<double> means;
    for (int i = 1; i <= UBound(data.CategoricalVariable()); ++i) {
        if (!(i <= UBound(data.TreatAsCategorical()) && data.TreatAsCategorical()[At(i)]) || data.IndexVariable(i)) continue;
        FactorMeans factor;
        factor.Variable = i;
        Numerics::GroupMeans(data, response, i, means);
        for (int j = 1; j <= UBound(means); ++j) {
            const double m = means[At(j)];
            if (std::isnan(m)) continue;
            factor.Sorted.push_back(m);
            if (m > high) high = m;
            else if (m < low) low = m;
        }
        Numerics::OneSort(factor.Sorted);
        factors.push_back(std::move(factor));
    }
    return factors;
}

} // namespace

void DrawFactorsPlot(PlotClass& plot, const DataModel& data, int response, const QString& responseName)
{
    const Extraction::Column x = Extraction::Numerical(data, response, QString());
    if (UBound(x.Values) < 1) return;
    const double grandMean = GrandMean(data, x);
    double low = grandMean, high = grandMean;
    const std::vector<FactorMeans> factors = LevelMeans(data, response, low, high);
    plot.Ymin = low;
    plot.Ymax = high;
    plot.VerticalAxis(responseName);
    GrandMeanLine(plot, grandMean);
    if (factors.empty()) return;

    const double w = static_cast<double>(plot.Width()) / static_cast<double>(factors.size());
    for (std::size_t f = 0; f < factors.size(); ++f) {
        const std::vector<double>& means = factors[f].Sorted;
        const int k = UBound(means);
        const double start = plot.Left + w * static_cast<double>(f);
        auto at = [&](int j) { return start + w / k * (j - 0.5); };
        const std::vector<int> drawn = DrawnMeans(
            k, static_cast<int>(w), [&](int j) { return std::floor(at(j)); }, [&](int j) { return means[At(j)]; });
        plot.SetColour(Graphs::Lighten(Colours::Black));
        for (std::size_t d = 0; d + 1 < drawn.size(); ++d) {
            const int j = drawn[d], next = drawn[d + 1];
            plot.DrawLine(at(j), plot.YTransform(means[At(j)]), at(next), plot.YTransform(means[At(next)]));
        }
        for (const int j : drawn) MeanMarker(plot, at(j), plot.YTransform(means[At(j)]), Colours::Black);
        plot.DrawStringCenter(data.CategoricalVariable()[At(factors[f].Variable)],
                              static_cast<int>(start + w / 2), plot.Bottom + 8);
    }
}

} // namespace Effects
