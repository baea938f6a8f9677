#include "plots/effects/TwoFactorPlot.h"

#include "data/DataModel.h"
#include "data/Extraction.h"
#include "data/TwoWayTable.h"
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

// The dots of the rows of level j of the second factor, each moved one step of its jitter
// walk; a row without the main factor is left out.
void DrawLevelDots(PlotClass& plot, const DataModel& data, const EffectsChoice& choice, int second, int j,
                   const SlotLayout& layout)
{
    if (plot.PointSize <= 0) return;
    const Extraction::CodedColumn dots = Extraction::NumericalCutGroup(data, choice.Response, second, j, choice.Factor);
    plot.Opacity = 40;
    for (int v = 1; v <= UBound(dots.Values); ++v)
        if (dots.Codes[At(v)] >= 1) layout.Dot(plot, data, dots.Rows[At(v)], dots.Codes[At(v)], dots.Values[At(v)]);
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
    for (int j = 1; j <= counts.Columns; ++j) {
        DrawLevelDots(plot, data, choice, second, j, layout);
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
