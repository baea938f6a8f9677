/*
 * Turns a discrete distribution into a bar chart, and a click on that chart into a change of the
 * selection. The builders at the end fill in a Distribution; Draw paints it and returns the
 * Geometry, which Click later reads to find the bar under a column, so a click has to be given the
 * geometry of the chart on display. SelectedProbability works from the probabilities and flags
 * alone and needs no plot. Nothing is kept here between calls: flags and geometry belong to the
 * caller.
 */
#include "demos/DiscreteCharts.h"

#include "plot/Axes.h"
#include "numerics/DiscreteDistributions.h"
#include "numerics/NormalDistribution.h"
#include "numerics/RankDistributions.h"
#include "numerics/WilcoxonClass.h"
#include "plot/PlotClass.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace DiscreteCharts {

namespace {

constexpr Colour Pink = Colour::RGB(255, 200, 200);
constexpr Colour Blue = Colour::RGB(0, 0, 255);

bool Flag(const std::vector<bool>& selected, int i) { return i >= 0 && i < static_cast<int>(selected.size()) && selected[static_cast<std::size_t>(i)]; }

// The normal probability of the value's continuity interval, v - 0.5 to v + 0.5, as the
// difference of two tails on the value's side of the mean: tails near 1 would leave a bar
// far out no digits (NormalCumulative is the upper tail; the lower one is its mirror).
double IntervalProbability(double v, double mean, double sd)
{
    // For 10 trials at p = 0.5 the mean is 5 and the SD 1.58, so v = 5 gives low = -0.316 and high
    // = 0.316, and the tails 0.624 - 0.376 make 0.248, against 0.246 exactly.
    const double low = (v - 0.5 - mean) / sd, high = (v + 0.5 - mean) / sd;
    if (v < mean) return Numerics::NormalCumulative(-high) - Numerics::NormalCumulative(-low);
    return Numerics::NormalCumulative(low) - Numerics::NormalCumulative(high);
}

void Labels(PlotClass& plot, const Distribution& d, double barWidth, int bars)
{
    auto label = [&](int value, const QString& text) {
        plot.DrawStringCenter(text, static_cast<int>(plot.Left + barWidth * (value - d.First + 0.5)), plot.Bottom + 3);
    };
    if (d.RankStatistic) {
        std::vector<double> ticks;
        std::vector<std::string> texts;
        Numerics::Axes(d.First, d.First + bars - 1, ticks, texts, bars - 1);
        for (std::size_t j = 0; j < ticks.size(); ++j) label(static_cast<int>(ticks[j]), QString::fromStdString(texts[j]));
        return;
    }
    // One width stands for all the labels of the chart, so the spacing does not depend on which
    // digits happen to be shown.
    const double width = std::trunc(plot.g.StringWidth(d.WideLabels ? QStringLiteral("99") : QStringLiteral("9")) + 1);
    const int step = LabelStep(barWidth, width, bars);
    if (step == 0) return;
    for (int k = 0; k < bars; k += step) label(d.First + k, QString::number(d.First + k));
}

void Curve(PlotClass& plot, const Distribution& d, double barWidth, double pmax, int right)
{
    // Draw gives the tallest bar, pmax, the full plot height. A bar spans one unit of the
    // variable, so the density can share the bars' scale.
    const double scale = plot.Height() / pmax;
    auto height = [&](double offset) {
        // Half a bar is taken off so that a bar's middle, not its left edge, stands for its value:
        // with bars 20 wide, offset 10 is First and offset 30 is First + 1.
        const double x = d.First + (offset - barWidth / 2) / barWidth;
        const double z = (x - d.Mean) / d.SD;
        const double h = scale * std::exp(-z * z / 2) / (d.SD * std::sqrt(2 * M_PI));
        return d.WholeCurveHeights ? std::trunc(h) : h;
    };
    plot.SetColour(Blue);
    for (int offset = 3; offset <= right; offset += 3)
        plot.DrawLine(plot.Left + offset - 3, plot.Bottom - height(offset - 3), plot.Left + offset, plot.Bottom - height(offset));
}

} // namespace

int LabelStep(double barWidth, double labelWidth, int bars)
{
    // Put as a negated comparison so that a NaN width is refused too.
    if (!(barWidth > 0) || !std::isfinite(labelWidth) || bars < 1) return 0;
    if (labelWidth <= barWidth) return 1;
    // The smallest s with barWidth >= labelWidth / s, found from the ratio rather than by
    // counting up, so that it ends for bars of any width; a step beyond the bars labels
    // the first bar alone.
    const double ratio = labelWidth / barWidth;
    // A NaN or infinite ratio also ends here, so the cast below only meets numbers that fit an
    // int.
    if (!(ratio < bars)) return bars;
    // Labels 25 wide on bars 10 wide give the ratio 2.5 and step 3. The two checks that follow
    // move the step by one if rounding in the division put it on the wrong side of the rule.
    int step = static_cast<int>(std::ceil(ratio));
    if (step > 1 && barWidth >= labelWidth / (step - 1)) --step;
    if (barWidth < labelWidth / step) ++step;
    return std::min(step, bars);
}

double SelectedProbability(const Distribution& d, const std::vector<bool>& selected, bool approximation)
{
    // A binomial with p = 0 or 1 and a Poisson with mean 0 have no spread; dividing by their SD
    // would fail, so they are added up exactly.
    const bool approximate = approximation && d.SD > 0;
    double sum = 0;
    for (int i = 0; i < static_cast<int>(d.P.size()); ++i)
        if (Flag(selected, i)) sum += approximate ? IntervalProbability(d.First + i, d.Mean, d.SD) : d.P[static_cast<std::size_t>(i)];
    return sum;
}

Geometry Draw(PlotClass& plot, const Distribution& d, const std::vector<bool>& selected, bool approximation)
{
    const int bars = static_cast<int>(d.P.size());
    // Both pmax and the bar count become divisors below: the distribution needs at least one bar,
    // and one with a probability above 0.
    double pmax = 0;
    for (double p : d.P) pmax = std::max(pmax, p);

    // Set before anything below reads Bottom or asks for Height(); the labels go into the 25
    // pixels left beneath it.
    plot.Bottom = plot.Vectors.Height - 25;
    Geometry g;
    g.Bars = bars;
    g.BarsLeft = plot.Left;
    // Kept fractional so that rounding does not pile up along the row: 11 bars over 400 pixels are
    // 36.36 wide, and each left edge is computed from its index.
    g.BarWidth = static_cast<double>(plot.Width()) / bars;
    g.BarsRight = static_cast<int>(plot.Left + bars * g.BarWidth);
    const bool approximate = approximation && d.SD > 0;
    const double baseEnd = plot.Left + bars * g.BarWidth;

    plot.SetColour(Colours::Black);
    if (!d.RankStatistic) plot.DrawLine(plot.Left, plot.Bottom, baseEnd, plot.Bottom);
    Labels(plot, d, g.BarWidth, bars);
    auto top = [&](int i) { return plot.Bottom - plot.Height() * d.P[static_cast<std::size_t>(i)] / pmax; };
    for (int i = 0; i < bars; ++i) {
        const double x = plot.Left + i * g.BarWidth;
        // Negative, because the rectangle starts at the base line and rises towards smaller y.
        const double h = -plot.Height() * d.P[static_cast<std::size_t>(i)] / pmax;
        // The fill goes first and the colour returns to black, so the outline is drawn over the
        // pink.
        if (Flag(selected, i)) {
            plot.SetColour(Pink);
            plot.FillRect(x, plot.Bottom, g.BarWidth, h);
            plot.SetColour(Colours::Black);
        }
        // Each step is a riser from the previous bar's top to this one's, then the top itself. Bar
        // 0 has no neighbour and takes its own top, a riser of no length.
        if (d.RankStatistic && bars >= 22) {
            plot.DrawLine(x, top(std::max(i - 1, 0)), x, top(i));
            plot.DrawLine(x, top(i), x + g.BarWidth, top(i));
        } else {
            plot.DrawRect(x, plot.Bottom, g.BarWidth, h);
        }
    }
    if (approximate) Curve(plot, d, g.BarWidth, pmax, g.BarsRight);
    if (d.RankStatistic) {
        // Curve leaves the colour blue, so black has to be set again.
        plot.SetColour(Colours::Black);
        plot.DrawLine(plot.Left, plot.Bottom, baseEnd, plot.Bottom);
    }
    return g;
}

void Click(std::vector<bool>& selected, const Geometry& geometry, int x)
{
    if (geometry.BarsLeft <= x && x <= geometry.BarsRight && geometry.BarWidth > 0 && geometry.Bars > 0) {
        // With BarsLeft 40 and 11 bars 20 wide, column 95 gives 2.75 and so bar 2; column 260, the
        // right end, gives 11 and is held to bar 10.
        const int i = std::min(static_cast<int>((x - geometry.BarsLeft) / geometry.BarWidth), geometry.Bars - 1);
        if (i < static_cast<int>(selected.size())) selected[static_cast<std::size_t>(i)] = !selected[static_cast<std::size_t>(i)];
        return;
    }
    std::fill(selected.begin(), selected.end(), false);
}

Distribution Binomial(int n, double p)
{
    Distribution d;
    for (int k = 0; k <= n; ++k) d.P.push_back(Numerics::Binomial(k, n, p));
    d.Mean = n * p;
    d.SD = std::sqrt(n * p * (1 - p));
    d.WideLabels = n >= 10;
    return d;
}

Distribution Poisson(double lambda)
{
    Distribution d;
    // Each term comes from the one before: for lambda 5 they run 0.0067, 0.0337, 0.0842. The chart
    // stops at 20, so the bars leave out the tail above it; for lambda 10 they add up to about
    // 0.998.
    d.P.push_back(std::exp(-lambda));
    for (int k = 1; k <= 20; ++k) d.P.push_back(d.P.back() * lambda / k);
    d.Mean = lambda;
    d.SD = std::sqrt(lambda);
    d.WideLabels = true;
    d.WholeCurveHeights = true;
    return d;
}

Distribution SignedRank(int n)
{
    Distribution d;
    Numerics::SignedRankDistribution(n, d.P);
    // First stays 0, the sum when no rank counts. For n = 10 the mean is 27.5 and the SD 9.81.
    d.Mean = n * (n + 1) / 4.0;
    d.SD = std::sqrt(n * (n + 1.0) * (2 * n + 1) / 24);
    d.RankStatistic = true;
    return d;
}

Distribution RankSum(int nA, int nB)
{
    Distribution d;
    WilcoxonClass counter;
    counter.Constructor(nA, nB);
    std::vector<double> dist;
    counter.Distribution(dist);
    // The smallest rank sum is 1 + 2 + ... + nA, and dist is indexed by the sum itself, so the
    // entries below it are dropped. With nA = nB = 2 the bars start at 3 and the mean is 5.
    d.First = nA * (nA + 1) / 2;
    d.P.assign(dist.begin() + d.First, dist.end());
    d.Mean = nA * (nA + nB + 1) / 2.0;
    d.SD = std::sqrt(nA * nB * (nA + nB + 1.0) / 12);
    d.RankStatistic = true;
    return d;
}

} // namespace DiscreteCharts
