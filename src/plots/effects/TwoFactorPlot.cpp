#include "plots/effects/TwoFactorPlot.h"

#include "model/DataModel.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/effects/DrawnMeans.h"
#include "plots/effects/MeanMarks.h"
#include "plots/univariate/Colouring.h"
#include "plots/univariate/LevelsTogether.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Arrays::At;

namespace Effects {

namespace {

// The response's rows grouped by their level of the second factor: the rows of level j are
// Rows(Start(j) .. Start(j + 1) - 1), in row order, each with its value and its level of the
// main factor (0 for none) and its count (1 each while the data set names no counts). Two
// walks over the rows serve every level.
struct RowsByLevel {
    std::vector<int> Start{0};
    std::vector<int> Rows{0};
    std::vector<int> Main{0};
    std::vector<double> Values{0.0};
    std::vector<double> Counts{0.0};
};

RowsByLevel GroupRows(const DataModel& data, const EffectsChoice& choice, int second, int levels)
{
    RowsByLevel grouped;
    grouped.Start.assign(At(levels) + 2, 0);
    const int v = choice.Response;
    const int main = choice.Factor;
    const bool okay = second >= 1 && second <= UBound(data.Code()) && main >= 1 && main <= UBound(data.Code());
    if (!okay) {
        grouped.Start.assign(At(levels) + 2, 1);
        return grouped;
    }
    const auto& secondCodes = data.Code()[At(second)];
    const auto& mainCodes = data.Code()[At(main)];
    auto inLevel = [&](int r) { return secondCodes[At(r)] >= 1 && secondCodes[At(r)] <= levels; };
    // Counting sort by level, stable, so each level keeps its rows in row order: one walk to
    // count, one to place.
    Extraction::Walk(data, {v}, true, inLevel, [&](int r) { ++grouped.Start[At(secondCodes[At(r)]) + 1]; });
    grouped.Start[1] = 1;
    for (int j = 1; j <= levels; ++j) grouped.Start[At(j) + 1] += grouped.Start[At(j)];
    const int n = grouped.Start[At(levels) + 1] - 1;
    grouped.Rows.assign(At(n) + 1, 0);
    grouped.Main.assign(At(n) + 1, 0);
    grouped.Values.assign(At(n) + 1, 0.0);
    grouped.Counts.assign(At(n) + 1, 0.0);
    std::vector<int> next(grouped.Start.begin(), grouped.Start.end() - 1);
    Extraction::Walk(data, {v}, true, inLevel, [&](int r) {
        const std::size_t at = At(next[At(secondCodes[At(r)])]++);
        grouped.Rows[at] = r;
        grouped.Main[at] = mainCodes[At(r)];
        grouped.Values[at] = data.Continuous()[At(v)][At(r)];
        grouped.Counts[at] = data.CountOf(r);
    });
    return grouped;
}

// The dots of the rows of level j of the second factor, each moved one step of its jitter
// walk; a row without the main factor is left out.
void DrawLevelDots(PlotClass& plot, const DataModel& data, const RowsByLevel& grouped, int j, const SlotLayout& layout,
                   std::mt19937_64& random)
{
    if (plot.PointSize <= 0) return;
    plot.Opacity = 40;
    for (int i = grouped.Start[At(j)]; i < grouped.Start[At(j) + 1]; ++i)
        if (grouped.Main[At(i)] >= 1) layout.Dot(plot, data, grouped.Rows[At(i)], grouped.Main[At(i)], grouped.Values[At(i)], random);
}

// The cell means of one group of the second factor's levels (its rows Rows(from .. to - 1)),
// by level of the main factor, each row counted its count: a scratch of the main factor's size, used group after group,
// each cleared of the levels it touched.
class CellMeans {
public:
    explicit CellMeans(int levels) : sums_(At(levels) + 1, 0.0), counts_(At(levels) + 1, 0.0) {}
    void Gather(const RowsByLevel& grouped, int from, int to)
    {
        for (const int l : touched_) {
            sums_[At(l)] = 0.0;
            counts_[At(l)] = 0.0;
            touchedBy_[At(l)] = false;
        }
        touched_.clear();
        for (int i = from; i < to; ++i) {
            const int l = grouped.Main[At(i)];
            if (l < 1 || l >= static_cast<int>(counts_.size())) continue;
            if (!touchedBy_[At(l)]) {
                touchedBy_[At(l)] = true;
                touched_.push_back(l);
            }
            const double w = grouped.Counts[At(i)];
            counts_[At(l)] += w;
            sums_[At(l)] += w * grouped.Values[At(i)];
        }
    }
    // The mean of main level l in the group gathered; NaN for an empty cell.
    double Mean(int l) const
    {
        if (l < 1 || l >= static_cast<int>(counts_.size()) || !(counts_[At(l)] > 0)) return std::nan("");
        return sums_[At(l)] / counts_[At(l)];
    }

private:
    std::vector<double> sums_;
    std::vector<double> counts_;
    std::vector<int> touched_;
    std::vector<bool> touchedBy_ = std::vector<bool>(counts_.size(), false);
};

} // namespace

void DrawTwoFactorPlot(PlotClass& plot, const DataModel& data, const EffectsChoice& choice, int second,
                       const SlotLayout& layout, std::mt19937_64& random)
{
    const int levels = second >= 1 && second <= UBound(data.Groups()) ? data.Groups()[At(second)] : 0;
    const int k = layout.Levels;
    // As many of the second factor's levels as the legend lists have their own colour; the
    // rest, which come last (levels come in order of frequency), are one group in grey.
    const int apart = Univariate::LevelsApart(data, second);
    const int groups = Univariate::DrawsLevelsTogether(data, second) ? apart + 1 : apart;
    const RowsByLevel grouped = GroupRows(data, choice, second, levels);
    CellMeans cells(k);
    for (int g = 1; g <= groups; ++g) {
        const int first = g, last = g > apart ? levels : g;
        for (int j = first; j <= last; ++j) DrawLevelDots(plot, data, grouped, j, layout, random);
        cells.Gather(grouped, grouped.Start[At(first)], grouped.Start[At(last) + 1]);
        auto mean = [&](int i) { return cells.Mean(layout.Order[At(i)]); };
        plot.Opacity = 100;
        const Colour colour = g > apart ? Univariate::RestOfLevels : Numerics::GroupColour(g);
        plot.SetColour(colour);
        // Past a slot a pixel column, each column's extreme cell means (DrawnMeans).
        const std::vector<int> drawn = DrawnMeans(k, plot.Width(), [&](int i) { return layout.Centre(plot, i); }, mean);
        for (std::size_t d = 1; d < drawn.size(); ++d) {
            const double before = mean(drawn[d - 1]), after = mean(drawn[d]);
            if (std::isfinite(before) && std::isfinite(after))
                plot.ClipLine(layout.Centre(plot, drawn[d - 1]), plot.YTransform(before), layout.Centre(plot, drawn[d]),
                              plot.YTransform(after));
        }
        for (const int i : drawn)
            if (std::isfinite(mean(i))) MeanMarker(plot, layout.Centre(plot, i), plot.YTransform(mean(i)), colour);
    }
}

} // namespace Effects
