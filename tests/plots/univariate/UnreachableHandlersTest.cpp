// What no control of the window reaches, built and held all the same: the normal distribution
// function over the histogram, the cumulative histogram, and the grid and frame commands.
#include "PolygonWindowHarness.h"

#include "numerics/NormalDistribution.h"
#include "plots/univariate/FittedCurve.h"

#include <cmath>

using UnivariateTest::Column;
using UnivariateTest::PolygonWindowTest;
using UnivariateTest::ShapesOf;

TEST(PolygonNormalCumulative, RisesFromTheLowerTailToTheUpperAcrossThePlot)
{
    PlotClass plot(nullptr);
    UnivariateTest::SetFrame(plot, {10, 10, 360, 200}, -3, 3, 0, 1);
    Univariate::ShowNormalCumulative(plot, {0.0}, 0, true);
    const auto lines = ShapesOf<LineShape>(plot);
    ASSERT_EQ(lines.size(), 120u); // a segment every 3 pixels
    // The frame's rows 10 (at 1) to 210 (at 0).
    auto height = [](double y) { return (210 - y) / 200; };
    EXPECT_NEAR(height(lines.front().Y), 1 - Numerics::NormalCumulative(-3), 1e-12);
    EXPECT_NEAR(height(lines[59].Y2), 0.5, 1e-12); // at t = 0
    EXPECT_NEAR(height(lines.back().Y2), 1 - Numerics::NormalCumulative(3), 1e-12);
    EXPECT_EQ(lines.front().BorderColour, (Colour{102, 102, 102}));
    // Fitted to values of mean 1 and sd 1: one half at t = 1.
    PlotClass fitted(nullptr);
    UnivariateTest::SetFrame(fitted, {10, 10, 360, 200}, -2, 4, 0, 1);
    Univariate::ShowNormalCumulative(fitted, {0.0, 0, 1, 2}, 0, false);
    EXPECT_NEAR(height(ShapesOf<LineShape>(fitted)[59].Y2), 0.5, 1e-12);
}

TEST_F(PolygonWindowTest, TheHiddenCumulativeBoxScalesTheHistogramToOne)
{
    Open(Column({1, 2, 2, 3, 5}));
    EXPECT_TRUE(Reach().CumulativeBox()->isHidden());
    ShowTab("Histogram");
    EXPECT_TRUE(Reach().CumulativeBox()->isHidden());
    Reach().CumulativeBox()->setChecked(true);
    window->DrawPlot();
    EXPECT_EQ(Reach().WindowPlot()->Ymax, 1);
    bool caption = false;
    for (const TextShape& t : ShapesOf<TextShape>(*Reach().WindowPlot())) caption = caption || t.Text == "Cumulative";
    EXPECT_TRUE(caption);
}

TEST_F(PolygonWindowTest, GridAndFrameCommandsReachThePlotOfTheirTabs)
{
    Open(Column({1, 2, 2, 3, 5}));
    ShowTab("Quantile");
    const auto guides = [&] {
        int n = 0;
        for (const LineShape& line : ShapesOf<LineShape>(*Reach().WindowPlot()))
            n += line.BorderColour == Colour::RGB(200, 200, 200);
        return n;
    };
    EXPECT_EQ(guides(), 3);
    EXPECT_FALSE(Reach().WindowPlot()->Frame);
    ASSERT_TRUE(window->MenuAction("EditGrid"));
    EXPECT_TRUE(Reach().Gridded());
    EXPECT_TRUE(Reach().WindowPlot()->Grid);
    EXPECT_EQ(guides(), 0); // the grid replaces the quartile guides
    ASSERT_TRUE(window->MenuAction("EditFrame"));
    EXPECT_TRUE(Reach().WindowPlot()->Frame);
    // The histogram takes the frame but never the grid; the box plot neither.
    ShowTab("Histogram");
    EXPECT_TRUE(Reach().WindowPlot()->Frame);
    EXPECT_FALSE(Reach().WindowPlot()->Grid);
    ShowTab("Box");
    EXPECT_FALSE(Reach().WindowPlot()->Frame);
    window->MenuAction("EditFrame");
    window->MenuAction("EditGrid");
    EXPECT_FALSE(Reach().Framed());
    EXPECT_FALSE(Reach().Gridded());
}
