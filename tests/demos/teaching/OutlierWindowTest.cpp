/*
 * Checks the window that fits a line to twenty points, the last of which can be dragged. Expected
 * positions are computed here from the plot rectangle and the window's own y range, then compared
 * with the shapes drawn. Tests either replace the points and redraw by hand, or emit the canvas's
 * drag signal and let the window refit.
 */
#include "common/DrawnShapes.h"
#include "OutlierWindowAccess.h"

#include "LeastSquaresTestData.h"
#include "numerics/Descriptive.h"
#include "numerics/Fits.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <gtest/gtest.h>

namespace TeachingTest {
namespace {

class OutlierWindowTest : public TeachingHarness {
protected:
    OutlierWindow::Access A() const { return {*window}; }
    void SetUp() override
    {
        window = OpenLearn<OutlierWindow>("LearnLSOutliers");
        ASSERT_NE(window, nullptr);
        window->grab();
    }
    const PlotClass& Plot() const { return *window->Plot(); }
    // Pixels per unit of y, read afresh at each call because a test may replace the range.
    double ys() const { return (Plot().Bottom - Plot().Top) / (A().Ymax() - A().YMin()); }
    // The blue line's ends as the fit (b0, b1) puts them.
    void ExpectLine(double b0, double b1, double tolerance) const
    {
        const LineShape* blue = nullptr;
        for (const Shape& shape : Plot().Vectors.Shapes)
            if (const auto* line = std::get_if<LineShape>(&shape); line && line->BorderColour.Blue == 255) blue = line;
        // The blue line must exist before its ends are read. They lie at x = 0 and x = 1, hence b0
        // on the left and b0 + b1 on the right; pixel y grows downwards, so heights are subtracted
        // from Bottom.
        ASSERT_NE(blue, nullptr);
        EXPECT_EQ(blue->X, Plot().Left);
        EXPECT_EQ(blue->X2, Plot().Right);
        EXPECT_NEAR(blue->Y, Plot().Bottom - (b0 - A().YMin()) * ys(), tolerance);
        EXPECT_NEAR(blue->Y2, Plot().Bottom - (b0 + b1 - A().YMin()) * ys(), tolerance);
    }
    std::vector<OvalShape> Discs() const
    {
        std::vector<OvalShape> discs;
        for (const Shape& shape : DrawnShapes::Of(Plot().Vectors))
            if (const auto* oval = std::get_if<OvalShape>(&shape)) discs.push_back(*oval);
        return discs;
    }
    OutlierWindow* window = nullptr;
};

TEST_F(OutlierWindowTest, OpensWithTwentyPointsInTheMiddleOfThePlot)
{
    EXPECT_EQ(window->windowTitle(), "Least-Squares Outliers");
    EXPECT_EQ(window->minimumSize(), QSize(400, 300));
    EXPECT_EQ(Plot().Left, 10);
    EXPECT_EQ(Plot().Bottom, A().ScatterPlot()->height() - 10);
    const auto discs = Discs();
    ASSERT_EQ(discs.size(), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        // Discs come in point order, so the last one is point 20, the movable point, and the only
        // red one.
        EXPECT_EQ(discs[i].FillColour.Red, i == 19 ? 255 : 0);
        EXPECT_GE(A().PX()[i + 1], 0.2);
        EXPECT_LT(A().PX()[i + 1], 0.8);
    }
    EXPECT_EQ(A().Ymax(), Numerics::Maximum(A().PY()));
}

TEST_F(OutlierWindowTest, FittedLineAgreesWithR)
{
    const FrozenPoints points = LeastSquaresPoints("unit");
    A().PX() = points.X;
    A().PY() = points.Y;
    // The range is set along with the points: it gives the drawing its scale, and ExpectLine reads
    // the same two values. Assigning them draws nothing, hence the call to DrawDemo.
    A().Ymax() = Numerics::Maximum(points.Y);
    A().YMin() = Numerics::Minimum(points.Y);
    window->DrawDemo();
    ExpectLine(points.Intercept, points.Slope, 1e-9);
}

TEST_F(OutlierWindowTest, DragMovesPointTwentyAndRefits)
{
    const std::vector<double> before = A().PX();
    // 40 pixels above the plot, to show that the drag is not held inside it: in a plot 200 pixels
    // high the point would land at 1.2 times the range above YMin.
    const int x = (Plot().Left + Plot().Right) / 2, y = Plot().Top - 40;
    emit A().ScatterPlot()->MouseDrag(x, y);
    EXPECT_DOUBLE_EQ(A().PX()[20], (x - Plot().Left) / static_cast<double>(Plot().Right - Plot().Left));
    EXPECT_DOUBLE_EQ(A().PY()[20], A().YMin() + (A().Ymax() - A().YMin()) * (Plot().Bottom - y) / (Plot().Bottom - Plot().Top));
    // The drag leaves the y range as it was, so the point now lies beyond it.
    EXPECT_GT(A().PY()[20], A().Ymax());
    for (std::size_t i = 1; i < 20; ++i) EXPECT_EQ(A().PX()[i], before[i]);
    // The red disc sits one pixel left of and above the pointer; the line is refitted.
    const OvalShape red = Discs().back();
    EXPECT_NEAR(red.X, x - 1, 1e-9);
    EXPECT_NEAR(red.Y, y - 1, 1e-9);
    std::vector<double> coef;
    // The expected fit includes the moved point; the other nineteen are unchanged.
    Numerics::LeastSquaresLine(A().PX(), A().PY(), coef);
    ExpectLine(coef[0], coef[1], 1e-9);
    EXPECT_TRUE(Enabled("EditCopy"));
}

} // namespace
} // namespace TeachingTest
