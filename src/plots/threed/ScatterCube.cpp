/*
 * Places the view and draws the axes, the path and the mesh around the scatter's points. Each
 * position passes through Project from cube coordinates to the canvas, so CentreView has to set
 * the view before the other functions draw. Each drawing function sets its own colour first and so
 * does not depend on the order of the calls.
 */
#include "plots/threed/ScatterCube.h"

#include "numerics/Matrix.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plot/ViewThreeD.h"
#include "plots/threed/CubeAxis.h"
#include "plots/threed/Triples.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ThreeD {

namespace {

struct Pixel {
    double X = 0, Y = 0;
};

// ScreenCoords fills a vector indexed from 1, so the buffer has three elements and element 0 is
// ignored.
Pixel Project(const ViewThreeD& view, double x, double y, double z)
{
    std::vector<double> p(3, 0.0);
    view.ScreenCoords(x, y, z, p);
    return {p[1], p[2]};
}

void Line(PlotClass& plot, Pixel from, Pixel to) { plot.DrawLine(from.X, from.Y, to.X, to.Y); }

} // namespace

void CentreView(ViewThreeD& view, int width, int height)
{
    view.CX = width / 2.0;
    view.CY = height / 2.0;
    view.Magnification = 20.0 * std::min(width, height);
}

void DrawCubeAxes(PlotClass& plot, const ViewThreeD& view, const QString& xTitle, const QString& yTitle,
                  const QString& zTitle)
{
    plot.SetColour(Colours::Black);
    const Pixel corner = Project(view, -1, -1, -1);

    Line(plot, corner, Project(view, 1, -1, -1));
    const Pixel x = Project(view, 1, -1, -1);
    plot.DrawStringCenter(xTitle, static_cast<int>(x.X), static_cast<int>(x.Y));

    Line(plot, corner, Project(view, -1, 1, -1));
    // The title stands a tenth beyond the axis end at y = 1 and a tenth below the cube's floor,
    // which keeps it off the line.
    const Pixel y = Project(view, -1, 1.1, -1.1);
    plot.DrawStringRight(yTitle, y.X, y.Y);

    Line(plot, corner, Project(view, -1, -1, 1));
    const Pixel z = Project(view, -1, -1, 1.1);
    plot.DrawStringCenter(zTitle, static_cast<int>(z.X), static_cast<int>(z.Y - plot.g.TextHeight()));
}

void DrawCasePath(PlotClass& plot, const ViewThreeD& view, const Triples& cube)
{
    plot.SetColour(Graphs::Lighten(Colours::Black));
    // The loop ends one case early because each step joins case i to i + 1; with no case or one,
    // nothing is drawn.
    for (int i = 1; i < cube.Count(); ++i) {
        const auto a = static_cast<std::size_t>(i), b = a + 1;
        Line(plot, Project(view, cube.X[a], cube.Y[a], cube.Z[a]), Project(view, cube.X[b], cube.Y[b], cube.Z[b]));
    }
}

void DrawSurfaceMesh(PlotClass& plot, const ViewThreeD& view, const Matrix& grid, const CubeAxis& z)
{
    plot.SetColour(Graphs::Lighten(Colours::Black));
    // Cells count from 0, so the last row and column indexes are also the numbers of steps.
    const int xSteps = grid.Columns, ySteps = grid.Rows;
    // A node's cube point, or nothing when its height lies outside the cube (a value that
    // is not finite never lies inside).
    const auto node = [&](int j, int i, Pixel& at) {
        const double height = z.Coordinate(grid.Cell(i, j));
        if (!(std::fabs(height) <= 1.0)) return false;
        // Node 0 maps to -1 and the last node to 1: with 10 steps, j = 5 gives 2.0 * 5 / 10 - 1 =
        // 0. The factor 2.0 keeps the division out of whole numbers.
        at = Project(view, 2.0 * j / xSteps - 1.0, 2.0 * i / ySteps - 1.0, height);
        return true;
    };
    const auto segment = [&](int j1, int i1, int j2, int i2) {
        Pixel from, to;
        if (node(j1, i1, from) && node(j2, i2, to)) Line(plot, from, to);
    };
    for (int i = 0; i <= ySteps; ++i)
        for (int j = 0; j < xSteps; ++j) segment(j, i, j + 1, i);
    for (int j = 0; j <= xSteps; ++j)
        for (int i = 0; i < ySteps; ++i) segment(j, i, j, i + 1);
}

} // namespace ThreeD
