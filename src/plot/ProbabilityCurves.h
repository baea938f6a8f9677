#pragma once
// The fitted probability of a logistic model against one predictor, with its band, sampled
// across a plot's frame as the logistic windows draw them: one vertex every 4 pixels of the
// frame's width (floor(Width / 4) + 1 vertices, the last up to 3 pixels short of Xmax). The
// band is the interval eta -/+ z se of the log-odds carried through the logistic function,
// so it stays within 0 and 1 and is not symmetric about the curve.
#include <QString>

#include <functional>
#include <vector>

class PlotClass;

namespace Graphs {

struct LogOdds {
    double Eta = 0; // the fitted log-odds
    double SE = 0;  // its standard error
};

// Interleaved (x, y) pairs in data units from index 1, as DrawCurveTransform takes them.
struct ProbabilityCurves {
    std::vector<double> Fitted{0.0};
    std::vector<double> Lower{0.0};
    std::vector<double> Upper{0.0};
};

// Samples at x = Xmin + Xrange s / Width for s = 0, 4, 8, ... up to Width; z >= 0 is the
// band's multiplier (0 puts both band curves on the fitted one). No vertex when the frame
// has no width.
ProbabilityCurves SampleProbability(const PlotClass& plot, double z, const std::function<LogOdds(double x)>& at);

// The axes of a probability plot: 0 to 1 upwards, titled by the level shown ("Yes" gives
// "Probability of " and the response, "No" "Probability of not " and the response, any
// other level "Probability of " and the level), and xmin to xmax across with its title.
void ProbabilityAxes(PlotClass& plot, const QString& response, const QString& level, double xmin, double xmax,
                     const QString& xTitle);

// 1 / (1 + e^-eta), which is 0 or 1 rather than NaN far out.
double Logistic(double eta);

} // namespace Graphs
