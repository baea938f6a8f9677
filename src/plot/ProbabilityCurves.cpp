#include "plot/ProbabilityCurves.h"

#include "plot/PlotClass.h"

#include <cmath>

namespace Graphs {

double Logistic(double eta) { return 1 / (1 + std::exp(-eta)); }

ProbabilityCurves SampleProbability(const PlotClass& plot, double z, const std::function<LogOdds(double x)>& at)
{
    ProbabilityCurves curves;
    const int width = plot.Width();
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
