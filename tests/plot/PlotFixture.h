#pragma once
// A plot on a 400 x 300 canvas, and small readers of its recorded shapes.
#include "common/DrawnShapes.h"
#include "plot/Canvas.h"
#include "numerics/Arrays.h"
#include "plot/PlotClass.h"

#include <gtest/gtest.h>

#include <memory>

class PlotTest : public ::testing::Test {
protected:
    PlotTest()
    {
        canvas.resize(400, 300);
        plot = std::make_unique<PlotClass>(&canvas);
    }

    // Shape i of the picture as drawn (0 is the white background; DrawnShapes).
    template <class T>
    T ShapeAt(int i) const
    {
        return std::get<T>(DrawnShapes::Of(plot->Vectors).at(static_cast<std::size_t>(i)));
    }
    template <class T>
    T LastShape() const
    {
        return ShapeAt<T>(Shapes() - 1);
    }
    int Shapes() const { return static_cast<int>(DrawnShapes::Of(plot->Vectors).size()); }

    Canvas canvas;
    std::unique_ptr<PlotClass> plot;
};

inline bool SameLine(const LineShape& line, double x1, double y1, double x2, double y2)
{
    return line.X == x1 && line.Y == y1 && line.X2 == x2 && line.Y2 == y2;
}
