#include "plots/univariate/DotPlot.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "numerics/Sorting.h"
#include "plot/PlotClass.h"
#include "plots/univariate/LevelBands.h"
#include "plots/univariate/ShapeRoom.h"

#include <cmath>

using Arrays::At;

namespace Univariate {

int JitterWidth(int span, int bands, int slider)
{
    int base = bands > 0 ? static_cast<int>((0.3 * span) / bands) : static_cast<int>(0.3 * span);
    if (base > 50) base = 50;
    return static_cast<int>(std::lround(base * (slider / 50.0)));
}

void DrawDotPlot(PlotClass& plot, const DataModel& data, std::vector<double>& x, const std::vector<int>& rows,
                 const std::vector<int>& codes, int variable, int split, const QString& label,
                 const DotPlotChoice& choice)
{
    const bool horizontal = choice.Dots.Horizontal;
    if (!StartValueAxis(plot, x, label, horizontal)) return;
    const int span = plot.WidthSwap(horizontal);
    const int bands = split > 0 && split <= UBound(data.Groups) ? data.Groups[At(split)] : 0;
    ReserveShapes(plot, UBound(x), 0, 1, bands);
    if (split <= 0) {
        const int jitter = JitterWidth(span, 0, choice.Jitter);
        DrawDots(plot, data, x, rows, plot.CenterHSwap(horizontal), jitter, 0, choice.Dots);
    } else {
        std::vector<int> order;
        if (choice.OrderByMean || choice.NumericSplit)
            order = BandOrder(LevelKeys(data, variable, split, !choice.OrderByMean), choice.Reverse);
        else
            Numerics::IdentityPermutation(bands, order);
        order.resize(At(bands) + 1, 0);
        const int jitter = JitterWidth(span, bands, choice.Jitter);
        DrawLevelBands(plot, data, x, rows, codes, split, order, choice.SplitName, horizontal,
                       [&](std::vector<double>& band, const std::vector<int>& bandRows, int, int centre) {
                           DrawDots(plot, data, band, bandRows, centre, jitter, 0, choice.Dots);
                       });
    }
    if (horizontal) plot.HorizontalAxis(label);
}

} // namespace Univariate
