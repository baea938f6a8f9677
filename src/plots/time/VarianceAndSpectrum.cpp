// The Variance Plot and Spectrum tabs, and the frequency read-out over the periodogram.
#include "plots/time/TimeDrawings.h"

#include "numerics/Descriptive.h"
#include "numerics/StringRoutines.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/time/Series.h"
#include "plots/time/RunMeasures.h"
#include "plots/time/SeriesMeasures.h"

#include <algorithm>
#include <limits>

namespace TimeSeries {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// One level's points (level 0: the whole series) and the line through them.
struct LevelVariances {
    int Level = 0;
    std::vector<VariancePoint> Points;
    VarianceLine Line;
};

} // namespace

// Works in three passes: it gathers the points of each level, fits the lines while finding the
// range of the log variances, and only then draws, because the axes need the range over all
// levels. The texts are filled for an ungrouped series with a fitted line and stay empty
// otherwise.
VarianceTexts DrawVariancePlot(PlotClass& plot, const Series& series)
{
    std::vector<LevelVariances> levels;
    int M = 0;
    if (!series.Grouped()) {
        M = WholeSeriesBlocks(static_cast<long long>(series.Observations()));
        levels.push_back({0, VariancePoints(LevelRuns(series, 0), M), {}});
    } else {
        M = PerLevelBlocks(series.LevelCount() > 0 ? Numerics::Maximum(series.LevelCounts) : 0.0);
        for (int f = 1; f <= series.LevelCount(); ++f) {
            // M follows from the largest level and also sets the common horizontal axis, while a
            // smaller level is held to its own count: with M = 10, a level of 6 observations
            // passes 6.
            const int largest = std::min(M, static_cast<int>(series.LevelCounts[static_cast<std::size_t>(f)]));
            levels.push_back({f, VariancePoints(LevelRuns(series, f), largest), {}});
        }
    }
    // Starting from opposite infinities, the range stays inverted when there is no point, and
    // anyPoint below tests for just that.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (LevelVariances& level : levels) {
        level.Line = FitVarianceLine(level.Points);
        for (const VariancePoint& p : level.Points) {
            lowest = std::min(lowest, p.L);
            highest = std::max(highest, p.L);
        }
    }
    // The vertical range is never narrower than the horizontal one, centred on the log
    // variances when widened.
    plot.Xmin = 0;
    plot.Xmax = Numerics::Log10(M);
    // For M = 100 the axis runs from 0 to 2 and half is 1. Log variances from 0.2 to 0.6 have
    // their middle at 0.4 and get -0.6 to 1.4; values from -3 to 1 are wide enough and keep their
    // range. Without points it is -1 to 1.
    const double half = (plot.Xmax - plot.Xmin) / 2;
    const bool anyPoint = lowest <= highest;
    const double mid = anyPoint ? (highest + lowest) / 2 : 0.0;
    plot.Ymin = anyPoint ? std::min(lowest, mid - half) : mid - half;
    plot.Ymax = anyPoint ? std::max(highest, mid + half) : mid + half;
    plot.VerticalAxis(QStringLiteral("Log(Variance)"));
    plot.HorizontalAxis(QStringLiteral("Log(n)"));

    VarianceTexts texts;
    for (const LevelVariances& level : levels) {
        // Only a fitted level is sure to have points for front() and back(). The line is drawn
        // before the points, so they lie on top of its lighter colour.
        if (level.Line.Fitted) {
            const double a = level.Line.Intercept, b = level.Line.Slope;
            const double x1 = level.Points.front().X, x2 = level.Points.back().X;
            plot.SetColour(Graphs::Lighten(GroupColourOf(series, level.Level)));
            plot.DrawClipLine(x1, a + b * x1, x2, a + b * x2);
            if (!series.Grouped()) {
                texts.Slope = QStringLiteral("Slope = ") + Text(StringRoutines::Format(b, "+0.00;-0.00;0.00"));
                // The parameter follows from the slope alone: a slope of -1 gives 0.50 and a slope
                // of 0 gives 1.00.
                texts.Hurst = QStringLiteral("Hurst parameter = ") + Text(StringRoutines::Format(1 + b / 2, "0.00"));
            }
        }
        const Colour colour = GroupColourOf(series, level.Level);
        for (const VariancePoint& p : level.Points) plot.DrawPoint(p.X, p.L, colour);
    }
    return texts;
}

void DrawPeriodogram(PlotClass& plot, const Series& series, const std::atomic<bool>* stop)
{
    const std::vector<double> P =
        CountsTakenAlong(series) ? CountedPeriodogram(WholeRuns(series), stop) : Periodogram(series.Response);
    // P runs from index 0 to half, with k standing for the frequency k / N. With 65 entries half
    // is 64 and N is 128, so the last frequency is 0.5, the right end of the axis. With a single
    // entry N is 0, but the loop below does not run and nothing is divided by it.
    const int half = static_cast<int>(P.size()) - 1;
    const int N = 2 * half;
    plot.Xmin = 0;
    plot.Xmax = 0.5;
    plot.Ymin = 0;
    plot.Ymax = half > 0 ? Numerics::Maximum(P) : 0.0;
    plot.VerticalAxis(QStringLiteral("Power"));
    plot.HorizontalAxis(QStringLiteral("Frequency"));
    plot.SetColour(Colours::Black);
    std::vector<double> frequencies(P.size(), 0.0);
    for (int k = 1; k <= half; ++k) frequencies[static_cast<std::size_t>(k)] = static_cast<double>(k) / N;
    plot.DrawClipPolyline(frequencies, P);
}

// Reads the position as a share of the plot's width, which gives the frequency only because
// DrawPeriodogram starts its axis at 0. With Left 50, a width of 300 and a range of 0.5, x = 200
// gives 0.25 and a period of 4. At the left edge the frequency is 0 and the period stays empty.
FrequencyTexts FrequencyAt(const PlotClass& plot, int x)
{
    if (x < plot.Left || x > plot.Right || plot.Width() <= 0) return {};
    const double f = plot.Xrange() * (x - plot.Left) / plot.Width();
    FrequencyTexts texts;
    texts.Frequency = QStringLiteral("Frequency = ") + Text(StringRoutines::EasySigFigs(f));
    if (f > 0) texts.Period = QStringLiteral("Period = ") + Text(StringRoutines::EasySigFigs(1 / f));
    return texts;
}

} // namespace TimeSeries
