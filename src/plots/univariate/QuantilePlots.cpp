/*
 * Draws the values in sorted order against their plotting positions, either on a 0 to 1 scale or
 * as normal Z values. Both plots take the axis limits from all the values together, write the
 * axes, reserve room for the shapes and then let ForEachGroup pass them one sorted group at a
 * time. The groups therefore share one scale, while each group's positions come from its own
 * observations. Colour and current observation are state of the plot, set before the shapes they
 * apply to. Without values, or with a smallest or largest value that is not finite, nothing is
 * drawn and the plot's limits stay as they were.
 */
#include "plots/univariate/QuantilePlots.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/NormalDistribution.h"
#include "plot/PlotClass.h"
#include "plots/univariate/QuantileGroups.h"
#include "plots/univariate/ShapeRoom.h"
#include "plots/univariate/ValueCounts.h"

#include <algorithm>
#include <cmath>

using Arrays::At;

namespace Univariate {

void DrawQuantilePlot(PlotClass& plot, const DataModel& data, const std::vector<double>& x,
                      const std::vector<int>& rows, const std::vector<int>& codes, int split, const QString& label,
                      const QuantileChoice& choice)
{
    // Element 0 is a placeholder, so the values start at index 1.
    if (UBound(x) < 1) return;
    const double lo = Numerics::Minimum(x), hi = Numerics::Maximum(x);
    if (!std::isfinite(lo) || !std::isfinite(hi)) return;
    // Points are passed as (value, position) throughout; swap exchanges them when the values run
    // up the vertical axis.
    const bool swap = !choice.Horizontal;
    WriteTogetherNote(plot, data, split);
    if (choice.Horizontal) {
        plot.Xmin = lo;
        plot.Xmax = hi;
        plot.Ymin = 0;
        plot.Ymax = 1;
        plot.VerticalAxis(QStringLiteral("Quantile"));
        plot.HorizontalAxis(label);
    } else {
        plot.Ymin = lo;
        plot.Ymax = hi;
        plot.Xmin = 0;
        plot.Xmax = 1;
        plot.VerticalAxis(label);
        plot.HorizontalAxis(QStringLiteral("Quantile"));
    }
    // Drawn before the groups, so the curves lie over the guides.
    if (!plot.Grid) {
        plot.SetColour(Colour::RGB(200, 200, 200));
        for (double q : {0.25, 0.5, 0.75}) plot.DrawClipLineSwap(lo, q, hi, q, swap);
    }
    const bool coloured = split > 0 && choice.GroupColours;
    const bool points = plot.PointSize >= 1; // else a staircase of two lines a value
    ReserveShapes(plot, UBound(x), points ? 1 : 2, points ? 1 : 0, GroupCount(data, split));
    ForEachGroup(data, x, rows, codes, split, [&](const SortedGroup& group, int level) {
        const int n = group.Count();
        const std::vector<double>& v = group.Values;
        // Three values counted once each stand at 1/6, 1/2 and 5/6.
        const std::vector<double> positions = group.PlottingPositions();
        auto position = [&positions](int k) { return positions[At(k)]; };
        plot.SetColour(LineColour(coloured, level));
        if (plot.PointSize >= 1) {
            // The joining lines come first, so the points lie on top of them.
            JoinPoints(plot, n, swap, [&](int k) { return std::pair{v[At(k)], position(k)}; });
            for (int k = 1; k <= n; ++k) {
                plot.CurrentObservation = group.Observation[At(k)];
                plot.DrawColourPointSwap(v[At(k)], position(k), swap);
            }
            return;
        }
        // Each step runs level to the next value and rises there: values 2 and 5 at 0.25 and 0.75
        // give (2, 0.25) to (5, 0.25), then up to (5, 0.75). A group of one value draws nothing
        // here.
        for (int k = 1; k < n; ++k) {
            plot.DrawClipLineSwap(v[At(k)], position(k), v[At(k + 1)], position(k), swap);
            plot.DrawClipLineSwap(v[At(k + 1)], position(k), v[At(k + 1)], position(k + 1), swap);
        }
    });
}

namespace {

// The reference line z = a + b x across the horizontal range, when its slope is finite.
void ReferenceLine(PlotClass& plot, double x0, double z0, double slope)
{
    if (!std::isfinite(slope) || !std::isfinite(x0) || !std::isfinite(z0)) return;
    // The ends may fall outside the Z range, hence the clipped line.
    plot.DrawClipLine(plot.Xmin, z0 + slope * (plot.Xmin - x0), plot.Xmax, z0 + slope * (plot.Xmax - x0));
}

} // namespace

void DrawNormalPlot(PlotClass& plot, const DataModel& data, const std::vector<double>& x,
                    const std::vector<int>& rows, const std::vector<int>& codes, int split, const QString& label,
                    const QuantileChoice& choice)
{
    const int n = UBound(x);
    if (n < 1) return;
    const double lo = Numerics::Minimum(x), hi = Numerics::Maximum(x);
    if (!std::isfinite(lo) || !std::isfinite(hi)) return;
    // One observation alone would give an empty Z range: it takes that of two.
    const double extreme = std::max(ObservationsOf(CountsOfRows(data, rows), n), 2.0);
    // Ten observations put the largest at 0.95, so zmax is about 1.64; the floor of two gives 0.75
    // and about 0.67.
    const double zmax = split > 0 ? 3.2 : Numerics::InverseNormal((extreme - 0.5) / extreme);
    WriteTogetherNote(plot, data, split);
    plot.Ymin = -zmax;
    plot.Ymax = zmax;
    plot.VerticalAxis(QStringLiteral("Z"));
    plot.Xmin = lo;
    plot.Xmax = hi;
    plot.HorizontalAxis(label);
    const bool coloured = choice.GroupColours;
    ReserveShapes(plot, n, 0, 1, GroupCount(data, split));
    ForEachGroup(data, x, rows, codes, split, [&](const SortedGroup& group, int level) {
        const int count = group.Count();
        const std::vector<double>& v = group.Values;
        plot.SetColour(LineColour(coloured, level));
        // The lines are those of the group's observations, each value repeated its count.
        const Numerics::CountedValues counted = group.Counted();
        // Zero for a level without values or with all its values counted 0; the tests below then
        // skip the line.
        const double observations = Numerics::Total(counted);
        if (observations >= 1 && choice.Line == QuantileLine::Mean) {
            const double s = Numerics::CountedStandardDeviation(counted);
            // This is z = (x - mean) / s: with mean 50 and s 10, x = 60 lies at Z 1. Equal values
            // have no spread and get no line.
            if (s > 0) ReferenceLine(plot, Numerics::CountedMean(counted), 0, 1 / s);
        } else if (observations >= 1 && choice.Line == QuantileLine::Median) {
            const double q1 = Numerics::CountedPercentile(counted, 25), q3 = Numerics::CountedPercentile(counted, 75);
            const double z75 = Numerics::InverseNormal(0.75);
            // Joins (q1, -z75) to (q3, z75), about -0.674 and 0.674; equal quartiles would divide
            // by zero.
            if (q3 > q1) ReferenceLine(plot, q1, -z75, 2 * z75 / (q3 - q1));
        }
        plot.Opacity = 80;
        // A value counted 0 on the boundary below the smallest observation or above the
        // largest stands at the nearest observation's Z rather than at an infinite one.
        const std::vector<double> positions = group.PlottingPositions();
        // With four observations the bounds are 0.125 and 0.875, so a position of 0 is drawn at
        // about Z -1.15. The floor of 1 avoids dividing by zero and keeps first no greater than
        // last, as clamp requires.
        const double first = 0.5 / std::max(observations, 1.0), last = 1 - first;
        for (int k = 1; k <= count; ++k) {
            plot.CurrentObservation = group.Observation[At(k)];
            plot.DrawColourPoint(v[At(k)], Numerics::InverseNormal(std::clamp(positions[At(k)], first, last)));
        }
    });
}

} // namespace Univariate
