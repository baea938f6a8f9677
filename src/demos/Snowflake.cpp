#include "demos/Snowflake.h"

#include <cmath>

namespace Snowflake {

namespace {

// Appends the segments of one edge from (x1, y1) to (x2, y2): at depth 0 the edge itself,
// else four edges a level lower with a bump to the left of the direction of travel.
void Edge(VectorPicture& picture, double x1, double y1, double x2, double y2, int depth)
{
    if (depth <= 0) {
        LineShape line;
        line.X = x1;
        line.Y = y1;
        line.X2 = x2;
        line.Y2 = y2;
        picture.Shapes.emplace_back(line);
        return;
    }
    const double dx = x2 - x1, dy = y2 - y1;
    const double root3 = std::sqrt(3.0);
    const double p1x = x1 + dx / 3, p1y = y1 + dy / 3;
    const double p3x = x2 + (x1 - x2) / 3, p3y = y2 + (y1 - y2) / 3;
    const double mx = x1 + dx / 2, my = y1 + dy / 2;
    const double ax = mx + ((y1 - y2) / 2) / root3, ay = my + (dx / 2) / root3;
    Edge(picture, p3x, p3y, x2, y2, depth - 1);
    Edge(picture, ax, ay, p3x, p3y, depth - 1);
    Edge(picture, p1x, p1y, ax, ay, depth - 1);
    Edge(picture, x1, y1, p1x, p1y, depth - 1);
}

} // namespace

VectorPicture Picture(int depth, int width, int height)
{
    VectorPicture picture;
    picture.Width = width;
    picture.Height = height;
    RectShape background;
    background.X = width / 2.0;
    background.Y = height / 2.0;
    background.Width = width;
    background.Height = height;
    background.FillColour = Colour{255, 255, 255};
    picture.Shapes.emplace_back(background);
    Edge(picture, 275, 258, 150, 42, depth);
    Edge(picture, 150, 42, 25, 258, depth);
    Edge(picture, 25, 258, 275, 258, depth);
    return picture;
}

} // namespace Snowflake
