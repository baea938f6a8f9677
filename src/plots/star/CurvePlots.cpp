#include "plots/star/CurvePlots.h"

#include "model/CellNumbers.h"
#include "plot/Colours.h"
#include "plot/AxisNames.h"
#include "plot/Legends.h"
#include "plot/PlotClass.h"
#include "plot/PlotDataWindow.h"
#include "plot/Refusal.h"
#include "plots/star/PlottedValues.h"
#include "plots/star/StarFields.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace Multivariate {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

constexpr double Pi = std::numbers::pi;
constexpr int LastSample = 40; // the curves are sampled at t_j, j = 0 .. 40

double SampleAt(int j) { return j * Pi / 20 - Pi; }

// Term k of the Fourier curve at t: 1/sqrt(2), sin t, cos t, sin 2t, cos 2t, ...
double AndrewsTerm(int k, double t)
{
    if (k == 1) return 1 / std::numbers::sqrt2;
    const double harmonic = static_cast<double>(k / 2);
    return k % 2 == 0 ? std::sin(harmonic * t) : std::cos(harmonic * t);
}

// terms[k][j]: term k at t_j.
std::vector<std::vector<double>> AndrewsTerms(int m)
{
    std::vector<std::vector<double>> terms(At(m + 1), std::vector<double>(At(LastSample + 1), 0.0));
    for (int k = 1; k <= m; ++k)
        for (int j = 0; j <= LastSample; ++j) terms[At(k)][At(j)] = AndrewsTerm(k, SampleAt(j));
    return terms;
}

// The curve of plotted observation r at t_j, summed in increasing k.
double AndrewsValue(const DataModel& data, const StarFields& star, const std::vector<std::vector<double>>& terms, int r,
                    int j)
{
    double f = 0;
    for (int k = 1; k <= star.Cts; ++k) f += PlottedValue(data, star, k, r) * terms[At(k)][At(j)];
    return f;
}

// The data window's colour for a sheet row; black for a plot that has no data window.
void SetRowColour(PlotClass& plot, int row)
{
    plot.SetColour(plot.DataSet ? plot.DataSet->ObservationColour(row) : Colours::Black);
}

// The names split at every single space (two in a row leave an empty field between them).
QStringList NameFields(const QString& name) { return name.split(u' '); }

// The number the last field of the name begins with; 0 when it begins with none.
double TimeOf(const QString& name) { return CellNumbers::LeadingNumber(NameFields(name).constLast()).value_or(0.0); }

// The name without its last field; a name of one field is its own stem.
QString StemOf(const QString& name)
{
    QStringList fields = NameFields(name);
    if (fields.size() == 1) return name;
    fields.removeLast();
    return fields.join(u' ');
}

// Whether the curves of n observations, linesEach lines each, are past MostCurveLines; the
// sentence then stands in the middle of the page.
bool Refused(PlotClass& plot, int n, int linesEach)
{
    if (static_cast<long long>(n) * linesEach <= MostCurveLines) return false;
    Graphs::DrawRefusal(plot, TooManyCurves(n, linesEach));
    return true;
}

} // namespace

QString TooManyCurves(int observations, int linesEach)
{
    return QStringLiteral("Too many observations to draw a curve each: %1 (at most %2).")
        .arg(observations)
        .arg(MostCurveLines / std::max(linesEach, 1));
}

void DrawCurvePlot(PlotClass& plot, const DataModel& data, const StarFields& star)
{
    ClearPage(plot, 45);
    const int m = star.Cts;
    const int n = PlottedObservations(star);
    if (m < 1 || n < 1 || !PlottedStateFits(data, star) || Refused(plot, n, LastSample)) return;
    const auto terms = AndrewsTerms(m);

    // The range starts inverted, from the plotted variables' own ranges, and then takes in
    // every curve value, so that no curve is clipped.
    double top = star.Mins[1];
    double bottom = star.Maxs[1];
    for (int k = 2; k <= m; ++k) {
        top = std::min(top, star.Mins[At(k)]);
        bottom = std::max(bottom, star.Maxs[At(k)]);
    }
    for (int r = 1; r <= n; ++r)
        for (int j = 0; j <= LastSample; ++j) {
            const double f = AndrewsValue(data, star, terms, r, j);
            if (f > top) top = f;
            if (f < bottom) bottom = f;
        }
    plot.Xmin = -Pi;
    plot.Xmax = Pi;
    plot.Ymin = bottom;
    plot.Ymax = top;
    plot.VerticalAxis(QStringLiteral("Function"));
    plot.HorizontalAxis(QStringLiteral("t"));

    // Opaque lines, whatever the page drawn before left.
    plot.Opacity = 100;
    plot.SetColour(Graphs::VeryLight(Colours::Black));
    plot.DrawClipLine(-Pi, 0, Pi, 0);

    std::vector<double> curve(At(2 * (LastSample + 1) + 1), 0.0);
    for (int j = 0; j <= LastSample; ++j) curve[At(2 * j + 1)] = SampleAt(j);
    for (int r = 1; r <= n; ++r) {
        for (int j = 0; j <= LastSample; ++j) curve[At(2 * j + 2)] = AndrewsValue(data, star, terms, r, j);
        plot.CurrentObservation = star.P[At(r)];
        plot.SetObservationColour();
        plot.DrawCurveTransform(curve);
    }
}

void DrawParallelPlot(PlotClass& plot, const DataModel& data, const StarFields& star)
{
    ClearPage(plot, 10);
    const int m = star.Cts;
    const int n = PlottedObservations(star);
    if (!PlottedStateFits(data, star)) return;
    // The names in the font they are drawn in, taking at most a third of the canvas's
    // width and shortened beyond it.
    plot.ShapeTextFont = QStringLiteral("SmallSystem");
    const double room = AxisNames::LeftRoom(plot, star.VariableName, m);
    plot.Left = static_cast<int>(room) + 10;
    if (m < 2 || n < 1) {
        plot.ShapeTextFont = QStringLiteral("System");
        return;
    }
    if (static_cast<long long>(n) * (m - 1) > MostCurveLines) {
        plot.ShapeTextFont = QStringLiteral("System");
        Refused(plot, n, m - 1);
        return;
    }

    std::vector<double> line(At(2 * m + 1), 0.0);
    std::vector<AxisNames::Name> names;
    for (int k = 1; k <= m; ++k) {
        const double y = plot.Top + plot.Height() * static_cast<double>(k - 1) / (m - 1);
        plot.SetColour(Graphs::Lighten(Colours::Black));
        plot.DrawLine(plot.Left, y, plot.Right, y);
        names.push_back({k, star.VariableName[At(k)], y});
        line[At(2 * k)] = y;
    }
    plot.SetColour(Colours::Black);
    AxisNames::WriteLeft(plot, names, room, plot.Left - 5);
    plot.ShapeTextFont = QStringLiteral("System");

    plot.Opacity = 70;
    for (int r = 1; r <= n; ++r) {
        for (int k = 1; k <= m; ++k) {
            const double low = star.Mins[At(k)];
            const double high = star.Maxs[At(k)];
            line[At(2 * k - 1)] = plot.Left + plot.Width() * (PlottedValue(data, star, k, r) - low) / (high - low);
        }
        SetRowColour(plot, star.P[At(r)]);
        plot.DrawCurve(line);
    }
    plot.Opacity = 100;
}

void DrawRepeatedPlot(PlotClass& plot, const DataModel& data, const StarFields& star)
{
    ClearPage(plot, 45);
    const int m = star.Cts;
    const int n = PlottedObservations(star);
    if (m < 2 || n < 1 || !PlottedStateFits(data, star) || Refused(plot, n, m - 1)) return;

    plot.Ymin = plot.Ymax = PlottedValue(data, star, 1, 1);
    for (int r = 1; r <= n; ++r)
        for (int k = 1; k <= m; ++k) {
            const double v = PlottedValue(data, star, k, r);
            if (v < plot.Ymin) plot.Ymin = v;
            else if (v > plot.Ymax) plot.Ymax = v;
        }
    plot.VerticalAxis(StemOf(star.VariableName[1]));

    std::vector<double> curve(At(2 * m + 1), 0.0);
    for (int k = 1; k <= m; ++k) curve[At(2 * k - 1)] = TimeOf(star.VariableName[At(k)]);
    plot.Xmin = plot.Xmax = curve[1];
    for (int k = 2; k <= m; ++k) {
        const double t = curve[At(2 * k - 1)];
        if (t < plot.Xmin) plot.Xmin = t;
        else if (t > plot.Xmax) plot.Xmax = t;
    }
    plot.HorizontalAxis(QStringLiteral("Time"));

    plot.Opacity = 100;
    for (int r = 1; r <= n; ++r) {
        for (int k = 1; k <= m; ++k) curve[At(2 * k)] = PlottedValue(data, star, k, r);
        SetRowColour(plot, star.P[At(r)]);
        plot.DrawCurveTransform(curve);
    }
}

} // namespace Multivariate
