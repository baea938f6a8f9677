#pragma once
// The drawing of the Scatter tab around its points: the view centred on the canvas, the
// cube's three axis lines from the corner (-1, -1, -1) with their titles, the grey path that
// joins the cases in row order, and the wire mesh of a fitted surface. Every position is a
// cube coordinate projected through the window's view.
#include <QString>

class Matrix;
class PlotClass;
class ViewThreeD;

namespace ThreeD {

class CubeAxis;
struct Triples;

// Centre (width / 2, height / 2) and magnification 20 min(width, height): the cube fills
// about half of the canvas's shorter side.
void CentreView(ViewThreeD& view, int width, int height);

// The three axis lines and their titles, in black.
void DrawCubeAxes(PlotClass& plot, const ViewThreeD& view, const QString& xTitle, const QString& yTitle,
                  const QString& zTitle);

// Lines from each case to the next, in cube coordinates, in the grey of Lighten(black).
void DrawCasePath(PlotClass& plot, const ViewThreeD& view, const Triples& cube);

// The grid of fitted values (Cell(i, j) at X node j and Y node i, both at k / 5 - 1 for
// k = 0..10) as a grey mesh of lines of constant Y, then of constant X. A segment is drawn
// only when both of its ends lie within the cube's height (|z| <= 1 in cube coordinates).
void DrawSurfaceMesh(PlotClass& plot, const ViewThreeD& view, const Matrix& grid, const CubeAxis& z);

} // namespace ThreeD
