#pragma once
// The Star page of the multivariate plots window: one glyph per plotted observation in a
// grid of cells as nearly square as the plot allows. A star has one ray per plotted
// variable from the cell's centre, a profile one bar, both in the glyph order (Perm) and
// joined by an outline in the observation's colour; the variable chosen in the list is
// emphasised and the glyphs of selected sheet rows stand on a grey frame.
#include <QString>

#include <functional>

class DataModel;
class PlotClass;
struct StarFields;

namespace Multivariate {

enum class GlyphShape { Star, Profile, Face };

struct GlyphGrid {
    int Columns = 1;
    int Rows = 0;
};

// The number of columns whose cells are closest to square for `glyphs` glyphs in a plot of
// width by height pixels (ties keep fewer columns), and the rows they need.
GlyphGrid ChooseGrid(int glyphs, double width, double height);

// A glyph each is drawn for at most this many observations: past it a canvas's cells are a
// few pixels across, too small for a glyph to be read, and the glyphs' shapes would take
// seconds and hundreds of megabytes.
constexpr int MostGlyphs = 2500;
// The sentence drawn in place of the glyphs: "Too many observations to draw a glyph each:
// 1000000 (at most 2500)."
QString TooManyGlyphs(int observations);

// Clears the plot and draws the glyphs on it for a canvas of that height; writes the grid
// into star.N (all 0 when no glyph grid was drawn, so that no older grid outlives the
// drawing; so past MostGlyphs, where the sentence stands instead). `emphasised` is the continuous-variable number of the emphasised variable (0:
// none); `selected(o)` tells whether observation o's sheet row is selected. The plot is
// left for the window to show.
void DrawStarPlot(PlotClass& plot, const DataModel& data, StarFields& star, GlyphShape shape, int emphasised,
                  const std::function<bool(int)>& selected, int canvasHeight);

// The plotted observation whose cell of the last glyph grid holds pixel (x, y) of the
// plot; 0 outside the frame, in a cell without a glyph or when no grid is drawn.
int GlyphObservation(const PlotClass& plot, const StarFields& star, int x, int y);

} // namespace Multivariate
