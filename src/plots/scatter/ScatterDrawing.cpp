// The Scatter tab: axes, bin guide lines, points and one curve per colour group.
#include "plots/scatter/ScatterTabs.h"

#include "density/DensityEstimates.h"
#include "density/Kernels.h"
#include "model/DataModel.h"
#include "model/LevelPairs.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Sorting.h"
#include "numerics/StopFlag.h"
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
#include "plots/scatter/PairCounts.h"
#include "plots/scatter/Smoothers.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace ScatterCurves {

using Arrays::At;

namespace {

// The note of a plot that draws curves for the listed levels only.
QString CurvesOfListedLevels(FitCurve curve, int listed, int levels)
{
    // Qt fills the lowest-numbered markers first, so the calls must keep this order. With 12 of 30
    // levels listed and a Loess curve the note reads "Fitted: the 12 most frequent of 30 levels".
    return QStringLiteral("%1: the %2 most frequent of %3 levels")
        .arg(curve == FitCurve::JoinPoints ? QStringLiteral("Joined") : QStringLiteral("Fitted"))
        .arg(listed)
        .arg(levels);
}

// These three curves split the x axis into BinCount(XSlider) bins. DrawScatterTab draws its guide
// lines from the same count, so a curve added here must bin by that slider too or the lines will
// not match its bins.
bool BinnedCurve(FitCurve curve)
{
    return curve == FitCurve::Mean || curve == FitCurve::Median || curve == FitCurve::Density;
}

using Numerics::Stopped;

// Uniform numbers from a seed the window drew, so that a drawing's resamples are the same on
// whichever thread it runs and touch no source another thread draws from.
class SeededUniform final : public Platform::RandomSource {
public:
    explicit SeededUniform(std::uint64_t seed) : engine_(seed) {}
    // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly. Scaled by 2^-53
    // they give values from 0 up to 1 - 2^-53, so 1 itself is never returned.
    double Uniform() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

// The curves of one drawing, one colour group after another, on its plot. A stop raised ends
// a curve traced point by point between its points (the drawing is then thrown away).
class Curves {
public:
    Curves(PlotClass& plot, const ScatterChoice& choice, ScatterDrawn& drawn, const std::atomic<bool>* stop)
        : plot_(plot), choice_(choice), drawn_(drawn), random_(choice.Seed), stop_(stop)
    {
    }
    // One group's curve in its colour: all pairs in black, or one colour level's pairs; each
    // pair standing for its count (KeepCountedPairs), the pairs of rows counted 0 left out.
    void Draw(Extraction::Pairs pairs, PairCounts counts, Colour colour);

private:
    void LeastSquares(LSModel model, const Extraction::Pairs& pairs, const PairCounts& counts, Colour colour);
    // The Mean and Median curves: the summary of each bin's y.
    void Bins(const Extraction::Pairs& pairs, const PairCounts& counts, Colour colour, BinSummary summary);
    void DensityCurve(const Extraction::Pairs& pairs, const PairCounts& counts, Colour colour);
    // The Power (y = A x^B) or Exponential (y = A e^(B x)) curve fitted directly.
    void Direct(const Extraction::Pairs& pairs, const PairCounts& counts, Colour colour, bool power);

    // The plot, the choice and the result are held by reference and must outlive this object.
    PlotClass& plot_;
    const ScatterChoice& choice_;
    ScatterDrawn& drawn_;
    // Seeded once per drawing and shared by its groups: the second group's resamples carry on
    // where the first's ended, so the order of the groups is part of what makes a drawing
    // repeatable.
    SeededUniform random_;
    const std::atomic<bool>* stop_;
};

void Curves::Draw(Extraction::Pairs pairs, PairCounts counts, Colour colour)
{
    plot_.SetColour(colour);
    plot_.Opacity = 80;
    const FitCurve curve = choice_.Curve;
    // The least-squares models share one path and leave here, so the switch below handles only the
    // curves that have a drawing of their own.
    if (const auto model = LSModelOf(curve)) return LeastSquares(*model, pairs, counts, colour);
    switch (curve) {
    case FitCurve::JoinPoints: DrawJoinedPoints(plot_, pairs.X, pairs.Y); break;
    // The line y = x across the whole x range: with x from 2 to 10 it runs from (2, 2) to (10,
    // 10), whatever the y values are.
    case FitCurve::Identity: plot_.DrawClipLine(plot_.Xmin, plot_.Xmin, plot_.Xmax, plot_.Xmax); break;
    case FitCurve::Loess: {
        const double alpha = LoessSpan(choice_.XSlider);
        // The span must cover more than two observations. A span of 0.25 over 8 observations gives
        // 2 and draws nothing, over 9 it gives 2.25 and goes on. Leaving here also leaves the
        // read-out without a span.
        if (alpha * Univariate::ObservationsOf(counts, UBound(pairs.X)) <= 2) return;
        std::vector<double>& x = pairs.X;
        std::vector<double>& y = pairs.Y;
        // Sorts Draw's own copy in place, the counts moving along with their pairs. The row
        // numbers are not passed, so pairs.Rows no longer lines up with X and Y afterwards.
        SortPairs(x, y, counts);
        drawn_.Alpha = QStringLiteral("α = ") + QString::number(alpha, 'f', 2);
        // Each point is a fit over every pair: long on many pairs.
        TraceCurve(plot_, 5, [&](double x0) { return Stopped(stop_) ? NAN : LoessFit(x, y, x0, alpha, counts); });
        break;
    }
    case FitCurve::Mean:
    case FitCurve::Median:
        Bins(pairs, counts, colour, curve == FitCurve::Mean ? BinSummary::Mean : BinSummary::Median);
        break;
    case FitCurve::Density: DensityCurve(pairs, counts, colour); break;
    case FitCurve::Power:
    case FitCurve::Exponential: Direct(pairs, counts, colour, curve == FitCurve::Power); break;
    default: break;
    }
}

// Fits once, traces the curve, then adds the limits the choice asks for from that same fit. Each
// early return leaves what is already drawn in place, so a model without limits still shows its
// curve.
void Curves::LeastSquares(LSModel model, const Extraction::Pairs& pairs, const PairCounts& counts, Colour colour)
{
    const LSFit fit = FitLeastSquares(model, pairs.X, pairs.Y, counts);
    if (!fit.Usable) return;
    TraceCurve(plot_, 5, [&](double x0) { return CurveValue(fit, x0); });
    // Black marks the single curve over all pairs. There is one read-out for the whole plot, so
    // the curves of colour levels do not write their equations into it.
    if (colour == Colours::Black) {
        const std::string equation = Equation(fit, choice_.XLabel.toStdString());
        if (!equation.empty()) drawn_.Alpha = QString::fromStdString(equation);
    }
    const double alpha = choice_.Alpha;
    switch (choice_.Bands) {
    case Intervals::Confidence:
    case Intervals::Prediction: {
        if (!HasBand(fit)) return;
        const Band band = choice_.Bands == Intervals::Confidence ? Band::Confidence : Band::Prediction;
        // Prediction limits are set apart by a paler shade of the group's colour, while confidence
        // limits keep the colour of the curve.
        if (band == Band::Prediction) plot_.SetColour(Graphs::VeryLight(colour));
        const std::vector<double> xs = TraceAbscissae(plot_, 5);
        std::vector<double> upper, lower;
        // Both lists get one entry per abscissa, even where a limit is not a number, because they
        // are drawn against xs by position.
        for (double x0 : xs) {
            const Limits limits = BandLimits(fit, band, alpha, x0);
            upper.push_back(limits.Upper);
            lower.push_back(limits.Lower);
        }
        DrawTraces(plot_, xs, {upper, lower});
        return;
    }
    case Intervals::Bootstrap: {
        // Resampling is offered for these two models only. The others keep their fitted curve and
        // get no limits.
        if (model != LSModel::Linear && model != LSModel::Power) return;
        plot_.SetColour(Graphs::VeryLight(colour));
        const BootstrapKind kind = model == LSModel::Power ? BootstrapKind::LogPower : BootstrapKind::Linear;
        // Replaces the resamples of the group before, so after several colour levels the result
        // holds those of the last one.
        BootstrapCurves& curves = drawn_.Bootstrap.emplace();
        BootstrapEstimates(kind, fit.U, fit.V, curves, random_, fit.W);
        // Looked at again after the resampling, before the percentile limits are worked out at
        // every abscissa.
        if (Stopped(stop_)) return;
        const std::vector<double> xs = TraceAbscissae(plot_, 10);
        std::vector<double> lower, upper;
        for (double x0 : xs) {
            // All the resampled curves are evaluated at this x and the limits are percentiles of
            // those values. Where there are none, NAN goes into both lists to keep them in step
            // with xs.
            const auto limits = PercentileLimits(BootstrapPredict(kind, curves, x0), alpha);
            lower.push_back(limits ? (*limits)[0] : NAN);
            upper.push_back(limits ? (*limits)[1] : NAN);
        }
        DrawTraces(plot_, xs, {lower, upper});
        return;
    }
    case Intervals::None: return;
    }
}

void Curves::Bins(const Extraction::Pairs& pairs, const PairCounts& counts, Colour colour, BinSummary summary)
{
    const int bins = BinCount(choice_.XSlider);
    drawn_.Alpha = QStringLiteral("Bins = ") + QString::number(bins);
    // Arrays here count from 1, so the first element is a filler. Two filled bins give five
    // elements: the filler, then x and y of each vertex at 1 to 4.
    std::vector<double> points{0.0};
    for (int b = 1; b <= bins; ++b) {
        const BinEdges edges = Bin(plot_.Xmin, plot_.Xrange(), bins, b);
        // A bin that yields no value adds no vertex, so the curve passes straight from the bin
        // before it to the one after.
        if (const auto value = BinMean(pairs.X, pairs.Y, edges, b == bins, summary, counts)) {
            // The summary sits at the middle of its bin: edges of 2 and 4 put it at x = 3. The
            // vertices are stored in canvas coordinates, not in data units.
            points.push_back(plot_.XTransform((edges.Low + edges.High) / 2));
            points.push_back(plot_.YTransform(*value));
        }
    }
    plot_.SetColour(colour == Colours::Black ? colour : Graphs::Lighten(colour));
    for (int i = 1; i + 1 <= UBound(points); i += 2) plot_.FillCircle(points[At(i)], points[At(i + 1)], 3);
    plot_.DrawCurve(points);
}

// Draws one density of y per bin, turned on its side: y runs up the axis and the height of the
// density runs rightwards within the bin. Each bin has its own bandwidth and its own scale.
void Curves::DensityCurve(const Extraction::Pairs& pairs, const PairCounts& counts, Colour colour)
{
    const int bins = BinCount(choice_.XSlider);
    drawn_.Alpha = QStringLiteral("Bins = ") + QString::number(bins);
    plot_.SetColour(colour == Colours::Black ? colour : Graphs::Lighten(colour));
    const double f = KernelDensityEstimation::KernelEquivalence("Gaussian");
    for (int b = 1; b <= bins; ++b) {
        const BinEdges edges = Bin(plot_.Xmin, plot_.Xrange(), bins, b);
        const Numerics::CountedValues bin = BinValues(pairs.X, pairs.Y, edges, b == bins, counts);
        const std::vector<double>& values = bin.Values;
        // Bins with a total below 3 are left without a curve.
        if (Numerics::Total(bin) < 3) continue;
        double ymin = Numerics::Minimum(values), ymax = Numerics::Maximum(values);
        // When all y values in the bin are equal the range is empty and the bandwidth below would
        // be zero. Widening it first prevents that.
        Graphs::WidenEmptyRange(ymin, ymax);
        // The divisor falls from 100 with the slider at 0 to 5 with it at 1, so it never reaches
        // zero. For a y range of 50 the bandwidth goes from 0.5 f through about 0.95 f at the
        // middle to 10 f.
        const double h = f * (ymax - ymin) / (100 - 95 * choice_.YSlider);
        // Every bin drawn overwrites this text, so the bandwidth shown is that of the last bin
        // with enough values.
        drawn_.Bandwidth = QStringLiteral("Bandwidth = ") + QString::fromStdString(StringRoutines::SigFigs(h, 3));
        // Three bandwidths beyond the extremes a Gaussian kernel has dropped to about 1% of its
        // peak, so the ends of the curve come close to zero.
        const double gmin = ymin - 3 * h, gmax = ymax + 3 * h;
        std::vector<double> density;
        // A counts array with nothing past its filler means unweighted pairs, which is passed on
        // as a null pointer.
        Numerics::DensityEstimates("Gaussian", values, h, gmin, gmax, density, counts.size() > 1 ? &bin.Counts : nullptr);
        if (UBound(density) < 256) continue;
        const double dmax = Numerics::Maximum(density), delta = (gmax - gmin) / 256, width = edges.High - edges.Low;
        std::vector<double> points{0.0};
        for (int k = 1; k <= 256; ++k) {
            const double above = gmin + k * delta;
            if (above < plot_.Ymin || above > plot_.Ymax) continue;
            // The density is scaled by its own peak into the middle 90% of the bin. In a bin from
            // 10 to 20 a density of zero lies at 10.5 and the peak at 19.5, so neighbouring curves
            // do not touch.
            points.push_back(plot_.XTransform(edges.Low + 0.05 * width + 0.9 * width * density[At(k)] / dmax));
            points.push_back(plot_.YTransform(gmin + (k - 1) * delta));
        }
        plot_.DrawCurve(points);
    }
}

void Curves::Direct(const Extraction::Pairs& pairs, const PairCounts& counts, Colour colour, bool power)
{
    const DirectFit fit = power ? DirectVariation(pairs.X, pairs.Y, counts) : FitExponential(pairs.X, pairs.Y, counts);
    // Unlike the equation below, this message is written for a colour level too. Nothing is drawn
    // for the group.
    if (!fit.Converged) {
        drawn_.Alpha = QStringLiteral("Failed to converge");
        return;
    }
    TraceCurve(plot_, 5, [&](double x0) { return power ? fit.A * std::pow(x0, fit.B) : fit.A * std::exp(fit.B * x0); });
    if (colour != Colours::Black) return;
    const std::string a = StringRoutines::SigFigs(fit.A, 3), b = StringRoutines::SigFigs(fit.B, 3);
    const std::string label = choice_.XLabel.toStdString();
    // With 2.53 and 1.24 and the label Dose, the texts are "2.53 Dose^(1.24)" for a power and
    // "2.53 e^(1.24 Dose)" for an exponential.
    const std::string text = power ? a + " " + label + "^(" + b + ")" : a + " e^(" + b + " " + label + ")";
    drawn_.Alpha = QString::fromStdString(text);
}

// The points, until stop is heard (looked at every 65,536 points): a stopped drawing is
// thrown away whole.
void DrawPoints(PlotClass& plot, const Extraction::Pairs& pairs, const std::atomic<bool>* stop)
{
    plot.Opacity = 80;
    // The shortest of the three arrays sets the end, so one index is valid in all of them.
    const int n = std::min({UBound(pairs.X), UBound(pairs.Y), UBound(pairs.Rows)});
    for (int i = 1; i <= n; ++i) {
        if ((i & 0xFFFF) == 0 && Stopped(stop)) return;
        // The row has to be set before its point is drawn, since the call below receives only the
        // coordinates.
        plot.CurrentObservation = pairs.Rows[At(i)];
        plot.DrawColourPoint(pairs.X[At(i)], pairs.Y[At(i)]);
    }
    plot.Opacity = 100;
}

} // namespace

// The order matters: the pairs give the limits, the limits are set before the axes, and guide
// lines, points and curves are then placed by the finished axes. Later layers lie over earlier
// ones.
void DrawScatterTab(PlotClass& plot, const DataModel& data, const ScatterChoice& choice, ScatterDrawn& drawn,
                    const std::atomic<bool>* stop)
{
    const Extraction::Pairs pairs = ChosenPairs(data, choice, true);
    const std::vector<double>& xs = pairs.X;
    const std::vector<double>& ys = pairs.Y;
    // With no pairs the plot stays empty and ZeroXVariability stays unset, which tells the window
    // that there was nothing to judge.
    if (UBound(xs) < 1 || Stopped(stop)) return;
    plot.Ymin = Numerics::Minimum(ys);
    plot.Ymax = Numerics::Maximum(ys);
    plot.VerticalAxis(choice.YLabel);
    plot.Xmin = Numerics::Minimum(xs);
    plot.Xmax = Numerics::Maximum(xs);
    // Compared while the limits are still the data's own extremes, before the horizontal axis is
    // drawn.
    const bool flat = plot.Xmax == plot.Xmin;
    drawn.ZeroXVariability = flat;
    plot.HorizontalAxis(choice.XLabel);

    if (BinnedCurve(choice.Curve)) {
        plot.SetColour(Graphs::VeryLight(Colours::Black));
        const int bins = BinCount(choice.XSlider);
        // Only the inner edges get a line: 4 bins over x from 0 to 20 give lines at 5, 10 and 15,
        // and a single bin gives none.
        for (int i = 1; i < bins; ++i) {
            const double px = plot.XTransform(plot.Xmin + i * plot.Xrange() / bins);
            plot.ClipLine(px, plot.Top, px, plot.Bottom);
        }
    }
    DrawPoints(plot, pairs, stop);
    // A single x value leaves nothing to fit or to divide into bins, so the points stand alone.
    if (choice.Curve == FitCurve::None || flat || Stopped(stop)) return;

    Curves curves(plot, choice, drawn, stop);
    int group = 0;
    const int colouring = data.ColourVariable();
    // The group stays 0 without a colouring and with a numeric one. Both then get one black curve
    // over all pairs.
    if (colouring >= 1 && data.IsCategoricalColumn(colouring)) group = data.CategoricalOfColumn(colouring);
    if (group == 0) {
        // A copy, because KeepCountedPairs changes the pairs it is given while the extracted ones
        // stay constant.
        Extraction::Pairs counted = pairs;
        PairCounts counts = KeepCountedPairs(data, counted);
        return curves.Draw(std::move(counted), std::move(counts), Colours::Black);
    }
    // A curve for each of the levels the legend lists (the most frequent), so that a variable
    // of thousands of levels draws what a reader can tell apart, in a moment: their pairs in
    // one pass over the rows, however many levels there are.
    const int levels = data.Groups()[At(group)];
    const int listed = Graphs::ListedLevels(levels);
    std::vector<Extraction::Pairs> byLevel = Extraction::NumericalBiByLevel(data, choice.X, choice.Y, group,
                                                                            choice.XTransform, choice.YTransform, listed);
    // Levels count from 1, so element 0 is passed over. The size is tested as well, in case fewer
    // levels come back than were asked for.
    for (int level = 1; level <= listed && level < static_cast<int>(byLevel.size()) && !Stopped(stop); ++level) {
        Extraction::Pairs& levelPairs = byLevel[At(level)];
        PairCounts counts = KeepCountedPairs(data, levelPairs);
        curves.Draw(std::move(levelPairs), std::move(counts), Numerics::GroupColour(level));
    }
    if (listed < levels) Graphs::DrawNote(plot, CurvesOfListedLevels(choice.Curve, listed, levels));
}

} // namespace ScatterCurves
