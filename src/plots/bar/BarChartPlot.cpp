#include "plots/bar/BarChartPlot.h"

#include "model/DataModel.h"
#include "model/TwoWayTable.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "plot/AxisNames.h"
#include "plot/Colours.h"
#include "plot/Legends.h"
#include "plot/PlotClass.h"
#include "plots/bar/LevelTallies.h"
#include "plots/bar/GrowingShape.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

using Arrays::At;

namespace BarPlots {

namespace {

// Slot positions of the levels: the slot width w and the whole-pixel centre of slot i,
// level 1 at the left (vertical bars) or at the bottom (horizontal bars).
class Slots {
public:
    Slots(const PlotClass& plot, int levels, bool horizontal)
        : plot_(plot), horizontal_(horizontal),
          w_(levels > 0 ? (horizontal ? plot.Height() : plot.Width()) / static_cast<double>(levels) : 0.0)
    {
    }
    double Width() const { return w_; }
    int Centre(int i) const
    {
        return horizontal_ ? static_cast<int>(plot_.Bottom - i * w_ + w_ / 2)
                           : static_cast<int>(plot_.Left + i * w_ - w_ / 2);
    }
    // The bar of slot i, 0.8 w thick and centred on the slot.
    GrowingShape Bar(int i) const
    {
        if (horizontal_) return {static_cast<double>(plot_.Left), Centre(i) - 0.4 * w_, 0.8 * w_, false};
        return {Centre(i) - 0.4 * w_, static_cast<double>(plot_.Bottom), 0.8 * w_, true};
    }
    // Sub-bar j of K side by side in slot i: t pixels thick, sub-bar 1 at the lower edge of
    // the slot's band (horizontal) or at its left edge (vertical).
    GrowingShape SubBar(int i, int j, int t) const
    {
        if (horizontal_) {
            const int e = static_cast<int>(plot_.Bottom - i * w_ + w_ / 2 + 0.4 * w_);
            const int c = static_cast<int>(e - t * j + t / 2.0);
            return {static_cast<double>(plot_.Left), c - t / 2.0, static_cast<double>(t), false};
        }
        const int e = static_cast<int>(plot_.Left + i * w_ - w_ / 2 - 0.4 * w_);
        const int c = static_cast<int>(e + t * j - t / 2.0);
        return {c - t / 2.0, static_cast<double>(plot_.Bottom), static_cast<double>(t), true};
    }
    // The length of the whole value scale.
    double Scale() const { return horizontal_ ? plot_.Width() : plot_.Height(); }
    // More levels than pixels along the axis: several share a pixel.
    bool Crowded() const { return w_ < 1; }

    // The levels 1 .. n whose bars are drawn: all of them; on a crowded axis the one with
    // the largest key among those sharing a pixel (the first of equal ones), in level
    // order, so that a chart of many levels draws a bar per pixel, not per level.
    std::vector<int> Drawn(int n, const std::function<double(int)>& key) const
    {
        std::vector<int> drawn;
        drawn.reserve(static_cast<std::size_t>(std::max(Crowded() ? std::min(n, static_cast<int>(Scale()) + 2) : n, 0)));
        for (int i = 1; i <= n; ++i) {
            if (Crowded() && !drawn.empty() && Centre(drawn.back()) == Centre(i)) {
                if (key(i) > key(drawn.back())) drawn.back() = i;
                continue;
            }
            drawn.push_back(i);
        }
        return drawn;
    }

private:
    const PlotClass& plot_;
    bool horizontal_;
    double w_;
};

// The column of the plotted variable, for the test whether it has any non-empty cell.
int ColumnHolding(const DataModel& data, const Chosen& chosen)
{
    if (chosen.VID > 0)
        for (int c = 1; c <= UBound(data.Variable()); ++c)
            if (data.CategoricalOfColumn(c) == chosen.VID) return c;
    return chosen.Column;
}

void ValueAxis(PlotClass& plot, bool horizontal, double top, const QString& title)
{
    if (horizontal) {
        plot.Xmin = 0;
        plot.Xmax = top;
        plot.HorizontalAxis(title);
    } else {
        plot.Ymin = 0;
        plot.Ymax = top;
        plot.VerticalAxis(title);
    }
}

QString AxisTitle(const BarOptions& options)
{
    return options.Proportions ? QStringLiteral("Proportion") : QStringLiteral("Count");
}

// The names of the levels, each at its slot's centre, for the axis rule.
std::vector<AxisNames::Name> LevelNames(const Chosen& chosen, const Slots& place, const std::vector<int>& levels)
{
    std::vector<AxisNames::Name> names;
    names.reserve(levels.size());
    for (const int i : levels) names.push_back({i, chosen.G[At(i)], static_cast<double>(place.Centre(i))});
    return names;
}

// The level names and the title along the left edge, before anything is counted: the names
// take at most a third of the canvas's width, shortened beyond it, and those that keep
// clear of each other are written (AxisNames::WriteLeft). They take the colour the plot was
// left in.
void LevelAxisLeft(PlotClass& plot, const Chosen& chosen)
{
    const double room = AxisNames::LeftRoom(plot, chosen.G, UBound(chosen.G));
    plot.Left = static_cast<int>(room) + plot.g.TextHeight() + 15;
    plot.DrawLine(plot.Left, plot.Bottom, plot.Left, plot.Top);
    plot.DrawVerticalText(chosen.Name, 2, plot.Top + plot.Height() / 2.0);
    const Slots place(plot, chosen.Groups, true);
    const std::vector<int> drawn = place.Drawn(chosen.Groups, [](int) { return 0.0; });
    AxisNames::WriteLeft(plot, LevelNames(chosen, place, drawn), room, plot.Left - 5);
}

// The level names and the title under vertical bars, after them; on a crowded axis the
// names of the levels whose bars were drawn. The names keep clear of each other and within
// the axis line (AxisNames::WriteBelow).
void LevelAxisBelow(PlotClass& plot, const Chosen& chosen, const std::vector<int>& drawn)
{
    plot.DrawLine(plot.Left - 5, plot.Bottom + 5, plot.Right, plot.Bottom + 5);
    AxisNames::WriteTitleBelow(plot, chosen.Name, static_cast<int>(plot.Left + plot.Width() / 2.0),
                               plot.Bottom + plot.g.TextHeight() + 8);
    const Slots place(plot, chosen.Groups, false);
    const std::vector<int> levels = place.Crowded() ? drawn : place.Drawn(chosen.Groups, [](int) { return 0.0; });
    AxisNames::WriteBelow(plot, LevelNames(chosen, place, levels), plot.Left - 5, plot.Right, plot.Bottom + 8);
}

// Bars cut by the levels of a categorical colouring; the levels drawn, or nothing when no
// observation has both a plotted level and a colour level.
std::optional<std::vector<int>> ColouredBars(PlotClass& plot, const DataModel& data, const Chosen& chosen, const BarOptions& options,
                  int colourIndex)
{
    TwoWayTable table;
    table.Weight = RowWeight::Counted;
    table.TwoWayTableDataByGroup(data, chosen.VID, colourIndex, 0, 0, 0); // counts alone
    if (table.Total == 0) return std::nullopt;
    const Matrix& sums = *table.Sums;
    const int n = std::min(chosen.Groups, sums.Rows);
    const int k = sums.Columns;
    double most = 0; // M
    double share = options.Stack ? 1.0 : 0.0; // P
    for (int i = 1; i <= n; ++i) {
        const double total = table.RowTotal[At(i)];
        if (options.Stack) {
            most = std::max(most, total);
            continue;
        }
        for (int j = 1; j <= k; ++j) {
            most = std::max(most, sums.Cell(i, j));
            if (total > 0) share = std::max(share, sums.Cell(i, j) / total);
        }
    }
    ValueAxis(plot, options.Horizontal, options.Proportions ? share : most, AxisTitle(options));
    const Slots place(plot, chosen.Groups, options.Horizontal);
    const double scale = place.Scale();
    const std::vector<int> drawn = place.Drawn(n, [&](int i) { return table.RowTotal[At(i)]; });
    for (const int i : drawn) {
        const double total = table.RowTotal[At(i)];
        // A level none of whose observations has a colour level draws no segments: its
        // shares would be 0/0.
        auto length = [&](int j) {
            const double count = sums.Cell(i, j);
            if (!options.Proportions) return scale * count / most;
            return options.Stack ? scale * count / total : scale * (count / total) / share;
        };
        if (options.Stack) {
            const GrowingShape bar = place.Bar(i);
            double along = 0;
            for (int j = 1; j <= k && total > 0; ++j) {
                const double l = length(j);
                plot.SetColour(Numerics::GroupColour(j));
                FillRect(plot, bar.Part(along, l));
                along += l;
            }
            plot.SetColour(Colours::Black);
            DrawRect(plot, bar.Part(0, options.Proportions ? scale : scale * total / most));
            continue;
        }
        if (!(total > 0)) continue;
        const int t = static_cast<int>(0.8 * place.Width() / k);
        for (int j = 1; j <= k; ++j) {
            const Rect r = place.SubBar(i, j, t).Part(0, length(j));
            plot.SetColour(Numerics::GroupColour(j));
            FillRect(plot, r);
            plot.SetColour(Colours::Black);
            DrawRect(plot, r);
        }
    }
    return drawn;
}

// Bars filled black or in the shade of their observations; the levels drawn, or nothing
// when no observation of the slice has a level.
std::optional<std::vector<int>> ShadedBars(PlotClass& plot, const DataModel& data, const Chosen& chosen, const BarOptions& options,
                const Colouring::Choice& colouring)
{
    const LevelTallies t = TallyLevels(data, chosen.VID, chosen.Groups, colouring);
    const int total = Graphs::WholeCount(Numerics::Sum(t.N));
    if (total == 0) return std::nullopt;
    const double most = Numerics::Maximum(t.N);
    ValueAxis(plot, options.Horizontal, options.Proportions ? most / total : most, AxisTitle(options));
    if (options.Horizontal) plot.Opacity = 90;
    const Slots place(plot, chosen.Groups, options.Horizontal);
    const double scale = place.Scale();
    const std::vector<int> drawn = place.Drawn(chosen.Groups, [&](int i) { return t.N[At(i)]; });
    for (const int i : drawn) {
        const double n = t.N[At(i)];
        if (!(n > 0)) continue;
        const GrowingShape bar = place.Bar(i);
        const double length = scale * n / most;
        FillShaded(plot, bar, length, scale * (n - t.A[At(i)]) / most, n, t.A[At(i)], t.S[At(i)], colouring.Mode);
        plot.SetColour(Colours::Black);
        DrawRect(plot, bar.Part(0, length));
    }
    return drawn;
}

} // namespace

StackBoxState DrawBarChart(PlotClass& plot, const DataModel& data, const Chosen& chosen, const BarOptions& options)
{
    plot.Frame = false;
    const int column = ColumnHolding(data, chosen);
    if (column < 1 || column > UBound(data.Values()) || data.Values()[At(column)] == 0) return StackBoxState::Keep;
    if (options.Horizontal) LevelAxisLeft(plot, chosen);
    const Colouring::Choice colouring = Colouring::ColouringOf(data);
    const bool categorical = colouring.Mode == Colouring::Mode::Categorical;
    const std::optional<std::vector<int>> drawn = categorical ? ColouredBars(plot, data, chosen, options, colouring.Index)
                                                              : ShadedBars(plot, data, chosen, options, colouring);
    if (drawn && !options.Horizontal) LevelAxisBelow(plot, chosen, *drawn);
    return categorical ? StackBoxState::Show : StackBoxState::Hide;
}

} // namespace BarPlots
