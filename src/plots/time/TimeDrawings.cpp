// The Time Plot, Lag and Correlogram tabs.
#include "plots/time/TimeDrawings.h"

#include "numerics/Descriptive.h"
#include "numerics/StopFlag.h"
#include "numerics/StringRoutines.h"
#include "platform/Memory.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/time/Series.h"
#include "plots/time/RunMeasures.h"
#include "plots/time/SeriesMeasures.h"

#include <algorithm>
#include <limits>
#include <cmath>

namespace TimeSeries {

namespace {

// Both ranges over every response, all levels together.
void ResponseRange(const Series& series, double& low, double& high)
{
    low = Numerics::Minimum(series.Response);
    high = Numerics::Maximum(series.Response);
}

// The range of the observations: the rows counted 0 left out, unless every row is.
void ObservedRange(const Series& series, double& low, double& high)
{
    const Numerics::CountedValues observed = WholeRuns(series);
    if (RunCount(observed) < 1) return ResponseRange(series, low, high);
    low = Numerics::Minimum(observed.Values);
    high = Numerics::Maximum(observed.Values);
}

// The groups a drawing visits: 0 for an ungrouped series, else 1 .. the number of groups.
std::vector<int> DrawnLevels(const Series& series)
{
    if (!series.Grouped()) return {0};
    std::vector<int> levels;
    for (int g = 1; g <= series.LevelCount(); ++g) levels.push_back(g);
    return levels;
}

// 1 .. K from index 1.
std::vector<double> Lags(int K)
{
    std::vector<double> lags(static_cast<std::size_t>(std::max(K, 0)) + 1, 0.0);
    for (int k = 1; k <= K; ++k) lags[static_cast<std::size_t>(k)] = k;
    return lags;
}

// The observations of the longest group (ungrouped: of the series), each row counted once
// unless counted.
double LongestLevel(const Series& series, bool counted)
{
    if (!series.Grouped()) return counted ? series.Observations() : static_cast<double>(series.Count());
    if (series.LevelCount() < 1) return 0.0;
    // The groups' observations counted; the groups' rows where the counts are not taken.
    if (counted || !series.Counted()) return Numerics::Maximum(series.LevelCounts);
    std::size_t rows = 0;
    for (int g = 1; g <= series.LevelCount(); ++g) rows = std::max(rows, LevelResponses(series, g).size() - 1);
    return static_cast<double>(rows);
}

} // namespace

std::int64_t CountedMeasureBytes(const Series& series)
{
    const double bytes = 24.0 * series.Observations();
    return bytes >= 9e18 ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(bytes);
}

bool CountsTakenAlong(const Series& series)
{
    if (!series.Counted()) return false;
    const std::int64_t available = Platform::AvailableMemory();
    return available < 0 || CountedMeasureBytes(series) <= available;
}

void DrawPoints(PlotClass& plot, const std::vector<double>& x, const std::vector<double>& y, Colour colour)
{
    const int n = static_cast<int>(y.size()) - 1;
    plot.SetColour(Graphs::Lighten(colour));
    plot.DrawClipPolyline(x, y);
    plot.ReservePoints(static_cast<std::size_t>(std::max(n, 0)), static_cast<std::size_t>(std::max(n, 0)));
    for (int j = 1; j <= n; ++j) plot.DrawPoint(x[j], y[j], colour);
}

void DrawTimePlot(PlotClass& plot, const Series& series, const QString& timeCaption)
{
    ResponseRange(series, plot.Ymin, plot.Ymax);
    plot.VerticalAxis(series.Caption);
    plot.Xmin = Numerics::Minimum(series.Time);
    plot.Xmax = Numerics::Maximum(series.Time);
    plot.HorizontalAxis(timeCaption);
    plot.Opacity = 80;
    for (int level : DrawnLevels(series)) {
        std::vector<double> time, response;
        LevelPairs(series, level, time, response);
        DrawPoints(plot, time, response, GroupColourOf(series, level));
    }
}

LagTexts DrawLagPlot(PlotClass& plot, const Series& series, int k)
{
    ObservedRange(series, plot.Ymin, plot.Ymax);
    plot.VerticalAxis(series.Caption + QStringLiteral(" (n + ") + QString::number(k) + u')');
    ObservedRange(series, plot.Xmin, plot.Xmax);
    plot.HorizontalAxis(series.Caption + QStringLiteral(" (n)"));
    LagTexts texts;
    texts.Lag = QStringLiteral("Lag = ") + QString::number(k);
    // A point for each stretch of equal pairs of the expanded series (ForEachLagSegment), in
    // the order it would draw them one by one: the same picture, each point once.
    for (int level : DrawnLevels(series)) {
        const Numerics::CountedValues runs = LevelRuns(series, level);
        const Colour colour = GroupColourOf(series, level);
        ForEachLagSegment(runs, k, [&](int a, int b, long long) {
            plot.DrawPoint(runs.Values[static_cast<std::size_t>(a)], runs.Values[static_cast<std::size_t>(b)], colour);
        });
    }
    if (!series.Grouped()) {
        const double r = LagCorrelation(LevelRuns(series, 0), k);
        QString text = QStringLiteral("r = ");
        if (std::isfinite(r)) text += QString::fromStdString(StringRoutines::Format(r, "+0.0000;-0.0000;0.0000"));
        texts.Correlation = text;
    }
    return texts;
}

void DrawCorrelogram(PlotClass& plot, const Series& series, const std::atomic<bool>* stop, const Numerics::Progress& progress)
{
    plot.Ymin = -1;
    plot.Ymax = 1;
    plot.VerticalAxis(QStringLiteral("Correlation"));
    const bool counted = CountsTakenAlong(series);
    const double longest = LongestLevel(series, counted);
    const int K = static_cast<int>(std::floor(longest / 2));
    plot.Xmin = 0;
    plot.Xmax = K + 1;
    plot.HorizontalAxis(QStringLiteral("Lag"));
    plot.SetColour(Graphs::Lighten(Colours::Black));
    plot.DrawClipLine(1, 0, K, 0);
    // Every group's line runs over all K lags: many groups of a long series make a large
    // drawing, which a stop ends between groups.
    const std::vector<int> levels = DrawnLevels(series);
    const std::vector<double> lags = Lags(K);
    long long done = 0;
    for (int level : levels) {
        if (Numerics::Stopped(stop)) return;
        plot.SetColour(GroupColourOf(series, level));
        const std::vector<double> r = counted ? CountedAutocorrelations(LevelRuns(series, level), K, stop)
                                              : Autocorrelations(LevelResponses(series, level), K, stop);
        if (Numerics::Stopped(stop)) return;
        // A lag whose correlation is undefined has no place: the lines beside it are left out.
        plot.DrawClipPolyline(lags, r);
        Numerics::Report(progress, ++done, static_cast<long long>(levels.size()));
    }
}

} // namespace TimeSeries
