/*
 * Lays out one glyph per plotted observation in a grid and maps a click back to the observation
 * under it. DrawStarPlot chooses the grid, records its columns, rows and glyph count in star.N,
 * and fills the cells row by row in the order of P. Each observation's values are scaled by the
 * variables' ranges before they become a face, rays or bars. GlyphObservation relies on the same N
 * and P, so it answers for the last drawing.
 */
#include "plots/star/StarGlyphs.h"

#include "model/DataModel.h"
#include "numerics/Arrays.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plot/PlotDataWindow.h"
#include "plot/Refusal.h"
#include "plots/star/FaceGlyph.h"
#include "plots/star/StarFields.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Arrays::At;

namespace Multivariate {

namespace {

int Whole(double v) { return static_cast<int>(v); }

// The glyph's values of observation o scaled to [0, 1], from index 1: in glyph order for
// stars and profiles, in plotted order for faces.
std::vector<double> ScaledValues(const DataModel& data, const StarFields& star, int o, bool glyphOrder)
{
    std::vector<double> values(At(star.Cts) + 1, 0.0);
    for (int k = 1; k <= star.Cts; ++k) {
        // Perm turns a ray number into a plotted position, so entry k belongs to ray k, not to
        // plotted variable k. The division below relies on Maxs > Mins at that position.
        const std::size_t q = At(glyphOrder ? star.Perm[At(k)] : k);
        const double x = data.Continuous()[At(star.Include[q])][At(o)];
        values[At(k)] = (x - star.Mins[q]) / (star.Maxs[q] - star.Mins[q]);
    }
    return values;
}

// One star or profile centred at (x, y) with radius j: the rays or bars, then the outline.
void DrawRays(PlotClass& plot, const StarFields& star, const std::vector<double>& values, int x, int y, int j,
              bool profile, Colour colour, int emphasised)
{
    const int cts = star.Cts;
    std::vector<double> outline{0.0};
    // A profile's outline starts at the bottom left corner and ends at the bottom right, which
    // gives the polygon a flat base under the bars.
    if (profile) outline.insert(outline.end(), {static_cast<double>(x - j), static_cast<double>(y + j)});
    for (int k = 1; k <= cts; ++k) {
        // The comparison is by continuous-variable number, so the emphasis follows the variable
        // wherever Perm puts its ray.
        const bool strong = star.Include[At(star.Perm[At(k)])] == emphasised;
        plot.SetColour(strong ? colour : Graphs::VeryLight(colour));
        plot.CurrentThickness = strong ? 2 : 1;
        // Maps [0, 1] to [0.1, 1] so that a variable at its minimum still shows: at radius 50,
        // value 0 gives a ray of 5 pixels.
        const double r = 0.9 * values[At(k)] + 0.1;
        if (profile) {
            // The bars span the full width with cts - 1 gaps: five variables at radius 20 stand 0,
            // 10, 20, 30 and 40 pixels from the left. DrawStarPlot turns away fewer than three
            // variables, so the divisor is not zero.
            const int px = Whole((x - j) + 2.0 * j * (k - 1) / (cts - 1));
            const int py = Whole((y + j) - 2.0 * j * r);
            plot.DrawLine(px, y + j - 1, px, py);
            outline.insert(outline.end(), {static_cast<double>(px), static_cast<double>(py)});
        } else {
            const double a = 2 * std::numbers::pi * (k - 1) / cts;
            const int sx = Whole(x + r * j * std::cos(a));
            const int sy = Whole(y + r * j * std::sin(a));
            plot.DrawLine(x, y, sx, sy);
            outline.insert(outline.end(), {static_cast<double>(sx), static_cast<double>(sy)});
        }
    }
    if (profile) outline.insert(outline.end(), {static_cast<double>(x + j), static_cast<double>(y + j)});
    plot.SetColour(colour);
    plot.CurrentThickness = 1;
    plot.DrawPolygon(outline);
}

} // namespace

QString TooManyGlyphs(int observations)
{
    return QStringLiteral("Too many observations to draw a glyph each: %1 (at most %2).").arg(observations).arg(MostGlyphs);
}

GlyphGrid ChooseGrid(int glyphs, double width, double height)
{
    const int n = std::max(glyphs, 0);
    int columns = 1;
    double best = std::fabs(width - height / n);
    for (int c = 2; c <= n; ++c) {
        // Measures how far a cell is from square. Ten glyphs on 400 x 200 give 33.3 for four
        // columns, 20 for five and 33.3 for six, so five columns win; on a tie the smaller column
        // count stays.
        const double d = std::fabs(width / c - height / std::ceil(static_cast<double>(n) / c));
        if (d < best) {
            best = d;
            columns = c;
        }
    }
    return {columns, (n + columns - 1) / columns};
}

void DrawStarPlot(PlotClass& plot, const DataModel& data, StarFields& star, GlyphShape shape, int emphasised,
                  const std::function<bool(int)>& selected, int canvasHeight)
{
    plot.Clear();
    // Reset before the early returns, so that a click on a plot without glyphs finds no
    // observation.
    star.N = {0, 0, 0};
    if (star.Cts < 3 || UBound(star.P) < 0) return;
    plot.Left = 10;
    plot.Bottom = canvasHeight - 10;
    const double w = plot.Width(), h = plot.Height();
    const int n = UBound(star.P);
    if (n > MostGlyphs) return Graphs::DrawRefusal(plot, TooManyGlyphs(n));
    const GlyphGrid grid = ChooseGrid(n, w, h);
    star.N = {grid.Columns, grid.Rows, n};

    const bool profile = shape == GlyphShape::Profile;
    // In a 100-pixel square cell a star gets radius 50 and touches its neighbours' cells, while a
    // profile gets 40, leaving a gap between adjacent bases.
    const int j = Whole(std::min(h / grid.Rows, w / grid.Columns) * (profile ? 0.4 : 0.5));
    for (int row = 1; row <= grid.Rows; ++row) {
        const int y = Whole(plot.Top + (row - 0.5) * h / grid.Rows);
        for (int column = 1; column <= grid.Columns; ++column) {
            const int g = (row - 1) * grid.Columns + column;
            if (g > n) break;
            const int x = Whole(plot.Left + (column - 0.5) * w / grid.Columns);
            const int o = star.P[At(g)];
            // The shading goes down first so that the glyph is drawn over it.
            if (selected(o)) {
                plot.SetColour(Graphs::VeryLight(Colours::Black));
                plot.DrawRect(x - j + 1, y - j + 1, 2 * j - 2, 2 * j - 2);
            }
            const Colour colour = plot.DataSet ? plot.DataSet->ObservationColour(o) : Colours::Black;
            if (shape == GlyphShape::Face) {
                plot.SetColour(colour);
                plot.CurrentThickness = 1;
                DrawFace(plot, x, y, j, ScaledValues(data, star, o, false), star.ChernoffMap);
                continue;
            }
            DrawRays(plot, star, ScaledValues(data, star, o, true), x, y, j, profile, colour, emphasised);
        }
    }
}

int GlyphObservation(const PlotClass& plot, const StarFields& star, int x, int y)
{
    const auto [columns, rows, glyphs] = star.N;
    if (columns < 1 || rows < 1 || !plot.ClickInPlot(x, y)) return 0;
    const int c = Whole((x - plot.Left) / (static_cast<double>(plot.Width()) / columns));
    const int r = Whole((y - plot.Top) / (static_cast<double>(plot.Height()) / rows));
    // A click on the right edge can give c equal to columns; with five columns, c = 5 in row 0
    // would otherwise count as glyph 6, the first of the next row.
    if (c >= columns) return 0;
    const int k = columns * r + c + 1;
    // Covers the empty cells of a partly filled last row, and a P that has become shorter since
    // the drawing.
    if (k > glyphs || k > UBound(star.P)) return 0;
    return star.P[At(k)];
}

} // namespace Multivariate
