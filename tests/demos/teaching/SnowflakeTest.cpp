/*
 * Checks the snowflake's geometry at depths 0 to 5 and the window that draws it. The geometry
 * tests ask for a picture and compare its shapes with worked coordinates, y growing downwards. The
 * window test moves the slider and looks at one pixel that only the deeper figure covers.
 */
#include "demos/Snowflake.h"

#include "KochWindowAccess.h"
#include "TeachingHarness.h"
#include "plot/Canvas.h"

#include <QSlider>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace TeachingTest {
namespace {

std::vector<LineShape> Segments(const VectorPicture& picture)
{
    std::vector<LineShape> lines;
    for (const Shape& shape : picture.Shapes)
        if (const auto* line = std::get_if<LineShape>(&shape)) lines.push_back(*line);
    return lines;
}

TEST(Snowflake, TriangleAtDepthZero)
{
    const VectorPicture picture = Snowflake::Picture(0);
    EXPECT_EQ(picture.Width, 300);
    EXPECT_EQ(picture.Height, 340);
    // One background rectangle, placed by its centre, and then the three sides.
    ASSERT_EQ(picture.Count(), 4);
    const RectShape& background = picture.Item<RectShape>(0);
    EXPECT_EQ(background.X, 150);
    EXPECT_EQ(background.Y, 170);
    EXPECT_EQ(background.Width, 300);
    EXPECT_EQ(background.Height, 340);
    // White: 3 x 255.
    EXPECT_EQ(background.FillColour.Red + background.FillColour.Green + background.FillColour.Blue, 765);
    // Start and end point of each side. Each side starts where the one before it ended, and the
    // last ends where the first began.
    const double corners[3][4] = {{275, 258, 150, 42}, {150, 42, 25, 258}, {25, 258, 275, 258}};
    for (int i = 0; i < 3; ++i) {
        const LineShape& line = picture.Item<LineShape>(i + 1);
        EXPECT_EQ(line.X, corners[i][0]);
        EXPECT_EQ(line.Y, corners[i][1]);
        EXPECT_EQ(line.X2, corners[i][2]);
        EXPECT_EQ(line.Y2, corners[i][3]);
    }
}

TEST(Snowflake, SegmentsAndExtentByDepth)
{
    // The spike on the base stands on its middle third, 250/3 long, and is as high as an
    // equilateral triangle on it: 250/3 x sqrt(3)/2 = 72.17 below 258.
    const double lowest = 258 + 250 / (2 * std::sqrt(3.0));
    for (int depth = 0; depth <= 5; ++depth) {
        const VectorPicture picture = Snowflake::Picture(depth);
        const std::vector<LineShape> lines = Segments(picture);
        // Each level turns one segment into four, so there are 3 x 4^depth: 3, 12, 48 and so on up
        // to 3072.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(3 << (2 * depth))) << depth;
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const LineShape& l : lines) {
            minX = std::min({minX, l.X, l.X2});
            maxX = std::max({maxX, l.X, l.X2});
            minY = std::min({minY, l.Y, l.Y2});
            maxY = std::max({maxY, l.Y, l.Y2});
        }
        EXPECT_NEAR(minX, 25, 1e-9) << depth;
        EXPECT_NEAR(maxX, 275, 1e-9) << depth;
        EXPECT_NEAR(minY, 42, 1e-9) << depth;
        // Only the lower edge moves with depth; the spikes on the slanting sides stay within the
        // triangle's box.
        EXPECT_NEAR(maxY, depth == 0 ? 258 : lowest, 1e-9) << depth;
        // Each side of the triangle is one path, its segments written from its far end back.
        const std::size_t perSide = lines.size() / 3;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            // Skips the joint between two sides, where the path breaks off. At depth 1 a side has
            // 4 segments, so i = 3 and i = 7 are left out.
            if ((i + 1) % perSide == 0) continue;
            EXPECT_NEAR(lines[i].X, lines[i + 1].X2, 1e-9);
            EXPECT_NEAR(lines[i].Y, lines[i + 1].Y2, 1e-9);
        }
    }
    EXPECT_NEAR(lowest, 330.17, 0.005);
}

class SnowflakeWindowTest : public TeachingHarness {};

TEST_F(SnowflakeWindowTest, SliderRedrawsTheFigure)
{
    auto* window = new KochWindow;
    app.ShowDocumentWindow(window);
    EXPECT_EQ(window->windowTitle(), "Snowflake");
    EXPECT_EQ(window->size(), QSize(300, 370));
    // Rendering the window settles its layout and paints it before the canvas is read.
    window->grab();
    KochWindow::Access a{*window};
    const QImage triangle = a.KochCanvas()->Picture();
    ASSERT_EQ(triangle.size(), QSize(300, 340));
    // The lowest tip of the star at depth 1 is inked; the triangle leaves it white.
    const QPoint tip(150, 328);
    EXPECT_EQ(triangle.pixelColor(tip), QColor(Qt::white));
    a.KochSlider()->setValue(1);
    EXPECT_NE(a.KochCanvas()->Picture().pixelColor(tip), QColor(Qt::white));
    a.KochSlider()->setValue(0);
    // Going back to depth 0 must leave no trace of the star.
    EXPECT_EQ(a.KochCanvas()->Picture(), triangle);
    EXPECT_TRUE(Enabled("FileClose"));
    const int before = Documents();
    app.Dispatch(QStringLiteral("FileClose"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Documents(), before - 1);
}

} // namespace
} // namespace TeachingTest
