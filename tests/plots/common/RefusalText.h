#pragma once
// A refusal as a test reads it: the sentence broken into lines that fit the canvas reads whole
// in the picture's texts joined by spaces, and no line runs off the canvas.
#include "plot/PlotClass.h"
#include "plots/common/RecordedShapes.h"

#include <string>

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

} // namespace PlotsTest
