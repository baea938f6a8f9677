// The Scatter page: anchors and points of the radial anchor plot, and turning and spreading
// it by dragging from the press.
#include "StarTestData.h"

#include "plot/Colours.h"
#include "plots/star/RadialPlot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using Arrays::At;
using PlotTest::ShapesOf;

namespace {

struct Radial : StarTest::Ticks {
    Radial(const QString& table, const QStringList& ticked) : Ticks(table, ticked) { star.Zoom = 1; }
    void Draw() { Multivariate::DrawVectorPlot(*on.plot, *data, star, 370); }
};

// A: 0 .. 4, B: 0 .. 2. Row 1 at both minima, row 2 at A's maximum alone, row 3 at B's,
// row 4 at both maxima, row 5 at 3/4 of A's range and 1/4 of B's.
const QString kTwo = QStringLiteral("A\tB\n0\t0\n4\t0\n0\t2\n4\t2\n3\t0.5\n");

} // namespace

TEST(StarRadialDrawing, TwoAnchorsStandBelowAndAboveTheCentre)
{
    Radial r(kTwo, {"A", "B"});
    r.Draw();
    // The frame keeps 10 pixels inside the canvas: 350 x 350, centre (185, 185).
    const double radius = 0.45 * 350;
    const auto spokes = ShapesOf<LineShape>(r.Plot());
    ASSERT_EQ(spokes.size(), 2u);
    EXPECT_EQ(spokes[0].BorderColour, Colour::RGB(102, 102, 102));
    EXPECT_NEAR(spokes[0].X2, 185, 1e-9);
    EXPECT_NEAR(spokes[0].Y2, 185 + radius, 1e-9);
    EXPECT_NEAR(spokes[1].Y2, 185 - radius, 1e-9);
    // Points: at the centre for row 1 (S = 0), on A's anchor, on B's, at the centre, and
    // at cy + R (v1 - v2) / (v1 + v2) for row 5.
    const std::vector<int> expectedY = {185, static_cast<int>(std::lround(185 + radius)),
                                        static_cast<int>(std::lround(185 - radius)), 185,
                                        static_cast<int>(std::lround(185 + radius * (0.75 - 0.25) / 1.0))};
    ASSERT_EQ(UBound(r.Plot().SObs), 5);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(r.Plot().SObs[At(k)], k);
        EXPECT_EQ(r.Plot().SX[At(k)], 185) << k;
        EXPECT_EQ(r.Plot().SY[At(k)], expectedY[At(k - 1)]) << k;
    }
    EXPECT_EQ(ShapesOf<OvalShape>(r.Plot()).front().FillOpacity, 80);
    EXPECT_EQ(r.Plot().Opacity, 100);
}

TEST(StarRadialDrawing, NamesStandOutsideTheirAnchors)
{
    Radial r(QStringLiteral("A\tB\tC\tD\n1\t2\t3\t4\n2\t1\t4\t3\n"), {"A", "B", "C", "D"});
    r.Draw();
    // Four anchors: lower right, lower left, upper left, upper right.
    const auto texts = ShapesOf<TextShape>(r.Plot());
    ASSERT_EQ(texts.size(), 4u);
    const auto spokes = ShapesOf<LineShape>(r.Plot());
    EXPECT_GT(texts[0].X, spokes[0].X2);
    EXPECT_LT(texts[1].X, spokes[1].X2);
    EXPECT_LT(texts[2].X, spokes[2].X2);
    EXPECT_GT(texts[3].X, spokes[3].X2);
    EXPECT_GT(spokes[0].Y2, 185);
    EXPECT_LT(spokes[2].Y2, 185);
}

TEST(StarRadialDrawing, ZoomZeroGathersEveryPointAtTheCentreAndOneVariableDrawsNothing)
{
    Radial r(kTwo, {"A", "B"});
    r.star.Zoom = 0;
    r.Draw();
    for (int k = 1; k <= UBound(r.Plot().SObs); ++k) {
        EXPECT_EQ(r.Plot().SX[At(k)], 185);
        EXPECT_EQ(r.Plot().SY[At(k)], 185);
    }
    Radial one(kTwo, {"A"});
    one.Draw();
    EXPECT_EQ(one.Plot().Vectors.Shapes.size(), 1u);
}

TEST(StarRadialGesture, DragsTurnAndSpreadFromThePress)
{
    StarFields star;
    star.Zoom = 1;
    Multivariate::PressAt(star, 100, 100);
    EXPECT_FALSE(Multivariate::DragTo(star, 100, 100));
    EXPECT_TRUE(Multivariate::DragTo(star, 130, 150));
    EXPECT_DOUBLE_EQ(star.Rotate, 1);
    EXPECT_DOUBLE_EQ(star.Zoom, 2);
    // Measured from the press, not from the last drag; never below 0.
    EXPECT_TRUE(Multivariate::DragTo(star, 100, 0));
    EXPECT_EQ(star.Zoom, 0);
    EXPECT_EQ(star.Rotate, 0);
    // Back at the press point: a click, the press's values restored.
    EXPECT_TRUE(Multivariate::ReleaseAt(star, 100, 100));
    EXPECT_EQ(star.Zoom, 1);
    EXPECT_EQ(star.Rotate, 0);
    // A release elsewhere sets them from there.
    Multivariate::PressAt(star, 10, 10);
    EXPECT_FALSE(Multivariate::ReleaseAt(star, -20, 35));
    EXPECT_DOUBLE_EQ(star.Rotate, -1);
    EXPECT_DOUBLE_EQ(star.Zoom, 1.5);
    EXPECT_EQ(star.OldZoom, 1);
}
