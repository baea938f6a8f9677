/*
 * Checks the least-squares fit against frozen R coefficients, then drives the demonstration window
 * through its sliders, menu and check box. The fixture opens the window on a fixed sequence of
 * uniform numbers and paints it once. A test then changes a control, which redraws, and compares
 * the numbers behind the window and the coloured lines in its plot with values worked out here.
 */
#include "LeastSquaresDemoWindowAccess.h"

#include "LeastSquaresTestData.h"
#include "numerics/Descriptive.h"
#include "numerics/Fits.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>

namespace TeachingTest {
namespace {

TEST(LeastSquaresLineReference, AgreesWithR)
{
    const struct {
        const char* set;
        double tolerance; // relative
    } sets[] = {{"unit", 1e-12}, {"offset", 1e-9}};
    for (const auto& [set, tolerance] : sets) {
        const FrozenPoints points = LeastSquaresPoints(set);
        // Element 0 is unused, so twenty points make a length of 21.
        ASSERT_EQ(points.X.size(), 21u);
        std::vector<double> coef;
        Numerics::LeastSquaresLine(points.X, points.Y, coef);
        // coef[0] is the intercept and coef[1] the slope. The tolerance scales with R's value:
        // 1e-9 on an intercept of 1000 would allow 1e-6.
        EXPECT_NEAR(coef[0], points.Intercept, tolerance * std::abs(points.Intercept)) << set;
        EXPECT_NEAR(coef[1], points.Slope, tolerance * std::abs(points.Slope)) << set;
    }
}

class LeastSquaresDemoTest : public TeachingHarness {
protected:
    LeastSquaresDemoWindow::Access A() const { return {*window}; }
    void SetUp() override
    {
        window = OpenLearn<LeastSquaresDemoWindow>("LearnLeastSquares");
        ASSERT_NE(window, nullptr);
        // Grabbing renders the window, so the plot has been laid out and drawn before a test reads
        // its shapes.
        window->grab();
    }
    // Sum of squared residuals from the user's line at the given slider positions.
    double SSE(int slope, int intercept) const
    {
        // Both sliders are neutral at 50: slope 0, height at the mean of y. Slope 80 gives 30 / 40
        // = 0.75, and intercept 30 gives 1 - 20 / 50 = 0.6 times the mean. The height c is taken
        // at XMean, so the slope turns the line about that point.
        const double s = (slope - 50) / 40.0, c = A().YMean() * (1 + (intercept - 50) / 50.0);
        double sse = 0;
        for (std::size_t i = 1; i <= 20; ++i) sse += std::pow(A().Y()[i] - (s * (A().X()[i] - A().XMean()) + c), 2);
        return sse;
    }
    // Picks lines by exact colour with no green: (0, 255) finds the user's blue line, (255, 0) the
    // red least-squares line. Black lines match neither.
    std::vector<LineShape> Lines(int red, int blue) const
    {
        std::vector<LineShape> lines;
        for (const Shape& shape : window->Plot()->Vectors.Shapes)
            if (const auto* line = std::get_if<LineShape>(&shape);
                line && line->BorderColour.Red == red && line->BorderColour.Green == 0 && line->BorderColour.Blue == blue)
                lines.push_back(*line);
        return lines;
    }
    // The points of every test are the same.
    Platform::SequenceRandom random{{0.13, 0.71, 0.42, 0.88, 0.27, 0.56, 0.05, 0.93, 0.34, 0.61, 0.77}};
    LeastSquaresDemoWindow* window = nullptr;
};

TEST_F(LeastSquaresDemoTest, OpensWithTheResidualBarAtTwentyFiveTimesSSQ)
{
    EXPECT_EQ(window->windowTitle(), "Least-Squares Demo");
    EXPECT_EQ(window->minimumSize(), QSize(400, 375));
    EXPECT_EQ(A().ObjectiveMenu()->currentText(), "Residual Error");
    EXPECT_EQ(A().SSQ(), Numerics::SquaredDeviations(A().Y()));
    // The bar stops at 100, reached when SSQ is 4; an SSQ of 2.5 reads 62, since the cast drops
    // the half.
    EXPECT_EQ(A().ResidualBar()->value(), std::min(100, static_cast<int>(25 * A().SSQ())));
    // The blue line is level at the mean of y.
    const auto blue = Lines(0, 255);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue[0].Y, blue[0].Y2);
    EXPECT_NEAR(blue[0].Y, window->Plot()->YTransform(A().YMean()), 1e-9);
}

TEST_F(LeastSquaresDemoTest, SlidersSetSlopeAndHeight)
{
    const struct {
        int slope, intercept;
    } rows[] = {{0, 50}, {100, 50}, {50, 0}, {50, 100}, {80, 30}};
    for (const auto& row : rows) {
        A().SlopeSlider()->setValue(row.slope);
        A().InterceptSlider()->setValue(row.intercept);
        // Objective is compared without the bar's cap of 100, so a poor line may well give more.
        EXPECT_EQ(A().Objective(), static_cast<int>(SSE(row.slope, row.intercept) * 25)) << row.slope << " " << row.intercept;
    }
    // Slope +1.25 through (XMean, 2 YMean): the blue line's ends in pixels, unless clipped.
    window->Plot()->Ymin = -5;
    window->Plot()->Ymax = 5;
    // The wider range has to be set before the sliders move, because it is their redraw that turns
    // the line into pixels.
    A().SlopeSlider()->setValue(100);
    A().InterceptSlider()->setValue(100);
    const auto blue = Lines(0, 255);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_NEAR(blue[0].Y, window->Plot()->YTransform(2 * A().YMean() - 1.25 * A().XMean()), 1e-9);
    EXPECT_NEAR(blue[0].Y2, window->Plot()->YTransform(2 * A().YMean() + 1.25 * (1 - A().XMean())), 1e-9);
}

TEST_F(LeastSquaresDemoTest, RSquaredReadsZeroAtTheMeanAndAnEmptyBarBelowIt)
{
    A().ObjectiveMenu()->setCurrentText(QStringLiteral("R-Squared"));
    // With both sliders at 50 the line is level at the mean of y, so its squared error equals SSQ
    // and 1 - SSE / SSQ is 0.
    EXPECT_EQ(A().ResidualBar()->value(), 0);
    EXPECT_EQ(A().Objective(), 0);
    // Near the least-squares line the bar is long; a slope against the points makes R-squared
    // negative, and the bar empties rather than keep its last length.
    A().SlopeSlider()->setValue(82);
    EXPECT_GT(A().ResidualBar()->value(), 30);
    A().SlopeSlider()->setValue(0);
    // Objective keeps the negative value; the bar alone is held at 0.
    EXPECT_LT(A().Objective(), 0);
    EXPECT_EQ(A().ResidualBar()->value(), 0);
}

TEST_F(LeastSquaresDemoTest, LeastSquaresLineAgreesWithR)
{
    const FrozenPoints points = LeastSquaresPoints("unit");
    A().X() = points.X;
    A().Y() = points.Y;
    window->Plot()->Ymin = -5;
    window->Plot()->Ymax = 5;
    EXPECT_TRUE(Lines(255, 0).empty());
    // Ticking the box redraws, which is when the replaced points and range reach the plot.
    A().LSCheck()->setChecked(true);
    const auto red = Lines(255, 0);
    ASSERT_EQ(red.size(), 1u);
    EXPECT_NEAR(red[0].Y, window->Plot()->YTransform(points.Intercept), 1e-9);
    // The plot's x axis runs from 0 to 1, so the right end lies at intercept plus slope.
    EXPECT_NEAR(red[0].Y2, window->Plot()->YTransform(points.Intercept + points.Slope), 1e-9);
    A().LSCheck()->setChecked(false);
    EXPECT_TRUE(Lines(255, 0).empty());
    EXPECT_TRUE(Enabled("FileSave"));
}

} // namespace
} // namespace TeachingTest
