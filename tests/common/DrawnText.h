#pragma once
// Where a recorded text shape is painted, measured independently of the plot's own width
// helpers: the font is resolved from the shape's font name and size as the renderer's
// contract states it (the interface family for "System", "SmallSystem" and no name; a
// size of 0 is 12 pixels), and the text's extent comes from QFontMetricsF on the literal
// text, placed by the shape's anchor (the midpoint of its baseline), scale and rotation.
#include "plot/Shapes.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRectF>
#include <QTransform>

#include <cmath>

namespace DrawnText {

// The family by that name at that many pixels ("System", "SmallSystem" and no name: the
// interface family; a size of 0: 12 pixels).
inline QFont Font(const QString& name = QString(), double pixels = 0)
{
    const bool system = name.isEmpty() || name == u"System" || name == u"SmallSystem";
    QFont font(system ? QGuiApplication::font().family() : name);
    font.setPixelSize(static_cast<int>(std::lround(pixels > 0 ? pixels : 12.0)));
    return font;
}

inline QFont FontOf(const TextShape& text) { return Font(text.Font, text.Size); }

// The advance of the text in the plot's default font (the interface family at 12 pixels).
inline double DefaultAdvance(const QString& text) { return QFontMetricsF(Font()).horizontalAdvance(text); }

// The height of a line in the plot's default font, in whole pixels.
inline int DefaultLineHeight() { return QFontMetrics(Font()).height(); }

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

// The box an unturned text takes: its advance across, centred on its anchor, and its font's
// ascent above and descent below the baseline.
inline QRectF Box(const TextShape& text)
{
    const QFontMetricsF metrics(FontOf(text));
    const double width = metrics.horizontalAdvance(text.Text) * text.Scale;
    return QRectF(text.X - width / 2, text.Y - metrics.ascent() * text.Scale, width,
                  (metrics.ascent() + metrics.descent()) * text.Scale);
}

} // namespace DrawnText
