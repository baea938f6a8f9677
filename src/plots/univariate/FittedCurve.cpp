/*
 * Lays a theoretical distribution over a plot whose axes are already set. ShowDensity turns the
 * chosen fit into a density name, estimates its parameters with or without counts, and scales the
 * density to the bars' pixel height before drawing one curve. ShowNormalCumulative draws the
 * normal distribution function as short segments in data coordinates instead.
 */
#include "plots/univariate/FittedCurve.h"

#include "density/LifetimeDensities.h"
#include "numerics/Arrays.h"
#include "numerics/CountedValues.h"
#include "numerics/Descriptive.h"
#include "numerics/NormalDistribution.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"

#include <cmath>
#include <numbers>
#include <string_view>

using Arrays::At;

namespace Univariate {

namespace {

// The fit's name among the lifetime densities; empty for none.
std::string_view DensityName(HistogramFit fit)
{
    switch (fit) {
    case HistogramFit::Normal: return "Normal";
    case HistogramFit::StandardNormal: return "Standard Normal";
    case HistogramFit::Exponential: return "Exponential";
    case HistogramFit::None: break;
    }
    return {};
}

// The fit's parameters as FitDensity gives them for the values repeated their counts times:
// the normal's mean and standard deviation, the exponential's mean.
void FitCounted(HistogramFit fit, const std::vector<double>& x, const ValueCounts& counts,
                std::vector<double>& parameters)
{
    // The parameter vectors are read from index 1, so each one built here starts with a 0 as
    // padding.
    const Numerics::CountedValues counted{x, counts};
    switch (fit) {
    case HistogramFit::Normal:
        parameters = {0, Numerics::CountedMean(counted), Numerics::CountedStandardDeviation(counted)};
        break;
    case HistogramFit::StandardNormal: parameters = {0, 0, 1}; break;
    case HistogramFit::Exponential: parameters = {0, Numerics::CountedMean(counted)}; break;
    case HistogramFit::None: break;
    }
}

} // namespace

void ShowDensity(PlotClass& plot, const std::vector<double>& x, const ValueCounts& counts, HistogramFit fit,
                 HistogramScale scale, int level, double mostInBin, double binWidth)
{
    const std::string_view name = DensityName(fit);
    if (name.empty()) return;
    std::vector<double> parameters{0.0};
    if (counts.size() > 1) FitCounted(fit, x, counts, parameters);
    else Reliability::FitDensity(name, x, parameters);
    plot.SetColour(Graphs::Lighten(Numerics::GroupColour(level)));
    const double height = plot.Height();
    const double sqrt2pi = std::sqrt(2 * std::numbers::pi);
    // Density times N times binWidth is the expected count in a bin. With N = 200, width 0.5 and
    // density 0.4 that is 40; if the tallest bar holds 50 on a height of 300, the curve rises 240
    // pixels. The standard normal peaks at 1 / sqrt(2 pi), so the other factor puts its peak at
    // exactly the plot height. mostInBin must be above 0.
    const double factor = fit == HistogramFit::StandardNormal && scale == HistogramScale::Density
                              ? height * sqrt2pi
                              : ObservationsOf(counts, UBound(x)) * height * binWidth / mostInBin;
    // After one padding slot the points follow as alternating x and y pixels.
    std::vector<double> curve{0.0};
    for (int a = 0; a <= plot.Width(); a += 3) {
        const double t = plot.Xmin + a / plot.Xscale();
        const double y = plot.Bottom - factor * Reliability::DensityFunction(name, t, parameters);
        // Returning before DrawCurve drops the points gathered so far, so no partial curve
        // appears.
        if (!std::isfinite(y)) return;
        curve.push_back(plot.Left + a);
        curve.push_back(y);
    }
    plot.DrawCurve(curve);
}

void ShowNormalCumulative(PlotClass& plot, const std::vector<double>& x, int level, bool standard)
{
    const double mean = standard ? 0.0 : Numerics::Mean(x);
    const double sd = standard ? 1.0 : Numerics::StandardDeviation(x);
    plot.SetColour(Graphs::Lighten(Numerics::GroupColour(level)));
    // The false flag asks ALNORM for the lower tail, which makes the curve rise from left to
    // right.
    auto lower = [&](double t) { return Numerics::ALNORM((t - mean) / sd, false); };
    double t0 = plot.Xmin;
    double y0 = lower(t0);
    const int width = plot.Width();
    for (int a = 3; a <= width; a += 3) {
        // Each segment starts where the last one ended; t is interpolated from the axis limits
        // because DrawClipLine is given data values, not pixels.
        const double t = plot.Xmin + (plot.Xmax - plot.Xmin) * a / width;
        const double y = lower(t);
        plot.DrawClipLine(t0, y0, t, y);
        t0 = t;
        y0 = y;
    }
}

} // namespace Univariate
