/*
 * Bins the values, tallies each bin's weight by the current colouring, and draws the bars with an
 * optional fitted curve on top. DrawHistogram gets the bins first and returns an undrawn result if
 * there are none; otherwise it sets the axis ranges, which the axes, the bar heights and the curve
 * all depend on. Tally makes a single pass over the values, and the drawing loop then works from
 * its totals alone. Bins are numbered from 1, with slot 0 as padding.
 */
#include "plots/univariate/Histogram.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plot/Legends.h"
#include "plots/ModelObservationLevels.h"
#include "plots/univariate/Colouring.h"
#include "plots/univariate/FittedCurve.h"
#include "plots/univariate/HistogramBins.h"

#include <algorithm>

using Arrays::At;

namespace Univariate {

namespace {

// Per bin and colouring: the observations by level (stacked) or the present observations
// and their level sum (shaded); each value adds its count.
struct BinTallies {
    std::vector<double> Total;
    std::vector<std::vector<double>> ByLevel; // [bin][level 0..listed, then the rest together]
    // Total minus Present is the weight of the bin's observations that lack a value for the
    // colouring variable.
    std::vector<double> Present;
    std::vector<double> LevelSum;
};

// The vectors for a colouring are sized only when that colouring is in use, so readers must check
// the colouring's kind before indexing them.
BinTallies Tally(const HistogramBins& bins, const DataModel& data, const std::vector<double>& x,
                 const ValueCounts& counts, const std::vector<int>& rows, const Colouring& colouring)
{
    BinTallies t;
    const ModelObservationLevels levels(data, rows);
    const std::size_t size = At(bins.Count) + 1;
    t.Total.assign(size, 0.0);
    const int listed = Graphs::ListedLevels(colouring.Levels);
    // The listed + 2 slots are 0 for no valid code, 1 to listed for the legend's levels, and
    // listed + 1 for the rest.
    if (colouring.Is == Colouring::Kind::Levels) t.ByLevel.assign(size, std::vector<double>(At(listed) + 2, 0.0));
    if (colouring.Is == Colouring::Kind::Shade) {
        t.Present.assign(size, 0.0);
        t.LevelSum.assign(size, 0.0);
    }
    for (int i = 1; i <= UBound(x); ++i) {
        const std::size_t b = At(BinOf(bins, x[At(i)]));
        const double w = CountOf(counts, i);
        t.Total[b] += w;
        // Position i in x is not an observation number, so it is mapped before any level is looked
        // up.
        const int obs = levels.MappedObservation(i);
        if (colouring.Is == Colouring::Kind::Levels) {
            int k = LevelCode(data, colouring.Variable, obs);
            // Codes outside the variable's levels join slot 0, and valid codes past the listed
            // ones share the last slot. If 8 of 20 levels were listed, code 12 would go to slot 9
            // and code 25 to slot 0.
            if (k < 0 || k > colouring.Levels) k = 0;
            t.ByLevel[b][At(std::min(k, listed + 1))] += w;
        } else if (colouring.Is == Colouring::Kind::Shade) {
            if (levels.Present(colouring.Variable, obs)) {
                t.Present[b] += w;
                t.LevelSum[b] += w * levels.Level(obs);
            }
        }
    }
    return t;
}

} // namespace

QStringList ScaleItems() { return {QStringLiteral("Count"), QStringLiteral("Proportion"), QStringLiteral("Density")}; }

// The enum value serves as the index, so ScaleItems must keep the order of HistogramScale; a value
// outside the list gives an empty string.
QString ScaleItem(HistogramScale scale)
{
    const QStringList items = ScaleItems();
    const int i = static_cast<int>(scale);
    return i >= 0 && i < items.size() ? items[i] : QString();
}

QStringList FitItems()
{
    return {QStringLiteral("None"), QStringLiteral("Normal"), QStringLiteral("Standard Normal"),
            QStringLiteral("Exponential")};
}

HistogramResult DrawHistogram(PlotClass& plot, const DataModel& data, const std::vector<double>& x,
                              const ValueCounts& counts, const std::vector<int>& rows, const QString& label,
                              const HistogramChoice& choice, double& binSetting)
{
    HistogramResult result;
    const double n = ObservationsOf(counts, UBound(x));
    const std::optional<HistogramBins> found = ChooseBins(x, choice.IntegerBins, binSetting, plot.Width(), n);
    // Leaving here keeps Drawn unset and the plot's ranges untouched.
    if (!found) return result;
    const HistogramBins& bins = *found;
    result.Drawn = true;
    result.Bins = bins.Count;
    result.CentralRange = bins.High - bins.Low;
    // The range must be set before the horizontal axis is drawn and before ShowDensity, which
    // converts pixels to values from Xmin.
    plot.Xmin = bins.Start;
    plot.Xmax = bins.End;

    const Colouring colouring = ColouringOf(data);
    const BinTallies tallies = Tally(bins, data, x, counts, rows, colouring);
    // The search skips the padding slot. The floor of 1 keeps the divisor passed to ShowDensity,
    // and the axis range, above zero even when every bin's weight is 0.
    const double most = std::max(1.0, *std::max_element(tallies.Total.begin() + 1, tallies.Total.end()));

    // The display scale s: a bar of count c reads c / s on the vertical axis.
    double scale = n;
    // With n = 200 and bins 0.5 wide, a bar of 40 reads 40 as a count, 40 / 200 = 0.2 as a
    // proportion and 40 / 100 = 0.4 as a density.
    if (choice.Display == HistogramScale::Count) scale = 1;
    else if (choice.Display == HistogramScale::Density) scale = n * bins.Width;
    plot.Ymin = 0;
    plot.Ymax = choice.Cumulative ? 1.0 : most / scale;
    plot.VerticalAxis(choice.Cumulative ? QStringLiteral("Cumulative") : ScaleItem(choice.Display));
    const double p = static_cast<double>(plot.Width()) / bins.Count;
    plot.HorizontalAxis(label);
    plot.Opacity = 90;

    // Bars stand on the base, a count c rising Yscale * c / s pixels.
    const double perCount = plot.Yscale() / scale;
    const double base = plot.Bottom;
    for (int b = 1; b <= bins.Count; ++b) {
        const double left = plot.Left + p * (b - 1);
        const double width = p * b - p * (b - 1);
        const double count = tallies.Total[At(b)];
        switch (colouring.Is) {
        case Colouring::Kind::None:
            plot.SetColour(Colours::Black);
            plot.CurrentThickness = 1;
            // Heights are negative because pixel rows grow downwards and the bar rises from its
            // base.
            plot.FillRect(left, base, width, -perCount * count);
            break;
        case Colouring::Kind::Levels: {
            if (count <= 0) break;
            // The legend's levels each in its colour, the rest together in grey on top.
            double below = 0;
            const int listed = Graphs::ListedLevels(colouring.Levels);
            for (int k = 0; k <= listed + 1; ++k) {
                const double c = tallies.ByLevel[At(b)][At(k)];
                if (c <= 0) continue;
                plot.SetColour(k <= listed ? Numerics::GroupColour(k) : RestOfLevels);
                plot.FillRectBorder(left, base - perCount * below, width, -perCount * c);
                below += c;
            }
            // The outline comes after the fills so that they do not cover it; below now equals the
            // bin's whole weight.
            plot.SetColour(Colours::Black);
            plot.DrawRect(left, base, width, -perCount * below);
            break;
        }
        case Colouring::Kind::Shade: {
            if (count <= 0) break;
            plot.SetColour(Graphs::ShadeColour(tallies.LevelSum[At(b)] / count));
            plot.FillRectBorder(left, base, width, -perCount * count);
            // The missing part is painted over the foot of the bar: with a count of 10 and 7
            // present, the lowest 3 units take the shade for -1.
            const double missing = count - tallies.Present[At(b)];
            if (missing > 0) {
                plot.SetColour(Graphs::ShadeColour(-1));
                plot.FillRectBorder(left, base, width, -perCount * missing);
            }
            plot.SetColour(Colours::Black);
            plot.DrawRect(left, base, width, -perCount * count);
            break;
        }
        }
    }

    plot.CurrentThickness = 2;
    // The curve is drawn after the bars so that it lies over them, and it receives the same most
    // that set the axis, which keeps it on the bars' scale. The thicker line applies to the curve
    // alone and is reset afterwards.
    if (choice.Fit != HistogramFit::None) ShowDensity(plot, x, counts, choice.Fit, choice.Display, 0, most, bins.Width);
    plot.CurrentThickness = 1;
    return result;
}

} // namespace Univariate
