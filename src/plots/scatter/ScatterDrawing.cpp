// The Scatter tab: axes, bin guide lines, points and one curve per colour group.
#include "plots/scatter/ScatterWindow.h"

#include "data/DataSource.h"
#include "model/Extraction.h"
#include "density/DensityEstimates.h"
#include "density/Kernels.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Sorting.h"
#include "numerics/StringRoutines.h"
#include "plot/Colours.h"
#include "plot/EmptyRange.h"
#include "plot/Legends.h"
#include "plot/PlotClass.h"
#include "plot/Refusal.h"
#include "plots/scatter/Bootstrap.h"
#include "plots/scatter/CurveTrace.h"
#include "plots/scatter/DirectFits.h"
#include "plots/scatter/JoinedPoints.h"
#include "plots/scatter/LeastSquaresCurves.h"
#include "plots/scatter/Smoothers.h"
#include "windowkit/LongWork.h"
#include "windowkit/WhyGreyed.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

using namespace ScatterCurves;
using Arrays::At;

namespace {

// The note of a plot that draws curves for the listed levels only.
QString CurvesOfListedLevels(FitCurve curve, int listed, int levels)
{
    return QStringLiteral("%1: the %2 most frequent of %3 levels")
        .arg(curve == FitCurve::JoinPoints ? QStringLiteral("Joined") : QStringLiteral("Fitted"))
        .arg(listed)
        .arg(levels);
}

bool BinnedCurve(FitCurve curve)
{
    return curve == FitCurve::Mean || curve == FitCurve::Median || curve == FitCurve::Density;
}

enum IntervalItem { NoIntervals, ConfidenceItem, PredictionItem, BootstrapItem };

} // namespace

void ScatterWindow::DrawScatterPlot()
{
    AlphaText->clear();
    if (!DataSet || !AllowPlot || !plotMade_) return;
    if (ShownTab() == Tab::Density) return DrawDensityPlot();

    PlotClass& plot = *Plot;
    plot.Clear();
    plot.Bottom = plot.Vectors.Height - 45;
    const Extraction::Pairs pairs = ExtractPairs(true);
    LongWork work(this, QStringLiteral("Drawing the bivariate plot..."), UBound(pairs.X) >= LongWork::LongDrawing);
    const std::vector<double>& xs = pairs.X;
    const std::vector<double>& ys = pairs.Y;
    if (UBound(xs) < 1) {
        plot.Display();
        return;
    }
    plot.Ymin = Numerics::Minimum(ys);
    plot.Ymax = Numerics::Maximum(ys);
    plot.VerticalAxis(AxisTitle(YVariableMenu, YTransformMenu));
    plot.Xmin = Numerics::Minimum(xs);
    plot.Xmax = Numerics::Maximum(xs);
    ZeroXVariability = plot.Xmax == plot.Xmin;
    const QString xLabel = AxisTitle(XVariableMenu, XTransformMenu);
    const QString flat = ZeroXVariability
                             ? QStringLiteral("Needs x values that differ: every value of %1 is the same").arg(xLabel)
                             : QString();
    for (QComboBox* fit : {Curve, IntervalsMenu}) WhyGreyed::Set(*fit, flat);
    plot.HorizontalAxis(xLabel);

    if (BinnedCurve(ChosenCurve())) {
        plot.SetColour(Graphs::VeryLight(Colours::Black));
        const int bins = BinCount(XSlider);
        for (int i = 1; i < bins; ++i) {
            const double px = plot.XTransform(plot.Xmin + i * plot.Xrange() / bins);
            plot.ClipLine(px, plot.Top, px, plot.Bottom);
        }
    }
    DrawPoints(pairs);

    int group = 0;
    const int colouring = DataSet->Model().ColourVariable();
    if (colouring >= 1 && DataSet->Model().IsCategoricalColumn(colouring)) group = DataSet->Model().CategoricalOfColumn(colouring);
    if (Curve->currentIndex() > 0) {
        if (group == 0) {
            DrawFit(xs, ys, Colours::Black, xLabel);
        } else {
            // A curve for each of the levels the legend lists (the most frequent), so that a
            // variable of thousands of levels draws what a reader can tell apart, in a moment:
            // their pairs in one pass over the rows, however many levels there are.
            const int levels = DataSet->Model().Groups()[At(group)];
            const int listed = Graphs::ListedLevels(levels);
            std::vector<Extraction::Pairs> byLevel = ExtractLevelPairs(group, listed);
            for (int level = 1; level <= listed && level < static_cast<int>(byLevel.size()); ++level)
                DrawFit(std::move(byLevel[At(level)].X), std::move(byLevel[At(level)].Y), Numerics::GroupColour(level), xLabel);
            if (listed < levels) Graphs::DrawNote(plot, CurvesOfListedLevels(ChosenCurve(), listed, levels));
        }
    }
    plot.Display();
}

void ScatterWindow::DrawPoints(const Extraction::Pairs& pairs)
{
    Plot->Opacity = 80;
    const int n = std::min({UBound(pairs.X), UBound(pairs.Y), UBound(pairs.Rows)});
    for (int i = 1; i <= n; ++i) {
        Plot->CurrentObservation = pairs.Rows[At(i)];
        Plot->DrawColourPoint(pairs.X[At(i)], pairs.Y[At(i)]);
    }
    Plot->Opacity = 100;
}

void ScatterWindow::DrawFit(std::vector<double> x, std::vector<double> y, Colour colour, const QString& label)
{
    if (ZeroXVariability) return;
    PlotClass& plot = *Plot;
    plot.SetColour(colour);
    plot.Opacity = 80;
    const FitCurve curve = ChosenCurve();
    if (const auto model = LSModelOf(curve)) return DrawLeastSquares(*model, x, y, colour, label);
    switch (curve) {
    case FitCurve::JoinPoints: DrawJoinedPoints(plot, x, y); break;
    case FitCurve::Identity: plot.DrawClipLine(plot.Xmin, plot.Xmin, plot.Xmax, plot.Xmax); break;
    case FitCurve::Loess: {
        const double alpha = LoessSpan(XSlider);
        if (alpha * UBound(x) <= 2) return;
        Numerics::SortXY(x, y);
        SetAlphaText(QStringLiteral("α = ") + QString::number(alpha, 'f', 2));
        TraceCurve(plot, 5, [&](double x0) { return LoessFit(x, y, x0, alpha); });
        break;
    }
    case FitCurve::Mean:
    case FitCurve::Median:
        DrawBins(x, y, colour, curve == FitCurve::Mean ? BinSummary::Mean : BinSummary::Median);
        break;
    case FitCurve::Density: DrawDensityCurve(x, y, colour); break;
    case FitCurve::Power:
    case FitCurve::Exponential: DrawDirectFit(x, y, colour, label, curve == FitCurve::Power); break;
    default: break;
    }
}

void ScatterWindow::DrawLeastSquares(LSModel model, const std::vector<double>& x, const std::vector<double>& y,
                                     Colour colour, const QString& label)
{
    PlotClass& plot = *Plot;
    const LSFit fit = FitLeastSquares(model, x, y);
    if (!fit.Usable) return;
    TraceCurve(plot, 5, [&](double x0) { return CurveValue(fit, x0); });
    if (colour == Colours::Black) {
        const std::string equation = Equation(fit, label.toStdString());
        if (!equation.empty()) SetAlphaText(QString::fromStdString(equation));
    }
    const double alpha = DataSet->ConfidenceAlpha();
    switch (IntervalsMenu->currentIndex()) {
    case ConfidenceItem:
    case PredictionItem: {
        if (!HasBand(fit)) return;
        const Band band = IntervalsMenu->currentIndex() == ConfidenceItem ? Band::Confidence : Band::Prediction;
        if (band == Band::Prediction) plot.SetColour(Graphs::VeryLight(colour));
        const std::vector<double> xs = TraceAbscissae(plot, 5);
        std::vector<double> upper, lower;
        for (double x0 : xs) {
            const Limits limits = BandLimits(fit, band, alpha, x0);
            upper.push_back(limits.Upper);
            lower.push_back(limits.Lower);
        }
        DrawTraces(plot, xs, {upper, lower});
        return;
    }
    case BootstrapItem: {
        if (model != LSModel::Linear && model != LSModel::Power) return;
        plot.SetColour(Graphs::VeryLight(colour));
        const BootstrapKind kind = model == LSModel::Power ? BootstrapKind::LogPower : BootstrapKind::Linear;
        BootstrapEstimates(kind, fit.U, fit.V, BootstrapCurves);
        const std::vector<double> xs = TraceAbscissae(plot, 10);
        std::vector<double> lower, upper;
        for (double x0 : xs) {
            const auto limits = PercentileLimits(BootstrapPredict(kind, BootstrapCurves, x0), alpha);
            lower.push_back(limits ? (*limits)[0] : NAN);
            upper.push_back(limits ? (*limits)[1] : NAN);
        }
        DrawTraces(plot, xs, {lower, upper});
        return;
    }
    default: return;
    }
}

void ScatterWindow::DrawBins(const std::vector<double>& x, const std::vector<double>& y, Colour colour,
                             BinSummary summary)
{
    PlotClass& plot = *Plot;
    const int bins = BinCount(XSlider);
    SetAlphaText(QStringLiteral("Bins = ") + QString::number(bins));
    std::vector<double> points{0.0};
    for (int b = 1; b <= bins; ++b) {
        const BinEdges edges = Bin(plot.Xmin, plot.Xrange(), bins, b);
        if (const auto value = BinMean(x, y, edges, b == bins, summary)) {
            points.push_back(plot.XTransform((edges.Low + edges.High) / 2));
            points.push_back(plot.YTransform(*value));
        }
    }
    plot.SetColour(colour == Colours::Black ? colour : Graphs::Lighten(colour));
    for (int i = 1; i + 1 <= UBound(points); i += 2) plot.FillCircle(points[At(i)], points[At(i + 1)], 3);
    plot.DrawCurve(points);
}

void ScatterWindow::DrawDensityCurve(const std::vector<double>& x, const std::vector<double>& y, Colour colour)
{
    PlotClass& plot = *Plot;
    const int bins = BinCount(XSlider);
    SetAlphaText(QStringLiteral("Bins = ") + QString::number(bins));
    plot.SetColour(colour == Colours::Black ? colour : Graphs::Lighten(colour));
    const double f = KernelDensityEstimation::KernelEquivalence("Gaussian");
    for (int b = 1; b <= bins; ++b) {
        const BinEdges edges = Bin(plot.Xmin, plot.Xrange(), bins, b);
        const std::vector<double> values = BinValues(x, y, edges, b == bins);
        if (UBound(values) < 3) continue;
        double ymin = Numerics::Minimum(values), ymax = Numerics::Maximum(values);
        Graphs::WidenEmptyRange(ymin, ymax);
        const double h = f * (ymax - ymin) / (100 - 95 * YSlider);
        BandwidthText->setText(QStringLiteral("Bandwidth = ") + QString::fromStdString(StringRoutines::SigFigs(h, 3)));
        const double gmin = ymin - 3 * h, gmax = ymax + 3 * h;
        std::vector<double> density;
        Numerics::DensityEstimates("Gaussian", values, h, gmin, gmax, density);
        if (UBound(density) < 256) continue;
        const double dmax = Numerics::Maximum(density), delta = (gmax - gmin) / 256, width = edges.High - edges.Low;
        std::vector<double> points{0.0};
        for (int k = 1; k <= 256; ++k) {
            const double above = gmin + k * delta;
            if (above < plot.Ymin || above > plot.Ymax) continue;
            points.push_back(plot.XTransform(edges.Low + 0.05 * width + 0.9 * width * density[At(k)] / dmax));
            points.push_back(plot.YTransform(gmin + (k - 1) * delta));
        }
        plot.DrawCurve(points);
    }
}

void ScatterWindow::DrawDirectFit(const std::vector<double>& x, const std::vector<double>& y, Colour colour,
                                  const QString& label, bool power)
{
    const DirectFit fit = power ? DirectVariation(x, y) : FitExponential(x, y);
    if (!fit.Converged) {
        SetAlphaText(QStringLiteral("Failed to converge"));
        return;
    }
    TraceCurve(*Plot, 5, [&](double x0) { return power ? fit.A * std::pow(x0, fit.B) : fit.A * std::exp(fit.B * x0); });
    if (colour != Colours::Black) return;
    const std::string a = StringRoutines::SigFigs(fit.A, 3), b = StringRoutines::SigFigs(fit.B, 3);
    const std::string text = power ? a + " " + label.toStdString() + "^(" + b + ")"
                                   : a + " e^(" + b + " " + label.toStdString() + ")";
    SetAlphaText(QString::fromStdString(text));
}
