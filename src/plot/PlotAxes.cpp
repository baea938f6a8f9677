// The left and bottom axes: axis line, tick marks, tick labels, title, optional grid lines
// and the closed frame. The axes stand 5 pixels outside the data area.
#include "plot/PlotClass.h"

#include "plot/Axes.h"
#include "plot/AxisNames.h"
#include "plot/GraphicsStrings.h"
#include "plot/Legends.h"
#include "plot/WholePixels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Ticks {
    std::vector<double> Values;
    std::vector<std::string> Labels;
    int Count() const { return static_cast<int>(Values.size()); }
    QString Label(int i) const { return QString::fromStdString(Labels[i]); }
};

// The ticks of the vertical axis: as many as fit one text line apart.
Ticks VerticalTicks(const PlotClass& plot)
{
    Ticks ticks;
    const int lineHeight = plot.g.TextHeight();
    const int most = lineHeight > 0 ? static_cast<int>(std::floor(static_cast<double>(plot.Height()) / lineHeight)) : 1;
    Numerics::Axes(plot.Ymin, plot.Ymax, ticks.Values, ticks.Labels, most);
    return ticks;
}

// Room for the widest label, the gap to the axis and the rotated title.
int MeasuredLeft(const PlotClass& plot, const Ticks& ticks)
{
    std::vector<QString> labels{QString()};
    for (int i = 0; i < ticks.Count(); ++i) labels.push_back(ticks.Label(i));
    return Graphs::MaximumWidth(plot.g, labels) + 15 + plot.g.TextHeight();
}

// The column a label of the horizontal axis is centred on: its tick's, x, moved in where the
// label would run past an edge of the canvas (the frame stands only 10 pixels from the
// right edge, less than half of a label of five digits), so that no label is cut; a label
// wider than the canvas stays on its tick.
template <class Column>
Column LabelCentre(const PlotClass& plot, Column x, double half)
{
    const auto lowest = static_cast<Column>(std::ceil(half));
    const auto highest = static_cast<Column>(std::floor(plot.Vectors.Width - half));
    return lowest <= highest ? std::clamp(x, lowest, highest) : x;
}

// Whether two neighbouring labels of the horizontal axis, as they are placed, run into each
// other.
bool Overlapping(const PlotClass& plot, const Ticks& ticks)
{
    for (int i = 1; i < ticks.Count(); ++i) {
        const double before = plot.TextWidth(ticks.Label(i - 1)) / 2, after = plot.TextWidth(ticks.Label(i)) / 2;
        const double apart = LabelCentre(plot, plot.XTransform(ticks.Values[i]), after) -
                             LabelCentre(plot, plot.XTransform(ticks.Values[i - 1]), before);
        if (apart < before + after) return true;
    }
    return false;
}

} // namespace

int PlotClass::AutoLeft() const { return MeasuredLeft(*this, VerticalTicks(*this)); }

void PlotClass::VerticalAxis(const QString& title)
{
    YCheck();
    const Ticks ticks = VerticalTicks(*this);
    Left = ForceLeft > 0 ? ForceLeft : MeasuredLeft(*this, ticks);
    for (int i = 0; i < ticks.Count(); ++i) {
        int y = 0;
        if (!WholePixels::Truncated(Bottom - Yscale() * (ticks.Values[i] - Ymin), y)) continue;
        const QString label = ticks.Label(i);
        SetColour(Colours::Black);
        DrawLine(Left - 10, y, Left - 5, y);
        DrawStringRight(label, Left - 12, y);
        Text += GraphicsStrings::RightTextString(label, Left - 12, y);
        if (Grid) {
            SetColour(Colours::GridGrey);
            DrawLine(Left - 5, y, Frame ? Right + 5 : Right, y);
        }
    }
    SetColour(Colours::Black);
    DrawLine(Left - 5, Frame ? Top - 5 : Top, Left - 5, Bottom + 5);
    if (Frame) DrawLine(Right + 5, Top - 5, Right + 5, Bottom + 5);
    DrawVerticalText(title, 2, Top + Height() / 2.0);
}

void PlotClass::HorizontalAxis(const QString& title)
{
    XCheck();
    Ticks ticks;
    Numerics::Axes(Xmin, Xmax, ticks.Values, ticks.Labels, 100);
    // Crowding: when the last label is wider than the last interval, about half as many
    // ticks are chosen, once. It needs two ticks to measure an interval.
    const int last = ticks.Count() - 1;
    if (last >= 1 && Xscale() * (ticks.Values[last] - ticks.Values[last - 1]) < g.StringWidth(ticks.Label(last)))
        Numerics::Axes(Xmin, Xmax, ticks.Values, ticks.Labels, (last + 1) / 2);
    // Labels that still run into each other (long labels, as of values near 10^15, whose
    // width the last interval alone does not show) get about half as many ticks again, until
    // none do or one is asked for; a label still running into the one written before it is
    // then left out.
    for (int most = (ticks.Count() + 1) / 2; most >= 1 && Overlapping(*this, ticks); most /= 2)
        Numerics::Axes(Xmin, Xmax, ticks.Values, ticks.Labels, most);
    double clear = -HUGE_VAL; // where the last label written ends
    for (int i = 0; i < ticks.Count(); ++i) {
        int x = 0;
        if (!WholePixels::Nearest(Left + Xscale() * (ticks.Values[i] - Xmin), x)) continue;
        SetColour(Colours::Black);
        DrawLine(x, Bottom + 5, x, Bottom + 10);
        const double half = TextWidth(ticks.Label(i)) / 2;
        const int centre = LabelCentre(*this, x, half);
        if (centre - half >= clear) {
            DrawStringCenter(ticks.Label(i), centre, Bottom + 8);
            clear = centre + half;
        }
        if (Grid) {
            SetColour(Colours::GridGrey);
            DrawLine(x, Bottom + 5, x, Frame ? Top - 5 : Top);
        }
    }
    SetColour(Colours::Black);
    DrawLine(Left - 5, Bottom + 5, Frame ? Right + 5 : Right, Bottom + 5);
    if (Frame) DrawLine(Left - 5, Top - 5, Right + 5, Top - 5);
    AxisNames::WriteTitleBelow(*this, title, static_cast<int>(Left + Width() / 2.0), Bottom + 8 + g.TextHeight());
}
