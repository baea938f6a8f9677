/*
 * Splits a set of values by level and gives each level its own strip across the plot, leaving what
 * goes into a strip to the caller's callback. StartValueAxis comes first: it fixes the value range
 * and, for vertical values, the left edge from which the strips are then measured. DrawLevelBands
 * separates the values, makes room for the names and calls back once per strip. Names and drawings
 * both take their place from BandCentre, so they line up.
 */
#include "plots/univariate/LevelBands.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "plot/AxisNames.h"
#include "plot/Legends.h"
#include "plot/PlotClass.h"
#include "plot/EmptyRange.h"
#include "plots/univariate/SplitValues.h"

#include <cmath>

using Arrays::At;

namespace Univariate {

int BandCentre(int start, int span, int band, int bands)
{
    // The casts keep both divisions real, so the fraction is cut only once, at the end: from 10
    // over 100 pixels in 4 bands, band 1 gives 10 + 25 - 12.5 = 22.5, hence 22. The number of
    // bands must not be 0.
    const double centre = (start + static_cast<double>(span * band) / bands) - static_cast<double>(span) / (2 * bands);
    return static_cast<int>(centre);
}

bool StartValueAxis(PlotClass& plot, const std::vector<double>& x, const QString& label, bool horizontal)
{
    if (UBound(x) < 1) return false;
    double lo = Numerics::Minimum(x), hi = Numerics::Maximum(x);
    if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
    Graphs::WidenEmptyRange(lo, hi);
    plot.Left = 10;
    if (horizontal) {
        plot.Xmin = lo;
        plot.Xmax = hi;
    } else {
        plot.Ymin = lo;
        plot.Ymax = hi;
        plot.VerticalAxis(label);
    }
    return true;
}

void DrawLevelBands(PlotClass& plot, const DataModel& data, const std::vector<double>& x,
                    const std::vector<int>& rows, const std::vector<int>& codes, int split,
                    const std::vector<int>& order, const QString& splitName, bool horizontal,
                    const std::function<void(std::vector<double>&, const std::vector<int>&, int, int)>& draw,
                    const QString& restName)
{
    const int bands = UBound(order);
    const LevelRuns levels(x, codes, rows, bands);
    // The labels read where the model keeps them: half a million copied took longer than
    // the drawing.
    static const std::vector<QString> noLabels;
    const bool named = split >= 1 && split <= UBound(data.Group()) && split <= UBound(data.Groups());
    const std::vector<QString>& labels = named ? data.Group()[At(split)].Name.Values() : noLabels;
    const int labelled = named ? std::min(data.Groups()[At(split)], UBound(labels)) : 0;
    auto label = [&](int level) {
        // Tests the level, not its place, so the group keeps its name wherever the order puts it.
        if (!restName.isEmpty() && level == bands) return restName;
        return level >= 1 && level <= std::min(labelled, bands) ? labels[At(level)] : QString();
    };
    const int start = plot.LeftSwap(horizontal);
    const int span = plot.WidthSwap(horizontal);
    plot.SetColour(Colours::Black);
    // The level names keep clear of each other and inside the canvas (AxisNames); beside
    // horizontal bands they take at most a third of the canvas's width.
    std::vector<AxisNames::Name> names;
    names.reserve(static_cast<std::size_t>(std::max(bands, 0)));
    for (int v = 1; v <= bands; ++v) names.push_back({v, label(order[At(v)]), static_cast<double>(BandCentre(start, span, v, bands))});
    if (horizontal) {
        const double room = AxisNames::LeftRoom(plot, names);
        // Set before any band is drawn. With room 80 and text height 12 the edge is 107: the names
        // end at 97 and start no further left than 17, which leaves the strip before them to the
        // caption at 2.
        plot.Left = static_cast<int>(room) + 15 + plot.g.TextHeight();
        plot.DrawVerticalText(splitName, 2, plot.Top + plot.Height() / 2.0);
        AxisNames::WriteLeft(plot, names, room, plot.Left - 10);
    }
    // One band's values at a time, in storage reused from band to band.
    std::vector<double> band{0.0};
    std::vector<int> bandRows{0};
    for (int v = 1; v <= bands; ++v) {
        const int level = order[At(v)];
        const int centre = BandCentre(start, span, v, bands);
        // Both vectors are refilled for the next band, so the callback may reorder the values but
        // must not keep references to them.
        levels.Take(level, band, bandRows);
        draw(band, bandRows, level, centre);
    }
    // The callback may have left another colour set.
    plot.SetColour(Colours::Black);
    if (!horizontal) AxisNames::WriteBelow(plot, names, plot.Left, plot.Right, plot.Bottom + 2);
    if (!horizontal) plot.DrawStringCenter(splitName, plot.CenterH(), plot.Bottom + 2 + plot.g.TextHeight() + 2);
}

} // namespace Univariate
