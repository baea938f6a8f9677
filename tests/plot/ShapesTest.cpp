// Rectangles, ovals, polygons and hexagons, and the text placements.
#include "PlotFixture.h"

#include "plot/GraphicsStrings.h"

#include <QFont>
#include <QFontMetricsF>

#include <functional>
#include <limits>
#include <numbers>

// RectShape stores a centre and a size while the members take a corner and a size, so DrawRect(10,
// 20, 30, 40) becomes X = 10 + 30/2 = 25 and Y = 20 + 40/2 = 40.
TEST_F(PlotTest, RectanglesArePlacedByTheirCentre)
{
    // Opacity 80 and observation 7 are set before the outline is drawn, so the checks below show
    // that DrawRect ignores both: its border stays at 100 and the hit list stays empty.
    plot->SetColour(Colour{10, 20, 30});
    plot->Opacity = 80;
    plot->CurrentObservation = 7;
    plot->DrawRect(10, 20, 30, 40);
    const RectShape outline = LastShape<RectShape>();
    EXPECT_EQ(outline.X, 25);
    EXPECT_EQ(outline.Y, 40);
    EXPECT_EQ(outline.Width, 30);
    EXPECT_EQ(outline.Height, 40);
    EXPECT_EQ(outline.FillOpacity, 0);
    EXPECT_EQ(outline.BorderOpacity, 100);
    EXPECT_EQ(outline.BorderColour, (Colour{10, 20, 30}));
    EXPECT_EQ(UBound(plot->SObs), 0); // DrawRect notes nothing

    plot->FillRect(10, 20, 30, 40);
    const RectShape filled = LastShape<RectShape>();
    EXPECT_EQ(filled.FillOpacity, 80);
    EXPECT_EQ(filled.BorderOpacity, 80);
    EXPECT_EQ(filled.FillColour, (Colour{10, 20, 30}));
    // The hit lists SX, SY and SObs run in parallel and keep a 0 in slot 0, so the first entry
    // sits at index 1 and UBound equals the number of entries. The place noted is the centre (25,
    // 40), not the corner passed in.
    EXPECT_EQ(plot->SX, (std::vector<int>{0, 25}));
    EXPECT_EQ(plot->SY, (std::vector<int>{0, 40}));
    EXPECT_EQ(plot->SObs, (std::vector<int>{0, 7}));

    plot->FillRectBorder(0, 0, 4, 4);
    EXPECT_EQ(LastShape<RectShape>().BorderOpacity, 0);
    plot->DrawRectBorder(0.3, 0.3, 5, 3);
    EXPECT_EQ(LastShape<RectShape>().BorderColour, Colours::Black);
    EXPECT_EQ(LastShape<RectShape>().BorderOpacity, 100);
    EXPECT_EQ(plot->SX.back(), 3); // centre (2.8, 1.8)
    EXPECT_EQ(plot->SY.back(), 2);

    // Observation 0 stands for none, so this fill adds a shape but no entry. The 2 entries left
    // are those of the first FillRect and of DrawRectBorder; FillRectBorder noted nothing although
    // observation 7 was set.
    plot->CurrentObservation = 0;
    plot->FillRect(10, 20, 30, 40);
    EXPECT_EQ(UBound(plot->SObs), 2);
}

// Ovals take a centre and radii but store full widths, so radius 3 gives 6. The stored centre is
// shifted, by 0.85 for outlines and by 1 for fills.
TEST_F(PlotTest, OvalsAndCirclesKeepTheirOffsetsAndOutlines)
{
    plot->SetColour(Colour{0, 128, 0});
    plot->Opacity = 60;
    plot->Circle(100, 50, 3);
    const OvalShape circle = LastShape<OvalShape>();
    EXPECT_DOUBLE_EQ(circle.X, 100.85);
    EXPECT_DOUBLE_EQ(circle.Y, 50.85);
    EXPECT_EQ(circle.Width, 6);
    EXPECT_EQ(circle.FillOpacity, 0);
    EXPECT_EQ(circle.BorderOpacity, 90);
    EXPECT_EQ(circle.BorderWidth, 1);
    EXPECT_EQ(circle.Segments, -1);

    // The shift applies to the shape only. The hit list gets the rounded original centre, (100.4,
    // 50.6) as (100, 51); rounding the shifted X of 101.4 would give 101.
    plot->CurrentObservation = 12;
    plot->FillOval(100.4, 50.6, 2, 3);
    const OvalShape filled = LastShape<OvalShape>();
    EXPECT_DOUBLE_EQ(filled.X, 101.4);
    EXPECT_DOUBLE_EQ(filled.Y, 51.6);
    EXPECT_EQ(filled.Width, 4);
    EXPECT_EQ(filled.Height, 6);
    EXPECT_EQ(filled.FillOpacity, 60);
    EXPECT_EQ(filled.BorderOpacity, 0);
    EXPECT_EQ(filled.Segments, 0);
    EXPECT_EQ(plot->SX.back(), 100);
    EXPECT_EQ(plot->SY.back(), 51);
    EXPECT_EQ(plot->SObs.back(), 12);

    // The border is black although green is the current colour, and the column noted is 20, where
    // the shifted 20.85 would round to 21.
    plot->CurrentObservation = 3;
    plot->DrawOvalBorder(20, 20, 5, 5);
    const OvalShape bordered = LastShape<OvalShape>();
    EXPECT_DOUBLE_EQ(bordered.X, 20.85);
    EXPECT_EQ(bordered.Width, 10);
    EXPECT_EQ(bordered.BorderColour, Colours::Black);
    EXPECT_EQ(plot->SX.back(), 20);
    EXPECT_EQ(plot->SObs.back(), 3);

    plot->DrawOval(20, 20, 5, 4);
    EXPECT_EQ(LastShape<OvalShape>().BorderColour, (Colour{0, 128, 0}));
    EXPECT_EQ(LastShape<OvalShape>().BorderOpacity, 100);
    EXPECT_EQ(UBound(plot->SObs), 2); // DrawOval notes nothing

    // A radius of 0 still adds a shape. It leaves no hit entry though observation 3 is set: the
    // count only goes from 2 to 3 by the end of the test, and that one is Oval's.
    plot->FillCircle(30, 30, 0);
    EXPECT_EQ(LastShape<OvalShape>().X, 31);
    EXPECT_EQ(LastShape<OvalShape>().Width, 0);

    plot->Oval(100.4, 50.6, 2, 3); // the same as FillOval, hit list included
    EXPECT_EQ(LastShape<OvalShape>().X, filled.X);
    EXPECT_EQ(UBound(plot->SObs), 3);
}

TEST_F(PlotTest, PolygonsOpenClosedAndRounded)
{
    using Segment = FigureShape::Segment;
    // Element 0 of a vertex list is a filler; x, y pairs follow from index 1. Here they are (0,
    // 0), (10, 0) and (10, 10). FillPolygon stores the two edges between them and no closing edge.
    plot->FillPolygon({0, 0, 0, 10, 0, 10, 10});
    EXPECT_EQ(LastShape<FigureShape>().Segments, (std::vector<Segment>{{0, 0, 10, 0}, {10, 0, 10, 10}}));

    // Vertices are rounded to whole pixels before the edges are made: (0.4, 0.6) becomes (0, 1)
    // and (10, 9.7) becomes (10, 10). Unlike the fill, the border adds the edge back to the first
    // vertex.
    plot->DrawPolygonBorder({0, 0.4, 0.6, 10.6, 0, 10, 9.7});
    const FigureShape border = LastShape<FigureShape>();
    EXPECT_EQ(border.Segments, (std::vector<Segment>{{0, 1, 11, 0}, {11, 0, 10, 10}, {10, 10, 0, 1}}));
    EXPECT_EQ(border.BorderColour, Colours::Black);
    EXPECT_EQ(border.BorderOpacity, 100);

    // The corners start at the right, (60, 50), and go round in steps of 60 degrees. The second is
    // 50 + 10 cos 60° = 55 and 50 + 10 sin 60° = 58.66, rounded to 59; the opposite row, 41.34,
    // rounds to 41.
    plot->DrawHexagonBorder(50, 50, 10, 10);
    EXPECT_EQ(LastShape<FigureShape>().Segments,
              (std::vector<Segment>{{60, 50, 55, 59}, {55, 59, 45, 59}, {45, 59, 40, 50}, {40, 50, 45, 41},
                                    {45, 41, 55, 41}, {55, 41, 60, 50}}));

    // DrawPolygon adds separate lines rather than one figure, three for three vertices, the last
    // going back to the start. Shape indices count from 0, so the old count is the index of the
    // first new line.
    const int before = Shapes();
    plot->DrawPolygon({0, 0, 20, 10, 20, 10, 30});
    ASSERT_EQ(Shapes(), before + 3);
    EXPECT_TRUE(SameLine(ShapeAt<LineShape>(before), 0, 20, 10, 20));
    EXPECT_TRUE(SameLine(ShapeAt<LineShape>(before + 2), 10, 30, 0, 20));

    plot->DrawPolygonBorder({0, std::numeric_limits<double>::infinity(), 0, 1, 1});
    EXPECT_EQ(Shapes(), before + 3); // a vertex with no whole pixel: skipped
}

// A shape copies the current colour when it is drawn, so a later SetColour must not reach it.
// Index 0 is already taken before the FillRect, hence indices 1 and 2.
TEST_F(PlotTest, ShapesKeepTheColourOfTheirMoment)
{
    plot->SetColour(Colour{255, 0, 0});
    plot->FillRect(0, 0, 5, 5);
    plot->DrawStringLeft("red", 100, 50);
    plot->SetColour(Colour{0, 0, 255});
    EXPECT_EQ(ShapeAt<RectShape>(1).FillColour, (Colour{255, 0, 0}));
    EXPECT_EQ(ShapeAt<TextShape>(2).FillColour, (Colour{255, 0, 0}));
}

TEST_F(PlotTest, TextAnchorsFollowTheMeasurementsOfTheSurface)
{
    const QString s = "Label";
    const double h = plot->g.TextHeight();
    const double a = plot->g.TextAscent();
    plot->SetColour(Colour{255, 0, 0});
    plot->ShapeTextFont = "Serif";
    // Widths are those of the font the text is drawn in (12 px Serif; the default size for a
    // right-anchored text), so that a text anchored at an end ends there.
    QFont serif(QStringLiteral("Serif"));
    // The size is set in pixels to match the 12 stored in the shapes; a point size would make the
    // width depend on the screen's resolution.
    serif.setPixelSize(12);
    const double w = QFontMetricsF(serif).horizontalAdvance(s);
    struct Case {
        const char* what;
        std::function<void()> draw;
        double x, y, size;
        bool coloured;
    };
    // Text is stored by its middle along the line of writing, so a left anchor adds w/2 and a
    // right anchor subtracts it: a width of 30 at column 100 gives 115 or 85. The centred text
    // goes down by a fixed 14 rows. Vertical text is turned, so the height and ascent move its
    // column instead of its row.
    const std::vector<Case> cases = {
        {"centre", [&] { plot->DrawStringCenter(s, 200, 260); }, 200, 274, 12, false},
        {"left", [&] { plot->DrawStringLeft(s, 100, 50); }, 100 + w / 2, 50 + h / 2 - a / 4, 12, true},
        {"right", [&] { plot->DrawStringRight(s, 100, 50); }, 100 - w / 2, 50 + h / 2 - a / 4, 0, true},
        {"left bottom", [&] { plot->DrawStringLeftBottom(s, 100, 50); }, 100 + w / 2, 50, 12, true},
        {"right bottom", [&] { plot->DrawStringRightBottom(s, 100, 50); }, 100 - w / 2, 50, 12, true},
        {"left top", [&] { plot->DrawStringLeftTop(s, 100, 50); }, 100 + w / 2, 50 + h - a / 4, 12, true},
        {"vertical", [&] { plot->DrawVerticalText(s, 100, 50); }, 100 + h / 2 + a / 4, 50, 12, false},
    };
    for (const Case& c : cases) {
        c.draw();
        const auto& text = LastShape<TextShape>();
        EXPECT_EQ(text.Text, s) << c.what;
        EXPECT_DOUBLE_EQ(text.X, c.x) << c.what;
        EXPECT_DOUBLE_EQ(text.Y, c.y) << c.what;
        EXPECT_EQ(text.Size, c.size) << c.what;
        EXPECT_EQ(text.Font, "Serif") << c.what;
        EXPECT_EQ(text.HasColour, c.coloured) << c.what;
        if (c.coloured) {
            EXPECT_EQ(text.FillColour, (Colour{255, 0, 0})) << c.what;
        }
    }
    // This reads the shape left by the last row of the table, so the vertical case has to stay
    // last.
    EXPECT_EQ(LastShape<TextShape>().Rotation, -std::numbers::pi / 2);
    plot->DrawStringLeft("", 100, 50);
    EXPECT_EQ(LastShape<TextShape>().X, 100);
}

TEST_F(PlotTest, NoPrimitiveButTheVerticalAxisWritesMathematicaText)
{
    plot->Xmin = 0;
    plot->Xmax = 10;
    plot->Ymin = 0;
    plot->Ymax = 1;
    // With an observation set, the members that fill the hit list also run that part of their
    // work.
    plot->CurrentObservation = 1;
    const std::vector<std::function<void()>> primitives = {
        [&] { plot->DrawLine(0, 0, 5, 5); },         [&] { plot->ClipLine(0, 20, 5, 30); },
        [&] { plot->DrawClipLine(0, 0, 1, 1); },     [&] { plot->DrawCurve({0, 1, 20, 2, 30}); },
        [&] { plot->DrawRect(1, 1, 2, 2); },         [&] { plot->FillRect(1, 1, 2, 2); },
        [&] { plot->FillRectBorder(1, 1, 2, 2); },   [&] { plot->DrawRectBorder(1, 1, 2, 2); },
        [&] { plot->Circle(5, 5, 2); },              [&] { plot->DrawOval(5, 5, 2, 3); },
        [&] { plot->FillOval(5, 5, 2, 3); },         [&] { plot->DrawOvalBorder(5, 5, 2, 3); },
        [&] { plot->FillCircle(5, 5, 2); },          [&] { plot->FillPolygon({0, 1, 1, 2, 2, 3, 1}); },
        [&] { plot->DrawPolygonBorder({0, 1, 1, 2, 2, 3, 1}); }, [&] { plot->DrawPolygon({0, 1, 20, 2, 30}); },
        [&] { plot->DrawHexagonBorder(50, 50, 5, 5); }, [&] { plot->DrawStringCenter("a", 1, 1); },
        [&] { plot->DrawStringLeft("a", 1, 1); },    [&] { plot->DrawStringRight("a", 1, 1); },
        [&] { plot->DrawStringLeftBottom("a", 1, 1); }, [&] { plot->DrawStringRightBottom("a", 1, 1); },
        [&] { plot->DrawStringLeftTop("a", 1, 1); }, [&] { plot->DrawVerticalText("a", 1, 1); },
        [&] { plot->DrawPoint(1, 0.5, 2); },         [&] { plot->Point(5, 5, 0, 0.5, 1); },
        [&] { plot->HorizontalAxis("x"); },
    };
    // Text is not cleared between calls, so after a failure the later primitives fail too and the
    // first index reported is the culprit. The shape count has to grow as well, so a call that
    // drew nothing cannot pass.
    for (std::size_t i = 0; i < primitives.size(); ++i) {
        const int before = Shapes();
        primitives[i]();
        EXPECT_TRUE(plot->Text.isEmpty()) << "primitive " << i;
        EXPECT_GT(Shapes(), before) << "primitive " << i;
    }
}

// Rows grow downwards on the canvas but upwards in Mathematica, hence the change of sign: 250
// becomes -250, -7 becomes 7, and 0 is written without a minus. The offset {1,0} puts the right
// end of the text at the point.
TEST(GraphicsStringsTest, RightTextItemNegatesTheRow)
{
    EXPECT_EQ(GraphicsStrings::RightTextString("10", 48, 250), "Text[\"10\",{48,-250}, {1,0}],\n");
    EXPECT_EQ(GraphicsStrings::RightTextString("a\"b", 3, 0), "Text[\"a\"b\",{3,0}, {1,0}],\n");
    EXPECT_EQ(GraphicsStrings::RightTextString("x", 3, -7), "Text[\"x\",{3,7}, {1,0}],\n");
}
