// The Bubble tab: bubble radii and hands from the third variable's fraction, the size that a
// horizontal drag sets, and values that give no range (one value, one row) or extreme ones.
#include "Plot3DHarness.h"

#include "plots/common/RecordedShapes.h"
#include "plots/threed/BubblePlot.h"
#include "plots/threed/CubeAxis.h"

#include <cmath>

using namespace Plot3DTest;

namespace {

const char* const kThree = "x\ty\tz\n1\t1\t0\n2\t3\t10\n3\t2\t5\n";

} // namespace

class Plot3DBubbleTest : public Plot3DWindowTest {
protected:
    void OpenThree()
    {
        Open(kThree);
        Show("z", "x", "y");
        ShowTab("Bubble");
    }
    // The hand drawn from point k of the hit list.
    LineShape Hand(int k) const
    {
        for (const LineShape& line : PlotTest::ShapesOf<LineShape>(Plot()))
            if (line.X == Plot().SX[Arrays::At(k)] && line.Y == Plot().SY[Arrays::At(k)]) return line;
        ADD_FAILURE() << "no hand from point " << k;
        return {};
    }
};

// At the opening size (0.5) the smallest third value has radius 2, the largest 14 and the
// middle one 12 sqrt(0.5) + 2; the bubbles are filled at 20 % and outlined in full.
TEST_F(Plot3DBubbleTest, RadiiFollowTheSquareRootOfTheFraction)
{
    OpenThree();
    const auto bubbles = Ovals();
    ASSERT_EQ(bubbles.size(), 3u);
    EXPECT_DOUBLE_EQ(bubbles[0].Width, 2 * 2.0);
    EXPECT_DOUBLE_EQ(bubbles[1].Width, 2 * 14.0);
    EXPECT_NEAR(bubbles[2].Width / 2, 10.49, 0.005);
    EXPECT_DOUBLE_EQ(bubbles[2].Width / 2, 12 * std::sqrt(0.5) + 2);
    for (const OvalShape& bubble : bubbles) {
        EXPECT_EQ(bubble.FillOpacity, 20);
        EXPECT_EQ(bubble.BorderOpacity, 100);
    }
    EXPECT_EQ(Plot().Opacity, 100);
    // Axes titled by the first two variables; the points at the data's pixels, recorded.
    const auto texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "x"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "y"), texts.end());
    ASSERT_EQ(UBound(Plot().SObs), 3);
    EXPECT_EQ(Plot().SX[1], static_cast<int>(PlotTest::CanvasX(Plot(), 1)));
    EXPECT_EQ(Plot().SY[2], static_cast<int>(PlotTest::CanvasY(Plot(), 3)));
}

// A drag of 50 pixels right from 0.5 gives the largest size (radius 24, hand 33); 50 left the
// smallest (radii 2 to 4, hand 3); vertical travel changes nothing; the release sets the
// size by the same rule without redrawing.
TEST_F(Plot3DBubbleTest, HorizontalDragSetsTheSize)
{
    OpenThree();
    ASSERT_TRUE(window->BubbleCanvas_MouseDown(100, 100));
    window->BubbleCanvas_MouseDrag(150, 100);
    EXPECT_DOUBLE_EQ(A().XSlider(), 1);
    EXPECT_DOUBLE_EQ(Ovals()[1].Width, 2 * 24.0);
    window->BubbleCanvas_MouseDrag(400, 160);
    EXPECT_DOUBLE_EQ(A().XSlider(), 1);
    window->BubbleCanvas_MouseUp(150, 300);
    EXPECT_DOUBLE_EQ(A().XSlider(), 1);
    Choose(A().BubbleMenu(), "Direction");
    EXPECT_NEAR(Hand(2).X2 - Hand(2).X, 33, 1e-12);

    window->BubbleCanvas_MouseDown(100, 100);
    window->BubbleCanvas_MouseDrag(100, 40);
    EXPECT_DOUBLE_EQ(A().XSlider(), 1);
    window->BubbleCanvas_MouseDrag(0, 40);
    EXPECT_DOUBLE_EQ(A().XSlider(), 0);
    EXPECT_NEAR(Hand(2).X2 - Hand(2).X, 3, 1e-12);
    Choose(A().BubbleMenu(), "Bubble");
    EXPECT_DOUBLE_EQ(Ovals()[0].Width, 4);
    EXPECT_DOUBLE_EQ(Ovals()[1].Width, 8);
    window->BubbleCanvas_MouseUp(75, 40);
    EXPECT_DOUBLE_EQ(A().XSlider(), 0.75);
    EXPECT_DOUBLE_EQ(Ovals()[1].Width, 8); // not redrawn
}

// "Direction": a dot of radius 2 and a hand of 18 pixels pointing left for the smallest third
// value, up for the middle one and right for the largest.
TEST_F(Plot3DBubbleTest, HandsPointLeftUpAndRight)
{
    OpenThree();
    Choose(A().BubbleMenu(), "Direction");
    ASSERT_EQ(Ovals().size(), 3u);
    for (const OvalShape& dot : Ovals()) EXPECT_DOUBLE_EQ(dot.Width, 4);
    struct Case {
        int point;
        double dx, dy;
    };
    for (const Case& c : {Case{1, -18, 0}, Case{3, 0, -18}, Case{2, 18, 0}}) {
        const LineShape hand = Hand(c.point);
        EXPECT_NEAR(hand.X2 - hand.X, c.dx, 1e-12) << c.point;
        EXPECT_NEAR(hand.Y2 - hand.Y, c.dy, 1e-12) << c.point;
    }
    EXPECT_EQ(Plot().Opacity, 100);
}

// A third variable with one value gives every point the middle fraction: bubbles of radius
// 12 sqrt(0.5) + 2 and hands pointing up. One row, or values at the ends of the double
// range, draw only finite shapes on both tabs, fits included.
TEST_F(Plot3DBubbleTest, NoRangeAndExtremeValuesDrawFinitely)
{
    Open("x\ty\tz\n1\t2\t7\n2\t1\t7\n3\t3\t7\n");
    Show("z", "x", "y");
    ShowTab("Bubble");
    ASSERT_EQ(Ovals().size(), 3u);
    for (const OvalShape& bubble : Ovals()) EXPECT_DOUBLE_EQ(bubble.Width / 2, 12 * std::sqrt(0.5) + 2);
    Choose(A().BubbleMenu(), "Direction");
    EXPECT_NEAR(Hand(1).Y2 - Hand(1).Y, -18, 1e-12);
    EXPECT_NEAR(Hand(1).X2 - Hand(1).X, 0, 1e-12);
    window.reset();
    data.reset();

    for (const char* text : {"x\ty\tz\n4\t5\t6\n", "x\ty\tz\n1e308\t-1e308\t1\n-1e308\t1e308\t2\n0\t5e-324\t1e308\n",
                             "x\ty\tz\n1\t1\t1\n1\t1\t1\n1\t1\t1\n"}) {
        Open(QString::fromLatin1(text));
        Show("z", "x", "y");
        for (const char* tab : {"Scatter", "Bubble"}) {
            ShowTab(tab);
            for (const char* fit : {"None", "LS Linear", "LS Quadratic"}) {
                Choose(A().ScatterFitMenu(), fit);
                for (const char* shape : {"Bubble", "Direction"}) {
                    Choose(A().BubbleMenu(), shape);
                    EXPECT_TRUE(PlotsTest::AllFinite(Plot().Vectors)) << text << tab << fit << shape;
                    // Cube coordinates are finite for every finite value, so every case is a point.
                    if (tab == std::string("Scatter")) {
                        EXPECT_EQ(UBound(Plot().SObs), UBound(ExtractedRows())) << text;
                    }
                }
            }
        }
        window.reset();
        data.reset();
    }
}

// More cases than shapes drawn one by one: the bubbles are merged per cell, at most
// MostShapes of them, the densest cells the most opaque; every case stays in the hit list.
TEST_F(Plot3DBubbleTest, ManyCasesAreMergedIntoBoundedBubbles)
{
    const int n = ThreeD::MostShapes + 5000;
    QString text = QStringLiteral("x\ty\tz\n");
    for (int i = 0; i < n; ++i) text += QStringLiteral("%1\t%2\t%3\n").arg(i % 97).arg((i * 7) % 89).arg(i % 13);
    Open(text);
    Show("z", "x", "y");
    ShowTab("Bubble");
    const auto bubbles = Ovals();
    ASSERT_GE(bubbles.size(), 1u);
    EXPECT_LE(bubbles.size(), static_cast<std::size_t>(ThreeD::MostShapes));
    double densest = 0;
    for (const OvalShape& bubble : bubbles) densest = std::max(densest, bubble.FillOpacity);
    EXPECT_GT(densest, 20);
    EXPECT_EQ(UBound(Plot().SObs), n);
}

// The cube coordinate: the smallest value on one face, the largest on the other, a variable
// of one value in the middle, and a range wider than the largest double still finite.
TEST(Plot3DCubeAxis, MapsTheRangeOntoMinusOneToOne)
{
    const ThreeD::CubeAxis axis = ThreeD::CubeAxis::Of({0, 2, 4, 10});
    EXPECT_EQ(axis.Coordinate(2), -1);
    EXPECT_EQ(axis.Coordinate(4), -0.5);
    EXPECT_EQ(axis.Coordinate(10), 1);
    EXPECT_EQ(ThreeD::CubeAxis(7, 7).Coordinate(7), 0);
    const ThreeD::CubeAxis wide(-1e308, 1e308);
    EXPECT_EQ(wide.Coordinate(-1e308), -1);
    EXPECT_EQ(wide.Coordinate(0), 0);
    EXPECT_EQ(wide.Coordinate(1e308), 1);
}
