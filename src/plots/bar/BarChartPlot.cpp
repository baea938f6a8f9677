#include "plots/bar/BarChartPlot.h"

#include "data/DataModel.h"
#include "data/TwoWayTable.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "plot/Canvas.h"
#include "plot/Colours.h"
#include "plot/Legends.h"
#include "plot/PlotClass.h"
#include "plots/bar/LevelTallies.h"
#include "plots/bar/GrowingShape.h"

#include <algorithm>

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

private:
    const PlotClass& plot_;
    bool horizontal_;
    double w_;
};

// The column of the plotted variable, for the test whether it has any non-empty cell.
int ColumnHolding(const DataModel& data, const Chosen& chosen)
{
    if (chosen.VID > 0)
        for (int c = 1; c <= UBound(data.Variable); ++c)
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

// The level names and the title along the left edge, before anything is counted. They
// take the colour the plot was left in.
void LevelAxisLeft(PlotClass& plot, const Chosen& chosen)
{
    plot.Left = Graphs::MaximumWidth(plot.g, chosen.G) + plot.g.TextHeight() + 15;
    plot.DrawLine(plot.Left, plot.Bottom, plot.Left, plot.Top);
    plot.DrawVerticalText(chosen.Name, 2, plot.Top + plot.Height() / 2.0);
    const Slots place(plot, chosen.Groups, true);
    for (int i = 1; i <= chosen.Groups; ++i) plot.DrawStringRight(chosen.G[At(i)], plot.Left - 5, place.Centre(i));
}

// The level names and the title under vertical bars, after them.
void LevelAxisBelow(PlotClass& plot, const Chosen& chosen)
{
    plot.DrawLine(plot.Left - 5, plot.Bottom + 5, plot.Right, plot.Bottom + 5);
    plot.DrawStringCenter(chosen.Name, static_cast<int>(plot.Left + plot.Width() / 2.0),
                          plot.Bottom + plot.g.TextHeight() + 8);
    const Slots place(plot, chosen.Groups, false);
    for (int i = 1; i <= chosen.Groups; ++i) plot.DrawStringCenter(chosen.G[At(i)], place.Centre(i), plot.Bottom + 8);
}

// Bars cut by the levels of a categorical colouring; false when no observation has both a
// plotted level and a colour level.
bool ColouredBars(PlotClass& plot, const DataModel& data, const Chosen& chosen, const BarOptions& options,
                  int colourIndex)
{
    TwoWayTable table;
    table.TwoWayTableData(data, chosen.VID, colourIndex, 0);
    if (table.Total == 0) return false;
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
    for (int i = 1; i <= n; ++i) {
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
    return true;
}

// Bars filled black or in the shade of their observations; false when no observation of
// the slice has a level.
bool ShadedBars(PlotClass& plot, const DataModel& data, const Chosen& chosen, const BarOptions& options,
                const Colouring::Choice& colouring)
{
    const LevelTallies t = TallyLevels(data, chosen.VID, chosen.Groups, colouring);
    const int total = Graphs::WholeCount(Numerics::Sum(t.N));
    if (total == 0) return false;
    const double most = Numerics::Maximum(t.N);
    ValueAxis(plot, options.Horizontal, options.Proportions ? most / total : most, AxisTitle(options));
    if (options.Horizontal) plot.Opacity = 90;
    const Slots place(plot, chosen.Groups, options.Horizontal);
    const double scale = place.Scale();
    for (int i = 1; i <= chosen.Groups; ++i) {
        const double n = t.N[At(i)];
        if (!(n > 0)) continue;
        const GrowingShape bar = place.Bar(i);
        const double length = scale * n / most;
        FillShaded(plot, bar, length, scale * (n - t.A[At(i)]) / most, n, t.A[At(i)], t.S[At(i)], colouring.Mode);
        plot.SetColour(Colours::Black);
        DrawRect(plot, bar.Part(0, length));
    }
    return true;
}

} // namespace

StackBoxState DrawBarChart(PlotClass& plot, Canvas& canvas, const DataModel& data, const Chosen& chosen,
                           const BarOptions& options)
{
    plot.Bottom = canvas.height() - 45;
    plot.Frame = false;
    const int column = ColumnHolding(data, chosen);
    if (column < 1 || column > UBound(data.Values) || data.Values[At(column)] == 0) {
        plot.Display();
        return StackBoxState::Keep;
    }
    if (options.Horizontal) LevelAxisLeft(plot, chosen);
    const Colouring::Choice colouring = Colouring::ColouringOf(data);
    const bool categorical = colouring.Mode == Colouring::Mode::Categorical;
    const bool drawn = categorical ? ColouredBars(plot, data, chosen, options, colouring.Index)
                                   : ShadedBars(plot, data, chosen, options, colouring);
    if (drawn && !options.Horizontal) LevelAxisBelow(plot, chosen);
    plot.DisplayOnCanvas(&canvas);
    return categorical ? StackBoxState::Show : StackBoxState::Hide;
}

} // namespace BarPlots
