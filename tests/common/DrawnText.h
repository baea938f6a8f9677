#pragma once
// Where a recorded text shape is painted, measured independently of the plot's own width
// helpers: the font is resolved from the shape's font name and size as the renderer's
// contract states it (the interface family for "System", "SmallSystem" and no name; a
// size of 0 is 12 pixels), and the text's extent comes from QFontMetricsF on the literal
// text, placed by the shape's anchor (the midpoint of its baseline), scale and rotation.
#include "plot/Shapes.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRectF>
#include <QTransform>

#include <cmath>

namespace DrawnText {

inline QFont FontOf(const TextShape& text)
{
    const bool system = text.Font.isEmpty() || text.Font == u"System" || text.Font == u"SmallSystem";
    QFont font(system ? QGuiApplication::font().family() : text.Font);
    font.setPixelSize(static_cast<int>(std::lround(text.Size > 0 ? text.Size : 12.0)));
    return font;
}

// The text's advance along its baseline, in canvas pixels.
inline double Advance(const TextShape& text) { return QFontMetricsF(FontOf(text)).horizontalAdvance(text.Text) * text.Scale; }

// The pixels the text's letters cover (their ink), in canvas coordinates.
inline QRectF Ink(const TextShape& text)
{
    const QFontMetricsF metrics(FontOf(text));
    const double width = metrics.horizontalAdvance(text.Text);
    QTransform placed;
    placed.translate(text.X, text.Y);
    placed.rotateRadians(text.Rotation);
    placed.scale(text.Scale, text.Scale);
    return placed.mapRect(metrics.tightBoundingRect(text.Text).translated(-width / 2, 0));
}

} // namespace DrawnText
