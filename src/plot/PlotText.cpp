// Text placed at a pixel point, anchored in one of seven ways. A text's width is measured
// in the font its shape is drawn in (PlotClass::TextFont), so that a text anchored at an
// end ends there whatever size the drawing surface g was left at; heights come from g.
#include "plot/PlotClass.h"

#include <QFontMetricsF>

#include <numbers>

namespace {

TextShape MakeText(const QString& s, double x, double y, double size)
{
    return TextShape{.Text = s, .X = x, .Y = y, .Size = size};
}

} // namespace

QFont PlotClass::TextFont(double size) const { return PlotGraphics::ShapeFont(ShapeTextFont, size); }

double PlotClass::TextWidth(const QString& s, double size) const
{
    return QFontMetricsF(TextFont(size)).horizontalAdvance(s);
}

void PlotClass::AppendText(TextShape shape, bool coloured)
{
    shape.Font = ShapeTextFont;
    if (coloured) {
        shape.HasColour = true;
        shape.FillColour = CurrentColour;
    }
    Vectors.Shapes.emplace_back(std::move(shape));
}

void PlotClass::DrawStringCenter(const QString& s, int x, int y)
{
    AppendText(MakeText(s, x, y + 14.0, LabelSize), false);
}

void PlotClass::DrawStringLeft(const QString& s, double x, double y)
{
    AppendText(MakeText(s, x + TextWidth(s, LabelSize) / 2, y + g.TextHeight() / 2.0 - g.TextAscent() / 4.0, LabelSize), true);
}

void PlotClass::DrawStringRight(const QString& s, double x, double y)
{
    AppendText(MakeText(s, x - TextWidth(s, 0) / 2, y + g.TextHeight() / 2.0 - g.TextAscent() / 4.0, 0), true);
}

void PlotClass::DrawStringLeftBottom(const QString& s, double x, double y)
{
    AppendText(MakeText(s, x + TextWidth(s, LabelSize) / 2, y, LabelSize), true);
}

void PlotClass::DrawStringRightBottom(const QString& s, double x, double y)
{
    AppendText(MakeText(s, x - TextWidth(s, LabelSize) / 2, y, LabelSize), true);
}

void PlotClass::DrawStringLeftTop(const QString& s, double x, double y)
{
    AppendText(MakeText(s, x + TextWidth(s, LabelSize) / 2, y + g.TextHeight() - g.TextAscent() / 4.0, LabelSize), true);
}

void PlotClass::DrawVerticalText(const QString& s, double x, double y)
{
    TextShape text = MakeText(s, x + g.TextHeight() / 2.0 + g.TextAscent() / 4.0, y, LabelSize);
    text.Scale = 1;
    text.Rotation = -std::numbers::pi / 2;
    AppendText(std::move(text), false);
}
