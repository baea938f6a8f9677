// Rectangles, ovals, circles, polygons and hexagons in pixels. Four of them note the shape
// in the hit list when an observation is current.
#include "plot/PlotClass.h"

#include "numerics/Arrays.h"
#include "plot/WholePixels.h"

#include <cmath>

namespace {

// Takes the top-left corner and the extents, while RectShape is placed by its centre: x = 10 with
// w = 20 gives X = 20.
RectShape MakeRect(double x, double y, double w, double h, const ShapePaint& paint)
{
    RectShape rect;
    static_cast<ShapePaint&>(rect) = paint;
    rect.X = x + w / 2;
    rect.Y = y + h / 2;
    rect.Width = w;
    rect.Height = h;
    return rect;
}

OvalShape MakeOval(double x, double y, double rx, double ry, double offset, const ShapePaint& paint)
{
    OvalShape oval;
    static_cast<ShapePaint&>(oval) = paint;
    oval.X = x + offset;
    oval.Y = y + offset;
    oval.Width = 2 * rx;
    oval.Height = 2 * ry;
    oval.Segments = 0;
    return oval;
}

// The segments joining consecutive vertices of a point array (x1, y1, x2, y2, ... from
// index 1), with the coordinates passed through `place`.
template <class Place>
FigureShape::Segment Segment(const std::vector<double>& p, int from, int to, Place place)
{
    // Both from and to are the index of an x; its y is the next element, so to + 1 must still lie
    // inside the array.
    return FigureShape::Segment{place(p[from]), place(p[from + 1]), place(p[to]), place(p[to + 1])};
}

} // namespace

// The fill in the current colour at the plot's opacity, with a black opaque outline or
// none.
ShapePaint PlotClass::FillPaint(bool blackBorder) const
{
    ShapePaint paint;
    paint.FillColour = CurrentColour;
    paint.FillOpacity = Opacity;
    if (blackBorder) {
        paint.BorderColour = Colours::Black;
        paint.BorderOpacity = 100;
    }
    return paint;
}

// Outline only, opaque whatever the plot's Opacity, and not entered in the hit list.
void PlotClass::DrawRect(double x, double y, double w, double h)
{
    ShapePaint paint;
    paint.FillOpacity = 0;
    paint.BorderColour = CurrentColour;
    paint.BorderOpacity = 100;
    Vectors.Shapes.emplace_back(MakeRect(x, y, w, h, paint));
}

void PlotClass::FillRect(double x, double y, double w, double h)
{
    ShapePaint paint = FillPaint(false);
    // The outline shares the fill's colour and opacity. The hit list gets the rectangle's centre,
    // so a click is measured from there and not from the edges.
    paint.BorderColour = CurrentColour;
    paint.BorderOpacity = Opacity;
    Vectors.Shapes.emplace_back(MakeRect(x, y, w, h, paint));
    NoteObservation(x + w / 2, y + h / 2);
}

// Fill alone: no outline is set and, unlike FillRect, nothing is noted for a click.
void PlotClass::FillRectBorder(double x, double y, double w, double h)
{
    Vectors.Shapes.emplace_back(MakeRect(x, y, w, h, FillPaint(false)));
}

void PlotClass::DrawRectBorder(double x, double y, double w, double h)
{
    Vectors.Shapes.emplace_back(MakeRect(x, y, w, h, FillPaint(true)));
    NoteObservation(x + w / 2, y + h / 2);
}

void PlotClass::Circle(double x, double y, double r)
{
    ShapePaint paint;
    paint.FillOpacity = 0;
    paint.BorderColour = CurrentColour;
    paint.BorderOpacity = 90;
    paint.BorderWidth = 1;
    OvalShape oval = MakeOval(x, y, r, r, 0.85, paint);
    oval.Segments = -1;
    Vectors.Shapes.emplace_back(oval);
}

// The fill follows the plot's Opacity but the outline in the same colour is always opaque, so the
// edge stays visible when the fill is faint.
void PlotClass::DrawOval(double x, double y, double rx, double ry)
{
    ShapePaint paint = FillPaint(false);
    paint.BorderColour = CurrentColour;
    paint.BorderOpacity = 100;
    Vectors.Shapes.emplace_back(MakeOval(x, y, rx, ry, 0.85, paint));
}

void PlotClass::FillOval(double x, double y, double rx, double ry)
{
    Vectors.Shapes.emplace_back(MakeOval(x, y, rx, ry, 1, FillPaint(false)));
    NoteObservation(x, y);
}

void PlotClass::DrawOvalBorder(double x, double y, double rx, double ry)
{
    Vectors.Shapes.emplace_back(MakeOval(x, y, rx, ry, 0.85, FillPaint(true)));
    NoteObservation(x, y);
}

// Notes nothing, even when an observation is current; FillOval is the variant that does.
void PlotClass::FillCircle(double x, double y, double r)
{
    Vectors.Shapes.emplace_back(MakeOval(x, y, r, r, 1, FillPaint(false)));
}

// Joins consecutive vertices without rounding and adds no segment back to the first. With three
// vertices last is 6, so i takes 1 and 3 and two segments result.
void PlotClass::FillPolygon(const std::vector<double>& points)
{
    FigureShape figure;
    static_cast<ShapePaint&>(figure) = FillPaint(false);
    const int last = UBound(points);
    // Stopping at last - 3 keeps the second vertex's y, at i + 3, within the array.
    for (int i = 1; i <= last - 3; i += 2)
        figure.Segments.push_back(Segment(points, i, i + 2, [](double v) { return v; }));
    Vectors.Shapes.emplace_back(std::move(figure));
}

void PlotClass::DrawPolygonBorder(const std::vector<double>& points)
{
    const int last = UBound(points);
    if (last < 2) return; // no vertex
    // Vertices are brought to whole pixels; a figure with a vertex that has none is skipped.
    for (int i = 1; i <= last; ++i)
        if (!WholePixels::Representable(points[i])) return;
    auto whole = [](double v) { return static_cast<double>(std::lround(v)); };
    FigureShape figure;
    static_cast<ShapePaint&>(figure) = FillPaint(true);
    for (int i = 1; i <= last - 3; i += 2) figure.Segments.push_back(Segment(points, i, i + 2, whole));
    // The closing side runs from the last vertex, whose x is at last - 1, to the first at index 1.
    // This relies on complete x, y pairs, that is, on last being even.
    figure.Segments.push_back(Segment(points, last - 1, 1, whole));
    Vectors.Shapes.emplace_back(std::move(figure));
}

void PlotClass::DrawPolygon(const std::vector<double>& points)
{
    const int last = UBound(points);
    if (last < 2) return; // no vertex
    // Copies the unused element 0 as well, so the vertices still start at index 1, then repeats
    // the first vertex to close the outline. Three vertices become four, and last goes from 6 to
    // 8.
    std::vector<double> closed(points.begin(), points.begin() + last + 1);
    closed.push_back(points[1]);
    closed.push_back(points[2]);
    DrawCurve(closed);
}

void PlotClass::DrawHexagonBorder(double x, double y, double rx, double ry)
{
    // The leading 0 fills the unused index 0. Two vertices lie level with the centre; 0.866 is
    // about half the square root of 3, so equal radii give a regular hexagon, before
    // DrawPolygonBorder rounds to whole pixels.
    DrawPolygonBorder({0,                                         //
                       x + rx, y,                                 //
                       x + 0.5 * rx, y + 0.866 * ry,              //
                       x - 0.5 * rx, y + 0.866 * ry,              //
                       x - rx, y,                                 //
                       x - 0.5 * rx, y - 0.866 * ry,              //
                       x + 0.5 * rx, y - 0.866 * ry});
}

// Observations count from 1, so 0 means none is current and the shape leaves no hit.
void PlotClass::NoteObservation(double x, double y)
{
    if (CurrentObservation > 0) NotePoint(x, y);
}

void PlotClass::NotePoint(double x, double y)
{
    int column = 0, row = 0;
    // Both coordinates must convert before anything is stored: SX, SY and SObs are parallel
    // arrays, and CloseObservations reads all three at one index.
    if (!WholePixels::Nearest(x, column) || !WholePixels::Nearest(y, row)) return;
    SX.push_back(column);
    SY.push_back(row);
    SObs.push_back(CurrentObservation);
}
