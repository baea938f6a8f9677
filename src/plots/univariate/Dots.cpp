/*
 * Draws one band in layers: cluster shading first, then the dots, then a summary beside them, so
 * that the dots lie over the shading. Positions are worked out as a pair, one along the value axis
 * and one across the band, and the swap flag decides which of them is horizontal. The dots use the
 * rows as they are, while the shading and the summary weight each value by its count. Drawing also
 * advances the observations' trajectories, so a second call places the dots elsewhere.
 */
#include "plots/univariate/Dots.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "numerics/Clustering.h"
#include "numerics/CountedValues.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/Descriptive.h"
#include "numerics/Sorting.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/univariate/ValueCounts.h"

#include <cmath>

using Arrays::At;

namespace Univariate {

namespace {

// Light grey rectangles over alternate clusters, from the cluster of the smallest mean; a
// rectangle with an edge next to an empty cluster (no mean) is left out.
void ShadeClusters(PlotClass& plot, const std::vector<double>& values, const ValueCounts& counts, int centre, int jitter,
                   int k, bool horizontal)
{
    // A counts vector of size 1 or less means that no counts apply; the null pointer then stands
    // for unweighted clustering.
    const Clustering clusters = Numerics::KMeans(values, k, counts.size() > 1 ? &counts : nullptr);
    const std::vector<double>& means = clusters.Means;
    // With fewer than k means, boundary would read past the end of the vector, so nothing is
    // shaded.
    if (UBound(means) < k) return;
    // Clusters meet halfway between neighbouring means: means of 10 and 20 put the edge at the
    // pixel of 15. This relies on the means being in ascending order.
    auto boundary = [&](int j) { return plot.YTransformSwap((means[At(j)] + means[At(j + 1)]) / 2, horizontal); };
    plot.CurrentObservation = 0;
    plot.SetColour(Graphs::Lighter(Colours::Black, 0.9));
    const double band = centre - jitter / 2.0 - 2;
    auto shade = [&](double from, double to) {
        if (!std::isfinite(from) || !std::isfinite(to)) return;
        // The length to - from is signed: in the vertical orientation pixels decrease upwards, so
        // it is negative there.
        plot.FillRectSwap(band, from, jitter + 4, to - from, horizontal);
    };
    // The value axis runs from Left to Right when horizontal, from Bottom up to Top otherwise.
    const double first = horizontal ? plot.Left : plot.Bottom;
    const double last = horizontal ? plot.Right : plot.Top;
    // The odd clusters are shaded: the first for any k, the third from k = 3 on and the fifth for
    // k = 5. The last cluster has no upper boundary, so when k is odd it runs to the end of the
    // axis.
    shade(first, horizontal ? boundary(1) - 3 : boundary(1));
    if (k >= 4) shade(boundary(2), boundary(3));
    if (k == 3 || k == 5) shade(boundary(k - 1), last);
}

// The half-length d is found in data units and scaled to pixels only at the end. For n = 25 and s
// = 10 it is 10 for MeanSD, 2 for MeanSE, 2t for MeanCI and t * 10 * sqrt(1.04) for MeanPI. The
// caller ensures n is at least 2, which leaves at least one degree of freedom.
void MeanBar(PlotClass& plot, const Numerics::CountedValues& sample, double edge, double pm, const DotsChoice& choice)
{
    const double n = Numerics::Total(sample);
    const double s = Numerics::CountedStandardDeviation(sample);
    const double t = Numerics::StudentsInverse(choice.Alpha / 2, n - 1);
    double d = s;
    if (choice.Summary == DotSummary::MeanSE) d = s / std::sqrt(n);
    else if (choice.Summary == DotSummary::MeanCI) d = t * s / std::sqrt(n);
    else if (choice.Summary == DotSummary::MeanPI) d = t * s * std::sqrt(1.0 / n + 1);
    const bool swap = choice.Horizontal;
    plot.FillCircleSwap(edge + 9, pm, 3, swap);
    const double h = plot.YScaleSwap(swap) * d;
    plot.DrawLineSwap(edge + 6, pm - h, edge + 12, pm - h, swap);
    plot.DrawLineSwap(edge + 6, pm + h, edge + 12, pm + h, swap);
    plot.DrawLineSwap(edge + 9, pm - h, edge + 9, pm + h, swap);
}

// Sorts the caller's sample in place, because the percentiles and both whisker scans need
// ascending values; the mean's pixel pm is passed in already computed.
void InlineBox(PlotClass& plot, Numerics::CountedValues& sample, double edge, double pm, bool swap)
{
    Numerics::SortCounted(sample);
    const std::vector<double>& values = sample.Values;
    const int n = UBound(values);
    const double med = Numerics::CountedPercentile(sample, 50);
    const double q1 = Numerics::CountedPercentile(sample, 25);
    const double q3 = Numerics::CountedPercentile(sample, 75);
    const double f = 1.5 * (q3 - q1);
    // Each whisker ends at a value of the sample, not at the limit itself. With quartiles 10 and
    // 20 the upper limit is 35, so values 33 and 40 end the whisker at 33. The bounds on both
    // scans keep the index within 1..n.
    int upper = n;
    while (upper > 1 && values[At(upper)] > q3 + f) --upper;
    int lower = 1;
    while (lower < n && values[At(lower)] < q1 - f) ++lower;
    auto p = [&](double v) { return plot.YTransformSwap(v, swap); };
    const double u = p(values[At(upper)]), l = p(values[At(lower)]);
    plot.DrawRectSwap(edge + 6, p(q1), 10, p(q3) - p(q1), swap);
    plot.DrawLineSwap(edge + 6, l, edge + 16, l, swap);
    plot.DrawLineSwap(edge + 6, p(med), edge + 16, p(med), swap);
    plot.FillCircleSwap(edge + 11, pm, 3, swap);
    plot.DrawLineSwap(edge + 6, u, edge + 16, u, swap);
    plot.DrawLineSwap(edge + 11, u, edge + 11, p(q3), swap);
    plot.DrawLineSwap(edge + 11, l, edge + 11, p(q1), swap);
}

} // namespace

void DrawDots(PlotClass& plot, const DataModel& data, std::vector<double>& values, const std::vector<int>& rows, int centre,
              int jitter, int group, const DotsChoice& choice, std::mt19937_64& random)
{
    const int n = UBound(values);
    if (n < 1) return;
    const bool swap = choice.Horizontal;
    const ValueCounts counts = CountsOfRows(data, rows);
    if (choice.Clusters >= 2) ShadeClusters(plot, values, counts, centre, jitter, choice.Clusters, swap);

    plot.Opacity = 80;
    for (int i = 1; i <= n; ++i) {
        const int r = i <= UBound(rows) ? rows[At(i)] : 0;
        // A value without a valid row gets no dot, yet it still counts in the summary below.
        if (r < 1 || r > UBound(data.Observation())) continue;
        const ObservationClass& observation = data.Observation().Step(At(r), 0.08, random);
        const double q = centre + jitter * observation.PositionY / 2;
        const double p = plot.YTransformSwap(values[At(i)], swap);
        plot.CurrentObservation = r;
        // ColourPoint takes plain x and y, so the swap is made by hand here.
        if (swap) plot.ColourPoint(p, q);
        else plot.ColourPoint(q, p);
    }
    plot.Opacity = 100;

    // The summaries are those of the observations: each value repeated its count, those
    // counted 0 left out.
    Numerics::CountedValues sample;
    if (counts.size() <= 1) {
        sample = Numerics::CountedOnce(values);
    } else {
        for (int i = 1; i <= n; ++i)
            if (counts[At(i)] > 0) {
                sample.Values.push_back(values[At(i)]);
                sample.Counts.push_back(counts[At(i)]);
            }
    }
    // A standard deviation needs at least two observations, so a smaller total leaves the dots
    // without a summary.
    if (Numerics::Total(sample) < 2) return;
    plot.SetColour(Graphs::Lighten(Numerics::GroupColour(group)));
    const double pm = plot.YTransformSwap(Numerics::CountedMean(sample), swap);
    const double edge = centre + jitter / 2.0;
    switch (choice.Summary) {
    case DotSummary::MeanSD:
    case DotSummary::MeanSE:
    case DotSummary::MeanCI:
    case DotSummary::MeanPI: MeanBar(plot, sample, edge, pm, choice); break;
    case DotSummary::BoxPlot: InlineBox(plot, sample, edge, pm, swap); break;
    case DotSummary::None: break;
    }
}

} // namespace Univariate
