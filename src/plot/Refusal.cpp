#include "plot/Refusal.h"

#include "plot/Colours.h"
#include "plot/PlotClass.h"

#include <algorithm>

namespace Graphs {

namespace {

// The clear margin about the text, and a line's height, pixels.
constexpr double kMargin = 8;
constexpr double kLine = 16;

} // namespace

void DrawRefusal(PlotClass& plot, const QString& sentence)
{
    const double canvas = plot.Vectors.Width > 0 ? plot.Vectors.Width : plot.Right + plot.Left;
    const double room = std::max(canvas - 2 * kMargin, 4 * kMargin);
    const QStringList lines = RefusalLines(sentence, room, [&](const QString& s) { return plot.TextWidth(s); });
    double widest = 0;
    for (const QString& line : lines) widest = std::max(widest, plot.TextWidth(line));
    // Centred on the frame, moved in where a line would run off the canvas.
    const double half = std::min(widest, room) / 2;
    const double centre = std::clamp(static_cast<double>(plot.CenterH()), kMargin + half, std::max(kMargin + half, canvas - kMargin - half));
    const double height = kLine * static_cast<double>(lines.size());
    const double top = plot.CenterV() - height / 2;
    const int opacity = plot.Opacity;
    plot.Opacity = 100;
    // Over a drawing (more than the picture's background), the sentence stands on a clear band.
    if (plot.Vectors.Shapes.size() > 1) {
        plot.SetColour(Colours::White);
        plot.FillRect(centre - half - kMargin, top - kMargin / 2, 2 * (half + kMargin), height + kMargin);
    }
    plot.SetColour(Colours::Black);
    for (int i = 0; i < lines.size(); ++i)
        plot.DrawStringCenter(lines[i], static_cast<int>(centre), static_cast<int>(top + kLine * i - 2));
    plot.Opacity = opacity;
}

} // namespace Graphs
