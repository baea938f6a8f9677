#include "plot/Refusal.h"

#include "plot/Colours.h"
#include "plot/PlotClass.h"

#include <algorithm>

namespace Graphs {

namespace {

// The clear margin about the text, and a line's height, pixels.
constexpr double kMargin = 8;
constexpr double kLine = 16;

// The text broken into lines of at most `room` pixels, and the widest line's width.
struct Broken {
    QStringList Lines;
    double Widest = 0;
};

Broken Break(const PlotClass& plot, const QString& text, double room)
{
    Broken broken{RefusalLines(text, room, [&](const QString& s) { return plot.TextWidth(s); })};
    for (const QString& line : broken.Lines) broken.Widest = std::max(broken.Widest, plot.TextWidth(line));
    return broken;
}

// A white, opaque band behind text that is about to be drawn over a drawing.
void ClearBand(PlotClass& plot, double left, double top, double width, double height)
{
    plot.SetColour(Colours::White);
    plot.FillRect(left, top, width, height);
}

} // namespace

void DrawRefusal(PlotClass& plot, const QString& sentence)
{
    const double canvas = plot.Vectors.Width > 0 ? plot.Vectors.Width : plot.Right + plot.Left;
    const double room = std::max(canvas - 2 * kMargin, 4 * kMargin);
    const auto [lines, widest] = Break(plot, sentence, room);
    // Centred on the frame, moved in where a line would run off the canvas.
    const double half = std::min(widest, room) / 2;
    const double centre = std::clamp(static_cast<double>(plot.CenterH()), kMargin + half, std::max(kMargin + half, canvas - kMargin - half));
    const double height = kLine * static_cast<double>(lines.size());
    const double top = plot.CenterV() - height / 2;
    const int opacity = plot.Opacity;
    plot.Opacity = 100;
    // Over a drawing (more than the picture's background), the sentence stands on a clear band.
    if (plot.Vectors.Shapes.size() > 1) ClearBand(plot, centre - half - kMargin, top - kMargin / 2, 2 * (half + kMargin), height + kMargin);
    plot.SetColour(Colours::Black);
    for (int i = 0; i < lines.size(); ++i)
        plot.DrawStringCenter(lines[i], static_cast<int>(centre), static_cast<int>(top + kLine * i - 2));
    plot.Opacity = opacity;
}

void DrawNote(PlotClass& plot, const QString& line)
{
    // Broken between words where the frame is narrower than the line.
    const double room = std::max(static_cast<double>(plot.Right - plot.Left) - kMargin, 4 * kMargin);
    const auto [lines, widest] = Break(plot, line, room);
    const int opacity = plot.Opacity;
    plot.Opacity = 100;
    const double left = plot.Left + kMargin / 2;
    const double top = plot.Top + 1;
    ClearBand(plot, left - kMargin / 4, top, widest + kMargin / 2, kLine * static_cast<double>(lines.size()));
    plot.SetColour(Colours::Black);
    for (int i = 0; i < lines.size(); ++i) plot.DrawStringLeftTop(lines[i], left, top + kLine * i);
    plot.Opacity = opacity;
}

} // namespace Graphs
