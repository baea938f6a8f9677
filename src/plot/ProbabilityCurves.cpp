/*
 * Samples a fitted probability and its band as curve vertices and sets up the axes they belong to.
 * SampleProbability takes its x positions from the plot's current range and width, so
 * ProbabilityAxes, which sets that range, has to come first. Sampling only returns the vertices;
 * drawing them is left to the caller.
 */
#include "plot/ProbabilityCurves.h"

#include "numerics/TextEquality.h"
#include "plot/PlotClass.h"

#include <cmath>

namespace Graphs {

void ProbabilityAxes(PlotClass& plot, const QString& response, const QString& level, double xmin, double xmax,
                     const QString& xTitle)
{
    plot.Ymin = 0;
    plot.Ymax = 1;
    const std::string shown = level.toStdString();
    plot.VerticalAxis(Text::Equals(shown, "Yes")  ? QStringLiteral("Probability of ") + response
                      : Text::Equals(shown, "No") ? QStringLiteral("Probability of not ") + response
                                                  : QStringLiteral("Probability of ") + level);
    plot.Xmin = xmin;
    plot.Xmax = xmax;
    plot.HorizontalAxis(xTitle);
}

// For eta = -1000 the exponential overflows to infinity and the result is 0.
double Logistic(double eta) { return 1 / (1 + std::exp(-eta)); }

ProbabilityCurves SampleProbability(const PlotClass& plot, double z, const std::function<LogOdds(double x)>& at)
{
    ProbabilityCurves curves;
    const int width = plot.Width();
    // Width is the divisor below; the curves returned here hold only their unused element 0.
    if (width <= 0) return curves;
    for (int s = 0; s <= width; s += 4) {
        const double x = plot.Xmin + plot.Xrange() * s / width;
        const LogOdds point = at(x);
        for (std::vector<double>* curve : {&curves.Fitted, &curves.Lower, &curves.Upper}) curve->push_back(x);
        curves.Fitted.push_back(Logistic(point.Eta));
        curves.Lower.push_back(Logistic(point.Eta - z * point.SE));
        curves.Upper.push_back(Logistic(point.Eta + z * point.SE));
    }
    return curves;
}

} // namespace Graphs
