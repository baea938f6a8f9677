#pragma once
// A picture's shapes as they draw, in drawing order: each disc of a run of discs
// (DiscRunShape) as the oval it draws as and each line of a run of lines (LineRunShape) as
// its line, so that a test reads a plot's points and lines one by one whether the plot
// recorded them one by one or in a run.
#include "plot/Shapes.h"

#include <vector>

namespace DrawnShapes {

inline std::vector<Shape> Of(const VectorPicture& picture)
{
    std::vector<Shape> drawn;
    drawn.reserve(picture.Shapes.size());
    for (const Shape& shape : picture.Shapes) {
        if (const auto* run = std::get_if<DiscRunShape>(&shape))
            for (std::size_t i = 0; i < run->Discs.size(); ++i) drawn.emplace_back(run->Oval(i));
        else if (const auto* lines = std::get_if<LineRunShape>(&shape))
            for (std::size_t i = 0; i < lines->Segments.size(); ++i) drawn.emplace_back(lines->Line(i));
        else
            drawn.push_back(shape);
    }
    return drawn;
}

} // namespace DrawnShapes
