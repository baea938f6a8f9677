#include "plots/effects/EffectsPlot.h"

#include "model/DataModel.h"
#include "model/Extraction.h"
#include "model/GroupSummaries.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/Sorting.h"
#include "plot/AxisNames.h"
#include "plot/Colour.h"
#include "plot/PlotClass.h"
#include "plots/effects/DrawnMeans.h"
#include "plots/effects/MeanMarks.h"
#include "plots/effects/SlotOrder.h"
#include "plots/effects/TwoFactorPlot.h"
#include "plots/univariate/LevelsTogether.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using Arrays::At;

namespace Effects {

namespace {

// The categorical index of the variable colouring the observations when it is a factor,
// else 0 (no colouring, or a numeric one).
int SecondFactor(const DataModel& data)
{
    if (data.ColourVariable() < 1 || !data.IsCategoricalColumn(data.ColourVariable())) return 0;
    return data.CategoricalOfColumn(data.ColourVariable());
}

// True when categorical variable f is a numeric column serving as a factor.
bool NumericFactor(const DataModel& data, int f)
{
    for (int c = 1; c <= UBound(data.Variable()); ++c)
        if (data.CategoricalOfColumn(c) == f) return data.NumericOfColumn(c) > 0;
    return false;
}

// The slots: numeric levels by value, else by mean when asked, else in level order.
std::vector<int> LevelOrder(const DataModel& data, const EffectsChoice& choice, const std::vector<QString>& labels)
{
    const int k = UBound(labels);
    if (NumericFactor(data, choice.Factor)) {
        std::vector<double> values{0.0};
        for (int l = 1; l <= k; ++l) {
            bool ok = false;
            const double v = labels[At(l)].toDouble(&ok);
            values.push_back(ok ? v : std::nan(""));
        }
        return OrderByKey(values);
    }
    if (choice.OrderByMean) {
        std::vector<double> means;
        Numerics::GroupMeans(data, choice.Response, choice.Factor, means);
        return OrderByKey(means);
    }
    std::vector<int> order;
    Numerics::IdentityPermutation(k, order);
    return order;
}

// One dot per present response of a row in the slice with the main factor, each moved one
// step of its jitter walk, in the observation's colour at 40% opacity.
void DrawDots(PlotClass& plot, const DataModel& data, const EffectsChoice& choice, const SlotLayout& layout,
              std::mt19937_64& random)
{
    if (plot.PointSize <= 0) return;
    plot.Opacity = 40;
    const Extraction::CodedColumn dots = Extraction::NumericalGroup(data, choice.Response, choice.Factor, QString());
    for (int j = 1; j <= UBound(dots.Values); ++j)
        layout.Dot(plot, data, dots.Rows[At(j)], dots.Codes[At(j)], dots.Values[At(j)], random);
}

// The slots whose means are drawn, in slot order (DrawnMeans): every slot while each has a
// pixel column; past that, of the slots sharing a column, those of its smallest and largest mean.
std::vector<int> DrawnSlots(const PlotClass& plot, const SlotLayout& layout, const std::vector<double>& means)
{
    return DrawnMeans(
        layout.Levels, plot.Width(), [&](int i) { return layout.Centre(plot, i); },
        [&](int i) { return means[At(layout.Order[At(i)])]; });
}

// The level means joined slot to slot; a level without a mean breaks the line.
void DrawMeanLine(PlotClass& plot, const SlotLayout& layout, const std::vector<double>& means, const std::vector<int>& drawn)
{
    for (std::size_t d = 1; d < drawn.size(); ++d) {
        const int from = drawn[d - 1], to = drawn[d];
        const double a = means[At(layout.Order[At(from)])];
        const double b = means[At(layout.Order[At(to)])];
        if (std::isfinite(a) && std::isfinite(b))
            plot.ClipLine(layout.Centre(plot, from), plot.YTransform(a), layout.Centre(plot, to), plot.YTransform(b));
    }
}

void DrawMeanMarkers(PlotClass& plot, const SlotLayout& layout, const std::vector<double>& means, const std::vector<int>& drawn)
{
    for (const int i : drawn) {
        const double m = means[At(layout.Order[At(i)])];
        if (std::isfinite(m)) MeanMarker(plot, layout.Centre(plot, i), plot.YTransform(m), Colours::Black);
    }
}

// A vertical bar of half-length h on each mean, with 5-pixel ticks at its ends; a bar whose
// half-length is not finite is not drawn.
void DrawBars(PlotClass& plot, const EffectsChoice& choice, const SlotLayout& layout, const std::vector<int>& counts,
              const std::vector<double>& means, const std::vector<double>& sds, const std::vector<int>& drawn)
{
    if (choice.Bars == BarKind::None) return;
    BarLengths bars(choice.Bars, Pool(counts, sds), choice.Alpha, layout.Levels);
    plot.SetColour(Colours::Black);
    for (const int i : drawn) {
        const std::size_t l = At(layout.Order[At(i)]);
        const double h = bars.HalfLength(counts[l], sds[l]);
        if (!std::isfinite(h) || !std::isfinite(means[l])) continue;
        const double x = layout.Centre(plot, i);
        const double low = plot.YTransform(means[l] - h), high = plot.YTransform(means[l] + h);
        plot.DrawLine(x, low, x, high);
        plot.DrawLine(x - 2, low, x + 2, low);
        plot.DrawLine(x - 2, high, x + 2, high);
    }
}

} // namespace

SlotLayout DrawEffectsPlot(PlotClass& plot, const DataModel& data, const EffectsChoice& choice)
{
    const int second = SecondFactor(data);
    const Extraction::Column response = Extraction::Numerical(data, choice.Response, QString());
    const std::vector<double>& x = response.Values;
    const int k = choice.Factor >= 1 && choice.Factor <= UBound(data.Groups()) ? data.Groups()[At(choice.Factor)] : 0;
    if (UBound(x) < 1 || k < 1) return {};
    const double grandMean = GrandMean(data, response);
    // The labels read where the model keeps them, when it keeps exactly the factor's: half a
    // million copied take a tenth of a second.
    std::vector<QString> copied;
    const std::vector<QString>* kept = choice.Factor <= UBound(data.Group()) ? &data.Group()[At(choice.Factor)].Name.Values() : nullptr;
    if (!kept || UBound(*kept) != k) {
        data.Names(choice.Factor, copied);
        kept = &copied;
    }
    const std::vector<QString>& labels = *kept;
    plot.Ymin = Numerics::Minimum(x);
    plot.Ymax = Numerics::Maximum(x);

    // A colouring of more levels than the legend lists says above the plot which it draws apart.
    if (second > 0) Univariate::WriteTogetherNote(plot, data, second);

    SlotLayout layout;
    layout.Levels = k;
    layout.JitterWidth = static_cast<int>(std::lround(std::min(0.3 * plot.Width() / k, 50.0) * choice.Jitter / 50.0));
    plot.VerticalAxis(choice.ResponseName);
    GrandMeanLine(plot, grandMean);
    layout.Order = LevelOrder(data, choice, labels);
    layout.Slot = SlotsOf(layout.Order);
    plot.SetColour(Colours::Black);

    std::vector<int> counts;
    std::vector<double> means, sds;
    Numerics::GroupStats(data, choice.Response, choice.Factor, counts, means, sds);
    // Under each slot its level's name and count, whole where there is room and shortened
    // or left out where not, none running into the next (AxisNames). More slots than pixel
    // columns leave no room to read a label: they would only smear the row, and shaping a
    // hundred thousand texts takes seconds.
    if (k <= plot.Width()) {
        std::vector<AxisNames::Name> names;
        for (int i = 1; i <= k; ++i) {
            const std::size_t l = At(layout.Order[At(i)]);
            layout.Labels.push_back(labels[l] + QStringLiteral(" (") + QString::number(counts[l]) + u')');
            names.push_back({static_cast<int>(l), layout.Labels.back(), layout.Centre(plot, i)});
        }
        const int labelRow = plot.Bottom + 7; // 38 pixels above the canvas's bottom edge
        AxisNames::WriteBelow(plot, names, 0, plot.Vectors.Width, labelRow);
    }

    std::mt19937_64 random(choice.Seed);
    if (second > 0) {
        DrawTwoFactorPlot(plot, data, choice, second, layout, random);
    } else {
        DrawDots(plot, data, choice, layout, random);
        plot.Opacity = 100;
        plot.SetColour(Colours::Black);
        const std::vector<int> drawn = DrawnSlots(plot, layout, means);
        DrawMeanLine(plot, layout, means, drawn);
        DrawMeanMarkers(plot, layout, means, drawn);
        DrawBars(plot, choice, layout, counts, means, sds, drawn);
        // Without bars to cover them, markers of more slots than pixel columns would only
        // cover themselves.
        if (choice.Bars != BarKind::None || k <= plot.Width()) DrawMeanMarkers(plot, layout, means, drawn);
    }
    return layout;
}

} // namespace Effects
