
/*
 * Checks the power function against R, then the window that draws it as a curve over effects from
 * 0 to 2. The fixture opens and paints the window. Tests then move the sliders or emit the
 * canvas's mouse signal, which sets or clears a marked effect, and read the result from the plot's
 * shapes: black curve segments, grey guide lines and text labels. ShowX holds the marked effect,
 * and a negative value means that there is no mark.
 */
#include "PowerWindowAccess.h"
#include "TeachingHarness.h"
#include "numerics/ContinuousDistributions.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "plots/PlotTestHelpers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace TeachingTest {
namespace {

TEST(PowerCurveReference, ShiftedCentralTAgreesWithR)
{
    const auto rows = FixtureRows("power-curve.txt");
    ASSERT_EQ(rows.size(), 60u);
    for (const QStringList& f : rows) {
        // The fixture's columns are n, alpha, effect and R's power, in the order of the arguments.
        // The tolerance is relative, so small powers are held to the same number of digits.
        const double power = Numerics::PowerOneSample(f[0].toInt(), f[1].toDouble(), f[2].toDouble());
        EXPECT_NEAR(power, f[3].toDouble(), 1e-12 * f[3].toDouble()) << f.join(u' ').toStdString();
    }
}

class PowerWindowTest : public TeachingHarness {
protected:
    PowerWindow::Access A() const { return {*window}; }
    void SetUp() override
    {
        window = OpenLearn<PowerWindow>("LearnPower");
        ASSERT_NE(window, nullptr);
        window->grab(); // the first paint draws
    }
    const PlotClass& Plot() const { return *window->Plot(); }
    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const Shape& shape : Plot().Vectors.Shapes)
            if (const auto* text = std::get_if<TextShape>(&shape)) texts.push_back(text->Text);
        return texts;
    }
    bool HasText(const QString& text) const
    {
        // Labels are matched whole, so "0.05" is not found inside "α = 0.05".
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    int GreyLines() const
    {
        int count = 0;
        // A red component of 102 marks the grey guide lines and tells them from the black curve.
        for (const Shape& shape : Plot().Vectors.Shapes)
            if (const auto* line = std::get_if<LineShape>(&shape); line && line->BorderColour.Red == 102) ++count;
        return count;
    }
    // Coordinates are canvas pixels, the same as those of the plot rectangle, so Plot().Left is
    // the effect 0.
    void Click(int x, int y) { emit A().PowerPlot()->MouseDown(x, y); }
    PowerWindow* window = nullptr;
};

TEST_F(PowerWindowTest, OpensWithTheCurveForTenAndFivePercent)
{
    EXPECT_EQ(window->windowTitle(), "Power");
    EXPECT_EQ(window->minimumSize(), QSize(400, 375));
    EXPECT_EQ(A().nText()->text(), "n = 10");
    EXPECT_EQ(A().AlphaText()->text(), "α = 0.05");
    EXPECT_EQ(A().ShowX(), -1);
    EXPECT_EQ(GreyLines(), 0);

    // The last 100 shapes are the curve, from phi = 0 to 2 in steps of 0.02, through R's values.
    std::map<int, double> reference;
    // Keys are segment numbers: an effect of 1 becomes 50. Rounding is needed because a decimal
    // such as 0.58 times 50 may fall just short of a whole number, which a plain cast would lower
    // by one.
    for (const QStringList& f : FixtureRows("power-curve.txt"))
        if (f[0] == u"10" && f[1] == u"0.05") reference[static_cast<int>(std::lround(f[2].toDouble() * 50))] = f[3].toDouble();
    ASSERT_EQ(reference.size(), 5u);
    const auto& shapes = Plot().Vectors.Shapes;
    ASSERT_GE(shapes.size(), 100u);
    const std::size_t first = shapes.size() - 100;
    for (const auto& [i, power] : reference) {
        const bool end = i == 100;
        // Segment i starts at effect i / 50. Effect 2 would be segment 100, which does not exist,
        // so it is read from the far end of segment 99.
        const auto& line = std::get<LineShape>(shapes[first + static_cast<std::size_t>(end ? 99 : i)]);
        EXPECT_NEAR(end ? line.X2 : line.X, PlotTest::CanvasX(Plot(), i / 50.0), 1e-9) << i;
        EXPECT_NEAR(end ? line.Y2 : line.Y, PlotTest::CanvasY(Plot(), power), 1e-9) << i;
        EXPECT_EQ(line.BorderColour.Red, 0);
    }
}

TEST_F(PowerWindowTest, ClickAtTheLeftEdgeMarksAlpha)
{
    Click(Plot().Left, (Plot().Top + Plot().Bottom) / 2);
    EXPECT_EQ(A().ShowX(), 0.0);
    EXPECT_TRUE(HasText("0.00"));
    // With no effect, the power is the chance of a false rejection, alpha itself, so the guide
    // reads 0.05 here and 0.10 once alpha is raised.
    EXPECT_TRUE(HasText("0.05"));
    // One guide for the effect and one for the power.
    EXPECT_EQ(GreyLines(), 2);
    // The mark stays through a slider change, at the power of the new curve.
    A().AlphaSlider()->setValue(10);
    EXPECT_EQ(A().AlphaText()->text(), "α = 0.10");
    EXPECT_TRUE(HasText("0.10"));
    // A click outside the plot rectangle clears it.
    Click(Plot().Left - 5, Plot().Top + 5);
    EXPECT_LT(A().ShowX(), 0.0);
    EXPECT_EQ(GreyLines(), 0);
}

TEST_F(PowerWindowTest, LabelsTurnAwayFromTheRightAndTopEdges)
{
    // With n = 50 and an effect of 2 the power rounds to 1.00, so both labels are pushed against
    // an edge at once.
    A().nSlider()->setValue(50);
    Click(Plot().Right, Plot().Top + 5);
    EXPECT_EQ(A().ShowX(), 2.0);
    // The effect axis runs from 0 to 2 across the plot, so the guide at 2 stands on its right
    // edge; the grey vertical line drawn there is that guide.
    const double guide = Plot().Right;
    int guides = 0;
    for (const Shape& shape : Plot().Vectors.Shapes)
        if (const auto* line = std::get_if<LineShape>(&shape); line && line->BorderColour.Red == 102 && line->X == line->X2)
            guides += line->X == guide;
    EXPECT_EQ(guides, 1);
    // The whole effect label, as the painter's font measures it (centred on its anchor), ends
    // left of the guide and starts inside the plot; the power label (1.00) hangs below its guide.
    int labels = 0;
    for (const Shape& shape : Plot().Vectors.Shapes)
        if (const auto* text = std::get_if<TextShape>(&shape)) {
            if (text->Text == u"2.00") {
                ++labels;
                // The shape may name no real font; the application's family then stands in, so the
                // width measured is that of the text as painted.
                QFont font(text->Font.isEmpty() || text->Font == u"System" ? QGuiApplication::font().family() : text->Font);
                font.setPixelSize(static_cast<int>(std::lround(text->Size)));
                const double width = QFontMetricsF(font).horizontalAdvance(QStringLiteral("2.00"));
                // A width of zero would let the two edge checks pass without testing the label's
                // extent.
                ASSERT_GT(width, 0.0);
                EXPECT_LE(text->X + width / 2, guide) << "the label ends at " << text->X + width / 2;
                EXPECT_GE(text->X - width / 2, Plot().Left);
            }
            // Pixel y grows downwards, so a greater Y is below the guide. This is skipped if the
            // label is missing, which the HasText check at the end rules out.
            if (text->Text == u"1.00") EXPECT_GT(text->Y, PlotTest::CanvasY(Plot(), 1.0));
        }
    EXPECT_EQ(labels, 1);
    EXPECT_TRUE(HasText("2.00"));
    EXPECT_TRUE(HasText("1.00"));
}

TEST_F(PowerWindowTest, ResizingKeepsTheMarkAndGrowsThePlot)
{
    Click(Plot().Left + Plot().Width() / 2, Plot().Top + 10);
    const double mark = A().ShowX();
    const int width = Plot().Width();
    // The window sits inside a parent that sets its size, so the parent is resized; the grab then
    // forces the redraw.
    window->parentWidget()->resize(600, 500);
    window->grab();
    EXPECT_GT(Plot().Width(), width);
    // The mark is kept as an effect, not a pixel, so it stays exactly equal although its place on
    // the canvas moves.
    EXPECT_EQ(A().ShowX(), mark);
    EXPECT_TRUE(Enabled("EditCopy"));
    EXPECT_TRUE(Enabled("FileSave"));
    app.Dispatch(QStringLiteral("EditCopy"));
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

} // namespace
} // namespace TeachingTest
