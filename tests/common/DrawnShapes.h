#pragma once
// A picture's shapes as they draw, in drawing order: each disc of a run of discs
// (DiscRunShape) as the oval it draws as, so that a test reads a plot's points one by one
// whether the plot recorded them as ovals or in a run.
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
        else
            drawn.push_back(shape);
    }
    return drawn;
}

} // namespace DrawnShapes
