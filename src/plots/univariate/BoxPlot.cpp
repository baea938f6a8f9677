#include "plots/univariate/BoxPlot.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Sorting.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plot/Refusal.h"
#include "plots/univariate/LevelBands.h"
#include "plots/univariate/LevelOrder.h"

#include <algorithm>
#include <cmath>

using Arrays::At;

namespace Univariate {

void DrawBox(PlotClass& plot, const std::vector<double>& values, int centre, int slot, int colourIndex, double count,
             double fraction, const BoxChoice& choice)
{
    const int n = UBound(values);
    if (n < 1) return;
    const bool swap = choice.Horizontal;
    const double q1 = Numerics::Percentile(values, 25);
    const double q3 = Numerics::Percentile(values, 75);
    const double median = Numerics::Percentile(values, 50);
    auto p = [&](double v) { return plot.YTransformSwap(v, swap); };
    const double b = std::max(fraction * slot / 4, 2.0);
    const Colour colour = Numerics::GroupColour(choice.GroupColours ? colourIndex : 0);

    if (choice.Notched) {
        const double h = 1.58 * (q3 - q1) / std::sqrt(count);
        if (std::isfinite(h)) {
            plot.SetColour(Graphs::VeryLight(colour));
            plot.FillRectSwap(centre - 2 * b, p(median - h), 4 * b, p(median + h) - p(median - h), swap);
        }
    }
    plot.SetColour(colour);
    const double fence = 1.5 * (q3 - q1);
    auto whisker = [&](double end, double quartile) {
        plot.DrawLineSwap(centre, p(quartile), centre, p(end), swap);
        plot.DrawLineSwap(centre - b, p(end), centre + b, p(end), swap);
    };
    int upper = n;
    while (upper > 1 && values[At(upper)] > q3 + fence) plot.CircleSwap(centre, p(values[At(upper--)]), 2, swap);
    whisker(std::max(values[At(upper)], q3), q3);
    int lower = 1;
    while (lower < n && values[At(lower)] < q1 - fence) plot.CircleSwap(centre, p(values[At(lower++)]), 2, swap);
    whisker(std::min(values[At(lower)], q1), q1);
    plot.DrawRectSwap(centre - 2 * b, p(q1), 4 * b, p(q3) - p(q1), swap);
    plot.DrawLineSwap(centre - 2 * b, p(median), centre + 2 * b, p(median), swap);
}

QString TooManyBoxes(int levels)
{
    return QStringLiteral("Too many levels to draw a box each: %1 (at most %2).").arg(levels).arg(MaxBoxes);
}

void DrawBoxPlot(PlotClass& plot, const DataModel& data, std::vector<double>& x, const std::vector<int>& rows,
                 const std::vector<int>& codes, int variable, int split, const std::vector<double>& counts,
                 const QString& label, const BoxChoice& choice)
{
    const bool horizontal = choice.Horizontal;
    const int groups = split > 0 && split <= UBound(data.Groups()) ? data.Groups()[At(split)] : 0;
    if (groups > MaxBoxes) return Graphs::DrawRefusal(plot, TooManyBoxes(groups));
    if (!StartValueAxis(plot, x, label, horizontal)) return;
    const int extent = plot.WidthSwap(horizontal);
    if (split <= 0) {
        Numerics::OneSort(x);
        const int slot = static_cast<int>(std::min(extent / 2.0, 50.0));
        DrawBox(plot, x, plot.CenterHSwap(horizontal), slot, 0, UBound(x), 0.8, choice);
    } else {
        std::vector<int> order = SplitOrder(data, split, LevelKeys(data, variable, split, choice.NumericSplit), choice.Reverse);
        order.resize(At(groups) + 1, 0);
        auto count = [&](int level) { return level >= 1 && level <= UBound(counts) ? counts[At(level)] : 0.0; };
        std::vector<double> fraction(At(groups) + 1, 0.8);
        if (choice.VariableWidth) {
            double widest = 0;
            for (int k = 1; k <= groups; ++k) widest = std::max(widest, std::sqrt(count(k)));
            for (int k = 1; k <= groups; ++k) fraction[At(k)] = widest > 0 ? std::sqrt(count(k)) / widest : 0.0;
        }
        const int slot = groups > 0 ? static_cast<int>(0.9 * extent / groups) : 0;
        DrawLevelBands(plot, data, x, rows, codes, split, order, choice.SplitName, horizontal,
                       [&](std::vector<double>& values, const std::vector<int>&, int level, int centre) {
                           Numerics::OneSort(values);
                           DrawBox(plot, values, centre, slot, level, count(level), fraction[At(level)], choice);
                       });
    }
    if (horizontal) plot.HorizontalAxis(label);
}

} // namespace Univariate
