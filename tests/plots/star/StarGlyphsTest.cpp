// The Star page: the grid closest to square, the glyphs' rays, bars and outline, the
// emphasised variable and the frames of selected rows, and which observation a press finds.
#include "StarTestData.h"

#include "plot/Colours.h"
#include "plots/common/RecordedShapes.h"
#include "plots/common/RefusalText.h"
#include "plots/star/StarGlyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <numbers>

using Arrays::At;
using PlotTest::ShapesOf;

namespace {

bool NoneSelected(int) { return false; }

// Three variables over four observations: observation 1 at every minimum, 4 at every
// maximum.
const QString kCorners = QStringLiteral("A\tB\tC\n0\t10\t5\n1\t30\t6\n2\t20\t8\n4\t50\t9\n");

struct Drawn : StarTest::Ticks {
    explicit Drawn(const QStringList& ticked = {"A", "B", "C"}) : Ticks(kCorners, ticked) {}
    void Draw(Multivariate::GlyphShape shape, int emphasised = 0,
              const std::function<bool(int)>& selected = NoneSelected)
    {
        Multivariate::DrawStarPlot(*on.plot, *data, star, shape, emphasised, selected, 370);
    }
};

} // namespace

TEST(StarGlyphsGrid, CellsAreAsNearlySquareAsTheGlyphsAllow)
{
    struct Case {
        int Glyphs;
        double Width, Height;
        int Columns, Rows;
    };
    const std::vector<Case> cases = {
        {10, 350, 350, 3, 4},  // 3 and 4 columns tie: the fewer win
        {100, 350, 200, 14, 8},
        {100, 350, 350, 10, 10},
        {2, 350, 350, 1, 2},
        {3, 350, 350, 2, 2},
        {1, 350, 350, 1, 1},
        {0, 350, 350, 1, 0},
    };
    for (const Case& c : cases) {
        const Multivariate::GlyphGrid grid = Multivariate::ChooseGrid(c.Glyphs, c.Width, c.Height);
        EXPECT_EQ(grid.Columns, c.Columns) << c.Glyphs << " in " << c.Width << " x " << c.Height;
        EXPECT_EQ(grid.Rows, c.Rows) << c.Glyphs << " in " << c.Width << " x " << c.Height;
    }
}

TEST(StarGlyphsDrawing, StarsHaveRaysClockwiseFromTheRightInGlyphOrder)
{
    Drawn d;
    d.Draw(Multivariate::GlyphShape::Star);
    // Four glyphs in a 350 x 350 frame: 2 x 2 cells, radius half the smaller cell side.
    EXPECT_EQ(d.star.N, (std::array<int, 3>{2, 2, 4}));
    EXPECT_EQ(d.Plot().Left, 10);
    EXPECT_EQ(d.Plot().Bottom, 360);
    const int j = static_cast<int>(175 * 0.5);
    const auto lines = ShapesOf<LineShape>(d.Plot());
    // Per glyph three rays, then the three sides of the outline.
    ASSERT_EQ(lines.size(), 24u);
    // Glyph 4 (observation 4, at every maximum): rays of the full radius at 0, 120, 240
    // degrees clockwise, from the centre of the bottom-right cell.
    const int x = static_cast<int>(10 + 1.5 * 175), y = static_cast<int>(10 + 1.5 * 175);
    for (int k = 0; k < 3; ++k) {
        const LineShape& ray = lines[At(18 + k)];
        const double a = 2 * std::numbers::pi * k / 3;
        EXPECT_EQ(ray.X, x);
        EXPECT_EQ(ray.Y, y);
        EXPECT_EQ(ray.X2, static_cast<int>(x + j * std::cos(a))) << k;
        EXPECT_EQ(ray.Y2, static_cast<int>(y + j * std::sin(a))) << k;
        // Nothing emphasised: every ray very light, 1 pixel wide.
        EXPECT_EQ(ray.BorderColour, Graphs::VeryLight(Colours::Black));
        EXPECT_EQ(ray.BorderWidth, 1);
        // The outline in the observation's colour runs through the ray ends in turn.
        const LineShape& side = lines[At(21 + k)];
        EXPECT_EQ(side.BorderColour, Colours::Black);
        EXPECT_EQ(side.X, ray.X2);
        EXPECT_EQ(side.Y, ray.Y2);
        EXPECT_EQ(side.X2, lines[At(18 + (k + 1) % 3)].X2);
    }
    // Glyph 1 (at every minimum): rays a tenth of the radius long.
    const int x1 = static_cast<int>(10 + 0.5 * 175);
    EXPECT_EQ(lines[0].X2, static_cast<int>(x1 + 0.1 * j));
    EXPECT_EQ(d.Plot().CurrentThickness, 1);
}

TEST(StarGlyphsDrawing, ProfilesStandOnTheBaseLineWithTheSmallerRadius)
{
    Drawn d;
    d.Draw(Multivariate::GlyphShape::Profile);
    const int j = static_cast<int>(175 * 0.4);
    const int x = static_cast<int>(10 + 0.5 * 175), y = static_cast<int>(10 + 0.5 * 175);
    const auto lines = ShapesOf<LineShape>(d.Plot());
    ASSERT_GE(lines.size(), 3u);
    // Glyph 1 at every minimum: bars at x - J, x, x + J reaching 0.2 J above the base.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lines[k].X, x - j + j * k);
        EXPECT_EQ(lines[k].Y, y + j - 1);
        EXPECT_EQ(lines[k].Y2, static_cast<int>(y + j - 2.0 * j * 0.1));
    }
}

TEST(StarGlyphsDrawing, TheChosenVariableIsEmphasisedAndSelectedRowsFramed)
{
    Drawn d;
    const int b = d.data->ContinuousID("B");
    d.Draw(Multivariate::GlyphShape::Star, b, [](int o) { return o == 3; });
    const auto lines = ShapesOf<LineShape>(d.Plot());
    int strong = 0;
    for (int g = 0; g < 4; ++g)
        for (int k = 1; k <= 3; ++k) {
            const LineShape& ray = lines[At(g * 6 + k - 1)];
            const bool isB = d.star.Include[At(d.star.Perm[At(k)])] == b;
            EXPECT_EQ(ray.BorderWidth, isB ? 2 : 1);
            EXPECT_EQ(ray.BorderColour, isB ? Colours::Black : Graphs::VeryLight(Colours::Black));
            strong += isB;
        }
    EXPECT_EQ(strong, 4);
    // One frame: observation 3's glyph (bottom-left), one pixel inside its box.
    const auto frames = ShapesOf<RectShape>(d.Plot());
    ASSERT_EQ(frames.size(), 2u); // the background and the frame
    const int j = 87, x = static_cast<int>(10 + 0.5 * 175), y = static_cast<int>(10 + 1.5 * 175);
    EXPECT_EQ(frames[1].BorderColour, Colour::RGB(153, 153, 153));
    EXPECT_EQ(frames[1].Width, 2 * j - 2);
    EXPECT_EQ(frames[1].X, x - j + 1 + (2 * j - 2) / 2.0);
    EXPECT_EQ(frames[1].Y, y - j + 1 + (2 * j - 2) / 2.0);
}

TEST(StarGlyphsDrawing, FewerThanThreeVariablesLeaveTheCleanPlotAndNoGrid)
{
    Drawn d({"A", "B"});
    d.star.N = {3, 3, 9};
    d.Draw(Multivariate::GlyphShape::Star);
    EXPECT_EQ(d.Plot().Vectors.Shapes.size(), 1u);
    EXPECT_EQ(d.star.N, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(Multivariate::GlyphObservation(d.Plot(), d.star, 100, 100), 0);
}

// Up to the bound every observation has its glyph; past it the sentence stands instead, with
// no grid for a press to find, in either shape.
TEST(StarGlyphsDrawing, PastTheBoundTheGlyphsGiveWayToASentence)
{
    for (const int rows : {Multivariate::MostGlyphs, Multivariate::MostGlyphs + 1}) {
        QString table = QStringLiteral("A\tB\tC\n");
        for (int i = 1; i <= rows; ++i) table += QStringLiteral("%1\t%2\t%3\n").arg(i % 7).arg(i % 11).arg(i % 13);
        StarTest::Ticks t(table, {"A", "B", "C"});
        for (const auto shape : {Multivariate::GlyphShape::Star, Multivariate::GlyphShape::Profile}) {
            t.star.N = {3, 3, 9};
            Multivariate::DrawStarPlot(t.Plot(), *t.data, t.star, shape, 0, NoneSelected, 370);
            const bool refused = rows > Multivariate::MostGlyphs;
            // The sentence whole, in lines that fit the canvas.
            const std::string sentence = "Too many observations to draw a glyph each: " + std::to_string(rows) + " (at most 2500).";
            EXPECT_EQ(PlotsTest::AllText(t.Plot().Vectors).find(sentence) != std::string::npos, refused) << rows;
            EXPECT_TRUE(PlotsTest::TextsInsideTheCanvas(t.Plot())) << rows;
            EXPECT_EQ(t.star.N[2], refused ? 0 : rows) << rows;
            EXPECT_EQ(Multivariate::GlyphObservation(t.Plot(), t.star, 100, 100) > 0, !refused) << rows;
        }
    }
}

TEST(StarGlyphsPress, APressFindsTheGlyphOfItsCell)
{
    Drawn d;
    d.Draw(Multivariate::GlyphShape::Star);
    struct Case {
        int X, Y, Observation;
    };
    const std::vector<Case> cases = {
        {10, 10, 1},    // the frame's top-left corner belongs to the first cell
        {184, 184, 1},  // between glyphs, still in the first cell
        {185, 10, 2},
        {10, 185, 3},
        {359, 359, 4},
        {360, 200, 0},  // the right edge computes to the column count
        {9, 100, 0},    // outside the frame
        {100, 361, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Multivariate::GlyphObservation(d.Plot(), d.star, c.X, c.Y), c.Observation) << c.X << ", " << c.Y;

    // Three glyphs: the empty cell after the last finds nothing.
    d.star.P = {0, 1, 2, 3};
    d.Draw(Multivariate::GlyphShape::Star);
    EXPECT_EQ(Multivariate::GlyphObservation(d.Plot(), d.star, 300, 300), 0);
    // A grid older than P (observations dropped since) reads only entries P has.
    d.star.P = {0, 1};
    EXPECT_EQ(Multivariate::GlyphObservation(d.Plot(), d.star, 300, 20), 0);
    EXPECT_EQ(Multivariate::GlyphObservation(d.Plot(), d.star, 20, 20), 1);
}
