// Lines, clipping to the rows of the frame, and curves.
#include "PlotFixture.h"

#include <limits>
#include <vector>

// Only y is cut: the far left case lies wholly at negative x and is still expected back unchanged,
// while a NaN or infinite end drops the line.
TEST_F(PlotTest, ClipLineCutsAtTopAndBottomOnly)
{
    // Top is 10 and Bottom 255 on this canvas.
    struct Case {
        const char* what;
        double x1, y1, x2, y2;
        bool drawn;
        double ex1, ey1, ex2, ey2;
    };
    // From above runs from y -10 to 30 and meets Top after 20 of its 40 rows, hence x 20. When
    // both ends are cut, the one on Top comes first even if the line ran upwards: x + y = 265
    // gives (255, 10), then (10, 255). The zeros of undrawn cases are never read.
    const std::vector<Case> cases = {
        {"inside", 10, 20, 30, 40, true, 10, 20, 30, 40},
        {"from above", 10, -10, 30, 30, true, 20, 10, 30, 30},
        {"from below", 10, 275, 30, 235, true, 20, 255, 30, 235},
        {"to above", 30, 30, 10, -10, true, 30, 30, 20, 10},
        {"to below", 30, 235, 10, 275, true, 30, 235, 20, 255},
        {"across, downwards", 100, 0, 100, 300, true, 100, 10, 100, 255},
        {"across, upwards", 0, 265, 265, 0, true, 255, 10, 10, 255},
        {"on both rows", 5, 10, 50, 255, true, 5, 10, 50, 255},
        {"far left", -500, 50, -400, 60, true, -500, 50, -400, 60},
        {"both above", 0, 5, 400, 0, false, 0, 0, 0, 0},
        {"both below", 0, 256, 400, 300, false, 0, 0, 0, 0},
        {"undefined", 0, std::numeric_limits<double>::quiet_NaN(), 1, 20, false, 0, 0, 0, 0},
        {"undefined column", std::numeric_limits<double>::quiet_NaN(), 20, 1, 20, false, 0, 0, 0, 0},
        {"infinite column", 0, 20, std::numeric_limits<double>::infinity(), 30, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        plot->Clear();
        plot->ClipLine(c.x1, c.y1, c.x2, c.y2);
        // Clear leaves just the background, so a count of 1 means the line was dropped.
        ASSERT_EQ(Shapes(), c.drawn ? 2 : 1) << c.what;
        if (c.drawn) {
            // SameLine compares with ==, so the cut positions must come out exact.
            EXPECT_TRUE(SameLine(LastShape<LineShape>(), c.ex1, c.ey1, c.ex2, c.ey2)) << c.what;
        }
    }
}

TEST_F(PlotTest, ClippedLinesTakeTheOpacityAndPlainLinesDoNot)
{
    plot->Opacity = 20;
    plot->CurrentThickness = 2;
    plot->SetColour(Colour{0, 0, 255});
    plot->ClipLine(0, 20, 10, 30);
    plot->DrawLine(0, 20, 10, 30);
    const auto& clipped = ShapeAt<LineShape>(1);
    const auto& plain = ShapeAt<LineShape>(2);
    EXPECT_EQ(clipped.BorderOpacity, 20);
    EXPECT_EQ(plain.BorderOpacity, 100);
    EXPECT_EQ(clipped.BorderWidth, 2);
    EXPECT_EQ(plain.BorderWidth, 2);
    EXPECT_EQ(plain.BorderColour, (Colour{0, 0, 255}));
}

TEST_F(PlotTest, DataLinesMapBothEndsBeforeClipping)
{
    plot->Xmin = 0;
    plot->Xmax = 10;
    plot->Ymin = 0;
    plot->Ymax = 1;
    plot->DrawClipLine(0, 0, 5, 2); // the end above the frame is cut at Top
    // The far end maps to (200, -235), 490 rows above the start; Top is reached after 245 of them,
    // at x 105.
    EXPECT_TRUE(SameLine(LastShape<LineShape>(), 10, 255, 10 + 190 * 245.0 / 490, 10));
}

TEST_F(PlotTest, CurvesJoinConsecutivePoints)
{
    plot->DrawCurve({0});
    plot->DrawCurve({0, 5, 50});
    EXPECT_EQ(Shapes(), 1); // no point, one point: nothing
    // Coordinates go in x, y pairs from index 1, so 99 is an x without its y.
    plot->DrawCurve({0, 5, 50, 15, 60, 25, 70, 99}); // the trailing odd element is ignored
    ASSERT_EQ(Shapes(), 3);
    EXPECT_TRUE(SameLine(ShapeAt<LineShape>(1), 5, 50, 15, 60));
    EXPECT_TRUE(SameLine(ShapeAt<LineShape>(2), 15, 60, 25, 70));

    plot->Clear();
    plot->Xmin = 0;
    plot->Xmax = 10;
    plot->Ymin = 0;
    plot->Ymax = 1;
    const std::vector<double> data{0, 0, 0, 5, 1};
    plot->DrawCurveTransform(data);
    EXPECT_TRUE(SameLine(LastShape<LineShape>(), 10, 255, 200, 10));
    // The mapping to pixels must not write into the caller's array.
    EXPECT_EQ(data, (std::vector<double>{0, 0, 0, 5, 1}));
}
