#include "plots/effects/TwoFactorPlot.h"

#include "model/DataModel.h"
#include "model/Extraction.h"
#include "model/TwoWayTable.h"
#include "plot/Refusal.h"
#include "numerics/Arrays.h"
#include "numerics/Matrix.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/effects/MeanMarks.h"

#include <algorithm>
#include <vector>

using Arrays::At;

namespace Effects {

namespace {

// The response's rows grouped by their level of the second factor: the rows of level j are
// Rows(Start(j) .. Start(j + 1) - 1), in row order, each with its value and its level of the
// main factor (0 for none). Two walks over the rows serve every level.
struct RowsByLevel {
    std::vector<int> Start{0};
    std::vector<int> Rows{0};
    std::vector<int> Main{0};
    std::vector<double> Values{0.0};
};

RowsByLevel GroupRows(const DataModel& data, const EffectsChoice& choice, int second, int levels)
{
    RowsByLevel grouped;
    grouped.Start.assign(At(levels) + 2, 0);
    const int v = choice.Response;
    const int main = choice.Factor;
    const bool okay = second >= 1 && second <= UBound(data.Code) && main >= 1 && main <= UBound(data.Code);
    if (!okay) {
        grouped.Start.assign(At(levels) + 2, 1);
        return grouped;
    }
    const auto& secondCodes = data.Code[At(second)];
    const auto& mainCodes = data.Code[At(main)];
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
    std::vector<int> next(grouped.Start.begin(), grouped.Start.end() - 1);
    Extraction::Walk(data, {v}, true, inLevel, [&](int r) {
        const std::size_t at = At(next[At(secondCodes[At(r)])]++);
        grouped.Rows[at] = r;
        grouped.Main[at] = mainCodes[At(r)];
        grouped.Values[at] = data.Continuous[At(v)][At(r)];
    });
    return grouped;
}

// The dots of the rows of level j of the second factor, each moved one step of its jitter
// walk; a row without the main factor is left out.
void DrawLevelDots(PlotClass& plot, const DataModel& data, const RowsByLevel& grouped, int j, const SlotLayout& layout)
{
    if (plot.PointSize <= 0) return;
    plot.Opacity = 40;
    for (int i = grouped.Start[At(j)]; i < grouped.Start[At(j) + 1]; ++i)
        if (grouped.Main[At(i)] >= 1) layout.Dot(plot, data, grouped.Rows[At(i)], grouped.Main[At(i)], grouped.Values[At(i)]);
}

} // namespace

void DrawTwoFactorPlot(PlotClass& plot, const DataModel& data, const EffectsChoice& choice, int second,
                       const SlotLayout& layout)
{
    TwoWayTable table;
    table.TwoWayTableDataByGroup(data, choice.Factor, second, choice.Response, 0, 0); // no means needed
    if (table.Refused) return Graphs::DrawRefusal(plot, table.Refusal());
    if (!table.Counts || !table.Sums) return;
    const Matrix& counts = *table.Counts;
    const Matrix& sums = *table.Sums;
    const int k = std::min(layout.Levels, counts.Rows);
    // The y of the mean of cell (slot i, level j); false for an empty cell.
    auto cellMean = [&](int i, int j, double& y) {
        const int l = layout.Order[At(i)];
        if (l < 1 || l > counts.Rows || counts.Cell(l, j) <= 0) return false;
        y = plot.YTransform(sums.Cell(l, j) / counts.Cell(l, j));
        return true;
    };
    const RowsByLevel grouped = GroupRows(data, choice, second, counts.Columns);
    for (int j = 1; j <= counts.Columns; ++j) {
        DrawLevelDots(plot, data, grouped, j, layout);
        plot.Opacity = 100;
        const Colour colour = Numerics::GroupColour(j);
        plot.SetColour(colour);
        double before = 0.0, after = 0.0;
        for (int i = 2; i <= k; ++i)
            if (cellMean(i - 1, j, before) && cellMean(i, j, after))
                plot.ClipLine(layout.Centre(plot, i - 1), before, layout.Centre(plot, i), after);
        for (int i = 1; i <= k; ++i)
            if (cellMean(i, j, after)) MeanMarker(plot, layout.Centre(plot, i), after, colour);
    }
}

} // namespace Effects
