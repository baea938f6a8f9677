// Text placed at a pixel point, anchored in one of seven ways. A text's width is measured
// in the font its shape is drawn in (PlotClass::TextFont), so that a text anchored at an
// end ends there whatever size the drawing surface g was left at; heights come from g.
//
// A text is drawn and measured at most as long as a list shows it (CellText: its beginning
// and an ellipsis), so a level of millions of characters costs no more than a screenful.
#include "plot/PlotClass.h"

#include "model/CellText.h"
#include "plot/AxisNames.h"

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
    return QFontMetricsF(TextFont(size)).horizontalAdvance(CellText::Shown(s));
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

void PlotClass::DrawStringCenter(const QString& text, int x, int y)
{
    const QString s = CellText::Shown(text);
    AppendText(MakeText(s, x, y + 14.0, LabelSize), false);
}

void PlotClass::DrawStringLeft(const QString& text, double x, double y)
{
    const QString s = CellText::Shown(text);
    AppendText(MakeText(s, x + TextWidth(s, LabelSize) / 2, y + g.TextHeight() / 2.0 - g.TextAscent() / 4.0, LabelSize), true);
}

void PlotClass::DrawStringRight(const QString& text, double x, double y)
{
    const QString s = CellText::Shown(text);
    AppendText(MakeText(s, x - TextWidth(s, 0) / 2, y + g.TextHeight() / 2.0 - g.TextAscent() / 4.0, 0), true);
}

void PlotClass::DrawStringLeftBottom(const QString& text, double x, double y)
{
    const QString s = CellText::Shown(text);
    AppendText(MakeText(s, x + TextWidth(s, LabelSize) / 2, y, LabelSize), true);
}

void PlotClass::DrawStringRightBottom(const QString& text, double x, double y)
{
    const QString s = CellText::Shown(text);
    AppendText(MakeText(s, x - TextWidth(s, LabelSize) / 2, y, LabelSize), true);
}

void PlotClass::DrawStringLeftTop(const QString& text, double x, double y)
{
    const QString s = CellText::Shown(text);
    AppendText(MakeText(s, x + TextWidth(s, LabelSize) / 2, y + g.TextHeight() - g.TextAscent() / 4.0, LabelSize), true);
}

void PlotClass::DrawVerticalText(const QString& text, double x, double y)
{
    // A turned text is a title centred on y: one longer than the canvas is tall reads as its
    // beginning and an ellipsis rather than running off both ends.
    const QString s = AxisNames::Centred(CellText::Shown(text), y, Vectors.Height, TextFont(LabelSize));
    TextShape shape = MakeText(s, x + g.TextHeight() / 2.0 + g.TextAscent() / 4.0, y, LabelSize);
    shape.Scale = 1;
    shape.Rotation = -std::numbers::pi / 2;
    AppendText(std::move(shape), false);
}
