#pragma once
// The bar charts of the discrete distributions window: one bar per value of the random
// variable, heights proportional to its probability, selected bars filled pink, and the
// approximating normal density drawn in blue when asked for; and apart from the drawing, the
// selected bars' probability added up (exactly, or by the normal approximation with a
// continuity interval per bar).
#include <vector>

class PlotClass;

namespace DiscreteCharts {

// One distribution to draw.
struct Distribution {
    std::vector<double> P; // P[i]: probability of bar i, the value First + i
    int First = 0;         // the value of the leftmost bar
    double Mean = 0;
    double SD = 0;
    // Binomial and Poisson: labels spaced by the width of their widest text, bars outlined
    // one by one, the base line drawn first. Rank statistics: labels at the tick chooser's
    // values, more than 21 bars outlined as a staircase, the base line drawn last.
    bool RankStatistic = false;
    bool WideLabels = false;         // labels measured on "99" rather than on "9"
    bool WholeCurveHeights = false;  // the Poisson curve's heights dropped to whole pixels
};

// What a drawn chart leaves for the clicks and the probability line.
struct Geometry {
    double BarWidth = 0;
    int BarsLeft = 0;   // column where bar 0 begins
    int BarsRight = 0;  // whole part of the right end of the last bar
    int Bars = 0;
};

// Draws the chart into a fresh plot (the caller displays it). Flags beyond the chart's
// bars are not drawn.
Geometry Draw(PlotClass& plot, const Distribution& distribution, const std::vector<bool>& selected, bool approximation);

// The probability of the selected bars, added in bar order: exactly, or with approximation
// (when the distribution has a spread) each bar's normal probability of its continuity
// interval, value - 0.5 to value + 0.5. Flags beyond the chart's bars are not counted.
double SelectedProbability(const Distribution& distribution, const std::vector<bool>& selected, bool approximation);

// The release of a click at column x: on the bars it toggles the bar under it (the right
// end column counts for the last bar), elsewhere it clears every flag of the chart.
void Click(std::vector<bool>& selected, const Geometry& geometry, int x);

// The label step for that many bars of that width and labels of that width: the smallest
// s >= 1 with barWidth >= labelWidth / s, at most the number of bars (the first bar alone
// labelled); 0 (no labels) when the bars have no width.
int LabelStep(double barWidth, double labelWidth, int bars);

Distribution Binomial(int n, double p);
Distribution Poisson(double lambda);
Distribution SignedRank(int n);
Distribution RankSum(int nA, int nB);

} // namespace DiscreteCharts
