/*
 * Turns the sliced data into one of two drawings of the X sample against the Y sample: a line
 * through matching quantiles, or a path through the merged ranks. Both functions clear the plot,
 * fetch sorted samples and set the axis ranges before calling AxesAndDiagonal, because the axes
 * and the diagonal are laid out from those ranges. An early return leaves a cleared plot without
 * axes.
 */
#include "plots/qq/QuantilePlots.h"

#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/KolmogorovSmirnov.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/qq/QuantilePairs.h"
#include "plots/qq/Samples.h"

#include <algorithm>
#include <limits>

using Arrays::At;

namespace TwoSample {

void DrawQuantilePlot(PlotClass& plot, const DataModel& data, const Choice& choice)
{
    plot.Clear();
    plot.Frame = true;
    // Both axes span the whole variable inside the slice, every level included.
    const std::vector<double> all = TakeSide(data, choice, 0).Values;
    // Element 0 is a placeholder, so an upper bound below 1 means no values, and there is no range
    // to take.
    if (UBound(all) < 1) return;
    plot.Xmin = plot.Ymin = Numerics::Minimum(all);
    plot.Xmax = plot.Ymax = Numerics::Maximum(all);
    const std::optional<SortedSamples> samples = TakeSamples(data, choice);
    if (!samples) return;
    AxesAndDiagonal(plot, choice);
    const std::vector<QuantilePair> pairs = QuantilePairs(samples->X, samples->Y);
    const int n = static_cast<int>(pairs.size());
    for (int i = 1; i < n; ++i) plot.DrawClipLine(pairs[At(i - 1)].X, pairs[At(i - 1)].Y, pairs[At(i)].X, pairs[At(i)].Y);
    if (plot.PointSize <= 0) return;
    // Each pair once under counts, the points of a repeated pair lying on one another; one a
    // quantile without them.
    const bool counted = data.Counted();
    for (const QuantilePair& pair : pairs)
        for (double k = 0; k < (counted ? 1 : pair.Repeats); ++k) plot.DrawPoint(pair.X, pair.Y, 0);
}

void DrawRankPlot(PlotClass& plot, const DataModel& data, const Choice& choice, std::optional<double> alpha)
{
    plot.Clear();
    plot.Frame = true;
    const std::optional<SortedSamples> samples = TakeSamples(data, choice);
    if (!samples) return;
    const double nx = samples->NX();
    const double ny = samples->NY();
    plot.Xmin = 0;
    plot.Xmax = nx;
    plot.Ymin = 0;
    plot.Ymax = ny;
    AxesAndDiagonal(plot, choice);
    if (alpha) {
        // Where |x / nX - y / nY| <= d, d the critical distance at the level.
        const auto whole = [](double n) { return static_cast<int>(std::min(n, double(std::numeric_limits<int>::max()))); };
        // Counted totals are doubles, so they are capped at the largest int before the cast, which
        // would otherwise be undefined. A level of 0.05 asks for the 0.95 point.
        const double d = Numerics::InverseKSTwo(whole(nx), whole(ny), 1 - *alpha);
        // With nx = 10, ny = 20 and d = 0.4 the corners are (0, 8), (6, 20), (10, 20), (10, 12),
        // (4, 0) and (0, 0); at (6, 20) the shares differ by |0.6 - 1| = 0.4.
        const double corners[][2] = {{0, d * ny}, {(1 - d) * nx, ny}, {nx, ny}, {nx, (1 - d) * ny}, {d * nx, 0}, {0, 0}};
        std::vector<double> band{0.0};
        for (const auto& corner : corners) {
            band.push_back(plot.XTransform(corner[0]));
            band.push_back(plot.YTransform(corner[1]));
        }
        plot.SetColour(Graphs::VeryLight(Colours::Black));
        plot.FillPolygon(band);
        plot.SetColour(Colours::Black);
    }
    // The path comes after the filled band so that it stays visible on top.
    for (const PathStretch& s : RankPath(samples->X, samples->Y)) plot.DrawClipLine(s.X1, s.Y1, s.X2, s.Y2);
}

} // namespace TwoSample
