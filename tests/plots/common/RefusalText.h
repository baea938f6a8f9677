#pragma once
// A refusal as a test reads it: the sentence broken into lines that fit the canvas reads whole
// in the picture's texts joined by spaces, and no line runs off the canvas.
#include "common/DrawnText.h"
#include "plot/PlotClass.h"
#include "plots/common/RecordedShapes.h"

#include <QWidget>

#include <string>
#include <vector>

namespace PlotsTest {

inline std::string AllText(const VectorPicture& picture)
{
    std::string all;
    for (const std::string& text : Texts(picture)) all += (all.empty() ? "" : " ") + text;
    return all;
}

// Upright texts only: a rotated one runs along another axis.
inline bool TextsInsideTheCanvas(const PlotClass& plot)
{
    for (const Shape& shape : plot.Vectors.Shapes)
        if (const auto* text = std::get_if<TextShape>(&shape); text && text->Rotation == 0) {
            const double half = plot.TextWidth(text->Text) / 2;
            if (text->X - half < 0 || text->X + half > plot.Vectors.Width) return false;
        }
    return true;
}

// A sentence as the user sees it: the run of texts that spell it (its lines, joined by
// spaces), each line's box (DrawnText::Box) inside the canvas that shows the plot, and that
// canvas inside the window; what is wrong, one line each, empty when nothing is.
inline std::string SentenceOffTheWindow(const PlotClass& plot, const QWidget& canvas, const QWidget& window,
                                        const std::string& sentence)
{
    std::string off;
    const QRect shown(canvas.mapTo(&window, QPoint(0, 0)), canvas.size());
    if (!window.rect().contains(shown)) off += "the canvas runs off its window\n";
    std::vector<const TextShape*> lines;
    std::string spelt;
    for (const Shape& shape : plot.Vectors.Shapes) {
        const auto* text = std::get_if<TextShape>(&shape);
        if (!text || spelt == sentence) continue;
        // The run goes on with this text, or starts again from it (or from nothing).
        const std::string own = text->Text.toStdString();
        const std::string longer = (spelt.empty() ? "" : spelt + " ") + own;
        if (sentence.rfind(longer, 0) != 0) {
            lines.clear();
            spelt.clear();
            if (sentence.rfind(own, 0) != 0) continue;
        }
        lines.push_back(text);
        spelt = (spelt.empty() ? "" : spelt + " ") + own;
    }
    if (spelt != sentence) return off + "\"" + sentence + "\" is not drawn\n";
    const QRectF inside(0, 0, canvas.width(), canvas.height());
    for (const TextShape* line : lines)
        if (line->Rotation != 0 || !inside.contains(DrawnText::Box(*line)))
            off += "\"" + line->Text.toStdString() + "\" runs off the canvas\n";
    return off;
}

} // namespace PlotsTest
