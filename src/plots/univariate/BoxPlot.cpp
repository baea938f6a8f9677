/*
 * Draws a box plot of one sample, or a box for each level of a splitting variable. DrawBoxPlot
 * refuses too many levels, starts the value axis and sends each sample through SortedSample to
 * DrawBox, which gets its numbers from FiguresOf. Values travel together with their counts, so one
 * stored value may stand for several observations; values and levels are numbered from 1. The axis
 * has to be started before a box is drawn, since DrawBox turns values into positions through the
 * plot's scale.
 */
#include "plots/univariate/BoxPlot.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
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

// Needs the values in ascending order, because outliers are found by walking inwards from both
// ends. With Q1 = 10 and Q3 = 20 the fence is 15, so values above 35 or below -5 are outliers.
// Each goes into its list once per stored value, whatever its count. An empty sample returns the
// default figures.
BoxFigures FiguresOf(const Numerics::CountedValues& sorted)
{
    BoxFigures f;
    const int n = UBound(sorted.Values);
    if (n < 1) return f;
    const std::vector<double>& values = sorted.Values;
    f.Observations = Numerics::Total(sorted);
    f.Q1 = Numerics::CountedPercentile(sorted, 25);
    f.Q3 = Numerics::CountedPercentile(sorted, 75);
    f.Median = Numerics::CountedPercentile(sorted, 50);
    const double fence = 1.5 * (f.Q3 - f.Q1);
    int upper = n;
    while (upper > 1 && values[At(upper)] > f.Q3 + fence) f.Above.push_back(values[At(upper--)]);
    // The whisker must not end inside the box. If the largest value within the fence is 18 and Q3
    // falls at 20 between two values, the whisker ends at 20.
    f.High = std::max(values[At(upper)], f.Q3);
    int lower = 1;
    while (lower < n && values[At(lower)] < f.Q1 - fence) f.Below.push_back(values[At(lower++)]);
    f.Low = std::min(values[At(lower)], f.Q1);
    return f;
}

void DrawBox(PlotClass& plot, const Numerics::CountedValues& sorted, int centre, int slot, int colourIndex,
             double fraction, const BoxChoice& choice)
{
    if (UBound(sorted.Values) < 1) return;
    const BoxFigures f = FiguresOf(sorted);
    const bool swap = choice.Horizontal;
    auto p = [&](double v) { return plot.YTransformSwap(v, swap); };
    // A quarter of the box's width: a slot of 50 at fraction 0.8 gives 10, so the box is 40 wide
    // and the whisker caps 20. The lower limit of 2 keeps a box at least 8 wide, even at fraction
    // 0.
    const double b = std::max(fraction * slot / 4, 2.0);
    const Colour colour = Numerics::GroupColour(choice.GroupColours ? colourIndex : 0);

    if (choice.Notched) {
        // Half the height of the notch band: quartiles 10 apart and 100 observations give 1.58 on
        // either side of the median. A total count of zero gives no finite height and the band is
        // left out. It is filled before the outlines so that they stay visible over it.
        const double h = 1.58 * (f.Q3 - f.Q1) / std::sqrt(f.Observations);
        if (std::isfinite(h)) {
            plot.SetColour(Graphs::VeryLight(colour));
            plot.FillRectSwap(centre - 2 * b, p(f.Median - h), 4 * b, p(f.Median + h) - p(f.Median - h), swap);
        }
    }
    plot.SetColour(colour);
    auto whisker = [&](double end, double quartile) {
        plot.DrawLineSwap(centre, p(quartile), centre, p(end), swap);
        plot.DrawLineSwap(centre - b, p(end), centre + b, p(end), swap);
    };
    for (const double v : f.Above) plot.CircleSwap(centre, p(v), 2, swap);
    whisker(f.High, f.Q3);
    for (const double v : f.Below) plot.CircleSwap(centre, p(v), 2, swap);
    whisker(f.Low, f.Q1);
    plot.DrawRectSwap(centre - 2 * b, p(f.Q1), 4 * b, p(f.Q3) - p(f.Q1), swap);
    plot.DrawLineSwap(centre - 2 * b, p(f.Median), centre + 2 * b, p(f.Median), swap);
}

namespace {

// Values with their counts, sorted: those rows' counts while the data set's are taken
// (valueCounts holds them), else each once.
Numerics::CountedValues SortedSample(const DataModel& data, std::vector<double> values, const std::vector<int>& rows,
                                     bool counted)
{
    // The values come in by copy, so sorting leaves the caller's list in its row order. Counted
    // values are sorted together with their counts; sorting the values alone would part them.
    Numerics::CountedValues sample;
    if (counted) {
        sample.Values = std::move(values);
        sample.Counts = CountsOfRows(data, rows);
        Numerics::SortCounted(sample);
    } else {
        Numerics::OneSort(values);
        sample.Counts.assign(values.size(), 1.0);
        sample.Values = std::move(values);
    }
    return sample;
}

} // namespace

QString TooManyBoxes(int levels)
{
    return QStringLiteral("Too many levels to draw a box each: %1 (at most %2).").arg(levels).arg(MaxBoxes);
}

void DrawBoxPlot(PlotClass& plot, const DataModel& data, const std::vector<double>& x, const ValueCounts& valueCounts,
                 const std::vector<int>& rows, const std::vector<int>& codes, int variable, int split,
                 const std::vector<double>& counts, const QString& label, const BoxChoice& choice)
{
    const bool counted = valueCounts.size() > 1;
    const bool horizontal = choice.Horizontal;
    // A split outside the known groups counts as having none, which leaves the level loops below
    // with nothing to do.
    const int groups = split > 0 && split <= UBound(data.Groups()) ? data.Groups()[At(split)] : 0;
    if (groups > MaxBoxes) return Graphs::DrawRefusal(plot, TooManyBoxes(groups));
    if (!StartValueAxis(plot, x, label, horizontal)) return;
    const int extent = plot.WidthSwap(horizontal);
    if (split <= 0) {
        const int slot = static_cast<int>(std::min(extent / 2.0, 50.0));
        DrawBox(plot, SortedSample(data, x, rows, counted), plot.CenterHSwap(horizontal), slot, 0, 0.8, choice);
    } else {
        std::vector<int> order = SplitOrder(data, split, LevelKeys(data, variable, split, choice.NumericSplit), choice.Reverse);
        // Gives the order a slot for each level, with 0 in those that SplitOrder did not fill.
        order.resize(At(groups) + 1, 0);
        // The observations of each level: its values' counts, or its values.
        std::vector<double> levelObservations = counts;
        if (counted) {
            levelObservations.assign(counts.size(), 0.0);
            // Rows whose code names no level are passed over, and the loop ends with the shorter
            // of the two lists.
            for (int i = 1; i <= std::min(UBound(x), UBound(codes)); ++i) {
                const int level = codes[At(i)];
                if (level >= 1 && level <= UBound(levelObservations))
                    levelObservations[At(level)] += CountOf(valueCounts, i);
            }
        }
        auto count = [&](int level) {
            return level >= 1 && level <= UBound(levelObservations) ? levelObservations[At(level)] : 0.0;
        };
        std::vector<double> fraction(At(groups) + 1, 0.8);
        if (choice.VariableWidth) {
            // Widths follow the square root of the observations: levels of 25 and 100 get 5 / 10 =
            // 0.5 and 1.0 of the slot. If no level has observations the fractions are 0, not a
            // division by zero.
            double widest = 0;
            for (int k = 1; k <= groups; ++k) widest = std::max(widest, std::sqrt(count(k)));
            for (int k = 1; k <= groups; ++k) fraction[At(k)] = widest > 0 ? std::sqrt(count(k)) / widest : 0.0;
        }
        // A tenth of each level's share stays free between the boxes: 400 across four levels gives
        // slots of 90.
        const int slot = groups > 0 ? static_cast<int>(0.9 * extent / groups) : 0;
        DrawLevelBands(plot, data, x, rows, codes, split, order, choice.SplitName, horizontal,
                       [&](std::vector<double>& values, const std::vector<int>& bandRows, int level, int centre) {
                           // Colour and width go by the level, not by its place in the order, so
                           // reordering the boxes leaves both unchanged.
                           DrawBox(plot, SortedSample(data, values, bandRows, counted), centre, slot, level,
                                   fraction[At(level)], choice);
                       });
    }
    if (horizontal) plot.HorizontalAxis(label);
}

} // namespace Univariate
