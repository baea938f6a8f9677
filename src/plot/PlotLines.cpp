// Lines, lines clipped to the rows of the frame, and curves, in pixels or data units.
#include "plot/PlotClass.h"

#include "numerics/Arrays.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

LineShape MakeLine(double x1, double y1, double x2, double y2, Colour colour, double width)
{
    return LineShape{.X = x1, .Y = y1, .X2 = x2, .Y2 = y2, .BorderColour = colour, .BorderWidth = width};
}

} // namespace

// A plain line keeps the line shape's own opacity: the plot's Opacity does not apply.
void PlotClass::DrawLine(double x1, double y1, double x2, double y2)
{
    Vectors.Shapes.emplace_back(MakeLine(x1, y1, x2, y2, CurrentColour, CurrentThickness));
}

// Clipping is one-dimensional: a segment is cut at the rows Top and Bottom, never at the
// left or right edge. A segment crossing both rows runs from the top crossing to the
// bottom crossing, whichever way it was given.
std::optional<LineRunShape::Segment> PlotClass::Clipped(double x1, double y1, double x2, double y2) const
{
    const double T = Top;
    const double B = Bottom;
    auto inside = [&](double y) { return T <= y && y <= B; };
    auto crossing = [](double xa, double ya, double xb, double yb, double row) {
        return xa + (row - ya) * (xb - xa) / (yb - ya);
    };
    double sx, sy, ex, ey;
    if (inside(y1) && inside(y2)) {
        sx = x1; sy = y1; ex = x2; ey = y2;
    } else if (y1 < T && inside(y2)) {
        sx = crossing(x1, y1, x2, y2, T); sy = T; ex = x2; ey = y2;
    } else if (y1 > B && inside(y2)) {
        sx = crossing(x1, y1, x2, y2, B); sy = B; ex = x2; ey = y2;
    } else if (inside(y1) && y2 < T) {
        sx = x1; sy = y1; ex = crossing(x1, y1, x2, y2, T); ey = T;
    } else if (inside(y1) && y2 > B) {
        sx = x1; sy = y1; ex = crossing(x1, y1, x2, y2, B); ey = B;
    } else if ((y1 < T && y2 > B) || (y1 > B && y2 < T)) {
        sx = crossing(x1, y1, x2, y2, T); sy = T; ex = crossing(x2, y2, x1, y1, B); ey = B;
    } else {
        return std::nullopt; // both ends on the same side, or a position that is not a number
    }
    // A column that is not a number (a data range that overflowed, an infinite end) has no
    // place on the canvas or in the exported text.
    if (!std::isfinite(sx) || !std::isfinite(ex)) return std::nullopt;
    return LineRunShape::Segment{sx, sy, ex, ey};
}

void PlotClass::ClipLine(double x1, double y1, double x2, double y2)
{
    const std::optional<LineRunShape::Segment> s = Clipped(x1, y1, x2, y2);
    if (!s) return;
    LineShape line = MakeLine(s->X, s->Y, s->X2, s->Y2, CurrentColour, CurrentThickness);
    line.BorderOpacity = Opacity;
    Vectors.Shapes.emplace_back(line);
}

void PlotClass::DrawClipLine(double x1, double y1, double x2, double y2)
{
    ClipLine(XTransform(x1), YTransform(y1), XTransform(x2), YTransform(y2));
}

void PlotClass::DrawClipPolyline(const std::vector<double>& x, const std::vector<double>& y)
{
    const int n = std::min(UBound(x), UBound(y));
    if (n < 2) return;
    LineRunShape run;
    run.BorderColour = CurrentColour;
    run.BorderOpacity = Opacity;
    run.BorderWidth = CurrentThickness;
    run.Segments.reserve(static_cast<std::size_t>(n - 1));
    double fromX = XTransform(x[1]), fromY = YTransform(y[1]);
    for (int i = 2; i <= n; ++i) {
        const double toX = XTransform(x[i]), toY = YTransform(y[i]);
        if (const auto s = Clipped(fromX, fromY, toX, toY)) run.Segments.push_back(*s);
        fromX = toX;
        fromY = toY;
    }
    if (!run.Segments.empty()) Vectors.Shapes.emplace_back(std::move(run));
}

void PlotClass::DrawCurve(const std::vector<double>& points)
{
    const int last = UBound(points);
    for (int i = 1; i <= last - 3; i += 2) ClipLine(points[i], points[i + 1], points[i + 2], points[i + 3]);
}

std::vector<double> PlotClass::ToPixels(const std::vector<double>& points) const
{
    std::vector<double> pixels(points.size());
    const int last = UBound(points);
    for (int i = 1; i <= last - 1; i += 2) {
        pixels[i] = XTransform(points[i]);
        pixels[i + 1] = YTransform(points[i + 1]);
    }
    return pixels;
}

void PlotClass::DrawCurveTransform(const std::vector<double>& points) { DrawCurve(ToPixels(points)); }

void PlotClass::FillCurveTransform(const std::vector<double>& points) { FillPolygon(ToPixels(points)); }
