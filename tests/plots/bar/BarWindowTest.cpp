// The categorical plots window's Bar tab through the application, on mtcars with cyl, gear
// and am as text categories: bar lengths against R's tables, the colourings, Swap Axes.
#include "BarWindowHarness.h"
#include "common/DrawnText.h"
#include "common/ChildWindowAccess.h"

#include "data/DataWindow.h"
#include "plot/Colours.h"

#include <algorithm>
#include <cmath>

using BarTest::Box;
using BarTest::R;

namespace {

class BarWindowTest : public BarTest::BarWindowHarness {
protected:
    // The canvas's plot frame at the designed size: 400 x 375 pixels.
    static constexpr double Bottom = 330;
    static constexpr double Height = 320;
};

const char* const kCyl[] = {"eight", "four", "six"}; // the data window's order: by count
const char* const kGear[] = {"three", "four", "five"};

std::string Key(const char* a, const char* b, const char* c) { return std::string(a) + "." + b + "." + c; }

} // namespace

TEST_F(BarWindowTest, OpensOnTheFirstCategoryWithVerticalBlackBarsOfItsCounts)
{
    Open(BarTest::Cars());
    EXPECT_EQ(window->windowTitle(), "Categorical Plots");
    EXPECT_EQ(window->size(), QSize(440, 530));
    EXPECT_EQ(window->minimumSize(), QSize(440, 400));
    ASSERT_EQ(Reach().VariableMenu()->count(), 3);
    EXPECT_EQ(Reach().VariableMenu()->currentText(), "cyl");
    EXPECT_EQ(Reach().VariableMenu()->itemText(1), "am");
    EXPECT_EQ(Reach().VariableMenu()->itemText(2), "gear");
    EXPECT_EQ(Reach().GroupMenu()->count(), 4);
    EXPECT_EQ(Reach().GroupMenu()->currentText(), "None");
    EXPECT_EQ(Reach().PlotPanel()->tabText(Reach().PlotPanel()->currentIndex()), "Bar");
    EXPECT_FALSE(Reach().ProportionBox()->isChecked());
    EXPECT_FALSE(Reach().StackBox()->isChecked());
    EXPECT_FALSE(Reach().PlotHorizontal());
    EXPECT_FALSE(Reach().StackBox()->isVisible());
    EXPECT_EQ(window->Fields().KID, 0);

    const std::vector<Box> fills = Fills();
    const std::vector<Box> outlines = Outlines();
    ASSERT_EQ(fills.size(), 3u);
    ASSERT_EQ(outlines.size(), 3u);
    const double w = (Plot().Right - Plot().Left) / 3.0;
    for (int i = 0; i < 3; ++i) {
        const double length = Height * R(std::string("cyl.") + kCyl[i]) / R("cyl.eight");
        const int centre = static_cast<int>(Plot().Left + (i + 1) * w - w / 2);
        SCOPED_TRACE(kCyl[i]);
        EXPECT_EQ(fills[i].Fill, Colours::Black);
        EXPECT_NEAR(fills[i].X, centre - 0.4 * w, 1e-9);
        EXPECT_NEAR(fills[i].Y, Bottom, 1e-9);
        EXPECT_NEAR(fills[i].W, 0.8 * w, 1e-9);
        EXPECT_NEAR(fills[i].H, -length, 1e-9);
        EXPECT_NEAR(outlines[i].H, -length, 1e-9);
        EXPECT_EQ(fills[i].Opacity, 100);
    }
    const std::vector<std::string> texts = Texts();
    const std::vector<std::string> tail(texts.end() - 4, texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"cyl", "eight", "four", "six"}));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Count"), texts.end());
    EXPECT_EQ(Plot().Ymax, R("cyl.eight"));
}

TEST_F(BarWindowTest, ProportionsChangeOnlyTheAxis)
{
    Open(BarTest::Cars());
    const std::vector<Box> counts = Fills();
    Reach().ProportionBox()->setChecked(true);
    const std::vector<Box> shares = Fills();
    ASSERT_EQ(shares.size(), counts.size());
    for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(shares[i].H, counts[i].H);
    EXPECT_EQ(Plot().Ymin, 0);
    EXPECT_DOUBLE_EQ(Plot().Ymax, R("cyl.eight") / 32);
    const std::vector<std::string> texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Proportion"), texts.end());
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Count"), texts.end());
}

TEST_F(BarWindowTest, CategoricalColouringCutsBarsSideBySideOrStacked)
{
    Open(BarTest::Cars());
    ColourBy("gear");
    EXPECT_TRUE(Reach().StackBox()->isVisible());
    // Side by side: sub-bar j of level i is gear level j, on the scale of the largest cell.
    double largest = 0;
    for (const char* c : kCyl)
        for (const char* g : kGear) largest = std::max(largest, R(Key("cyl.gear", c, g)));
    std::vector<Box> fills = Fills();
    ASSERT_EQ(fills.size(), 9u);
    ASSERT_EQ(Outlines().size(), 9u);
    const double w = (Plot().Right - Plot().Left) / 3.0;
    const int t = static_cast<int>(0.8 * w / 3);
    for (int i = 0; i < 3; ++i) {
        const int e = static_cast<int>(Plot().Left + (i + 1) * w - w / 2 - 0.4 * w);
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(Key("side", kCyl[i], kGear[j]));
            const Box& b = fills[static_cast<std::size_t>(3 * i + j)];
            EXPECT_EQ(b.Fill, Numerics::GroupColour(j + 1));
            EXPECT_NEAR(b.H, -Height * R(Key("cyl.gear", kCyl[i], kGear[j])) / largest, 1e-9);
            EXPECT_NEAR(b.X, static_cast<int>(e + t * (j + 1) - t / 2.0) - t / 2.0, 1e-9);
            EXPECT_NEAR(b.W, t, 1e-9);
        }
    }
    // Stacked: the segments end to end from the axis, on the scale of the largest bar.
    Reach().StackBox()->setChecked(true);
    const double longest = R("cyl.eight");
    fills = Fills();
    const std::vector<Box> outlines = Outlines();
    ASSERT_EQ(fills.size(), 9u);
    ASSERT_EQ(outlines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        double along = 0;
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(Key("stacked", kCyl[i], kGear[j]));
            const Box& b = fills[static_cast<std::size_t>(3 * i + j)];
            const double length = Height * R(Key("cyl.gear", kCyl[i], kGear[j])) / longest;
            EXPECT_EQ(b.Fill, Numerics::GroupColour(j + 1));
            EXPECT_NEAR(b.Y, Bottom - along, 1e-9);
            EXPECT_NEAR(b.H, -length, 1e-9);
            along += length;
        }
        EXPECT_NEAR(outlines[static_cast<std::size_t>(i)].H, -Height * R(std::string("cyl.") + kCyl[i]) / longest,
                    1e-9);
    }
    // Stacked proportions: every bar reaches the full length, the axis runs to 1.
    Reach().ProportionBox()->setChecked(true);
    EXPECT_EQ(Plot().Ymax, 1);
    ASSERT_EQ(Outlines().size(), 3u); // a bar per cylinder count
    for (const Box& b : Outlines()) EXPECT_NEAR(b.H, -Height, 1e-9);
    // Another colouring hides the box and keeps its tick.
    ColourBy(QString());
    EXPECT_FALSE(Reach().StackBox()->isVisible());
    EXPECT_TRUE(Reach().StackBox()->isChecked());
}

TEST_F(BarWindowTest, NumericColouringShadesEachBarWithTheMissingPartInBlue)
{
    Open(BarTest::Cars());
    ColourBy("wt");
    EXPECT_FALSE(Reach().StackBox()->isVisible());
    const std::vector<Box> fills = Fills();
    // eight and four each have missing weights, six none.
    ASSERT_EQ(fills.size(), 5u);
    const double most = R("cyl.eight");
    std::size_t f = 0;
    for (const char* level : kCyl) {
        SCOPED_TRACE(level);
        const double n = R(std::string("cyl.") + level);
        const double missing = R(std::string("wt.missing.") + level);
        EXPECT_EQ(fills[f].Fill, Graphs::ShadeColour(R(std::string("wt.shade.") + level)));
        EXPECT_NEAR(fills[f].H, -Height * n / most, 1e-9);
        ++f;
        if (missing > 0) {
            EXPECT_EQ(fills[f].Fill, Colour::RGB(0, 0, 255));
            EXPECT_NEAR(fills[f].H, -Height * missing / most, 1e-9);
            EXPECT_EQ(fills[f].Y, Bottom);
            ++f;
        }
    }
}

TEST_F(BarWindowTest, SwapAxesLaysTheBarsFlatOnTheBarTabOnly)
{
    Open(BarTest::Cars());
    EXPECT_TRUE(window->MenuAction(QStringLiteral("EditSwapAxes")));
    EXPECT_TRUE(Reach().PlotHorizontal());
    std::vector<Box> fills = Fills();
    ASSERT_EQ(fills.size(), 3u);
    const double w = Height / 3;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kCyl[i]);
        const int centre = static_cast<int>(Bottom - (i + 1) * w + w / 2);
        EXPECT_EQ(fills[i].X, Plot().Left);
        EXPECT_NEAR(fills[i].Y, centre - 0.4 * w, 1e-9);
        EXPECT_NEAR(fills[i].H, 0.8 * w, 1e-9);
        EXPECT_NEAR(fills[i].W, (Plot().Right - Plot().Left) * R(std::string("cyl.") + kCyl[i]) / R("cyl.eight"), 1e-9);
        // Horizontal bars without categorical colouring fill at 90%.
        EXPECT_EQ(fills[i].Opacity, 90);
    }
    EXPECT_EQ(Plot().Xmax, R("cyl.eight"));
    // The choice survives a tab switch; Swap Axes on the Area tab changes nothing.
    ShowTab("Area");
    const std::size_t shapes = Picture().Shapes.size();
    EXPECT_TRUE(window->MenuAction(QStringLiteral("EditSwapAxes")));
    EXPECT_TRUE(Reach().PlotHorizontal());
    EXPECT_EQ(Picture().Shapes.size(), shapes);
    ShowTab("Bar");
    fills = Fills();
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].X, Plot().Left);
    window->MenuAction(QStringLiteral("EditSwapAxes"));
    EXPECT_FALSE(Reach().PlotHorizontal());
    // Vertical bars fill at the opacity the horizontal chart left.
    EXPECT_EQ(Fills()[0].Opacity, 90);
}

TEST_F(BarWindowTest, WorkedGeometryOfSubBarsAndSlots)
{
    // Five levels coloured by three: with Left 40 the plot is 350 wide, w = 70; level 2's
    // band runs from 117 to 173 and its sub-bars, 18 wide, start at 117, 135 and 153.
    QString text = QStringLiteral("X\tC\n");
    const char* levels[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k <= i; ++k)
            for (const char* c : {"u", "v", "w"}) text += QStringLiteral("%1\t%2\n").arg(levels[i], c);
    Open(text);
    ChildWindow::Access{*window}.Plot().ForceLeft = 40;
    ColourBy("C");
    ASSERT_EQ(Plot().Left, 40);
    ASSERT_EQ(Plot().Right - Plot().Left, 350);
    ASSERT_EQ(Plot().Bottom, 330);
    const std::vector<Box> fills = Fills();
    ASSERT_EQ(fills.size(), 15u);
    // The level order is by count: e, d, c, b, a; slot 2 holds d.
    for (int j = 0; j < 3; ++j) {
        const Box& b = fills[static_cast<std::size_t>(3 + j)];
        EXPECT_EQ(b.X, 117 + 18 * j);
        EXPECT_EQ(b.X + b.W, 135 + 18 * j);
    }
    EXPECT_EQ(fills[5].X + fills[5].W, 171);
    // Horizontal with four levels: H = 320, w = 80, slot centres Bottom - 40, - 120, ...
    Open(QStringLiteral("X\na\na\na\na\nb\nb\nb\nc\nc\nd\n"));
    window->MenuAction(QStringLiteral("EditSwapAxes"));
    const std::vector<Box> bars = Fills();
    ASSERT_EQ(bars.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bars[static_cast<std::size_t>(i)].Y + bars[static_cast<std::size_t>(i)].H / 2, 290 - 80 * i);
        EXPECT_EQ(bars[static_cast<std::size_t>(i)].H, 64);
    }
}

TEST_F(BarWindowTest, ALevelWithoutColourLevelsDrawsNoSegments)
{
    // Level b's observations have no colour level: its row total is 0.
    Open(QStringLiteral("X\tC\na\tu\na\tv\na\tu\nb\t\nb\t\n"));
    ColourBy("C");
    for (const bool stack : {false, true})
        for (const bool proportions : {false, true}) {
            SCOPED_TRACE(std::string(stack ? "stacked" : "side") + (proportions ? " proportions" : " counts"));
            Reach().StackBox()->setChecked(stack);
            Reach().ProportionBox()->setChecked(proportions);
            const std::vector<Box> fills = Fills();
            ASSERT_EQ(fills.size(), 2u); // a's two colour levels only
            for (const Box& b : fills) EXPECT_LT(b.X + b.W, Plot().Left + (Plot().Right - Plot().Left) / 2.0);
            for (const Box& b : Outlines())
                EXPECT_TRUE(std::isfinite(b.H) && std::isfinite(b.W));
            const std::vector<std::string> texts = Texts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), "b"), texts.end());
            if (stack && proportions) {
                const std::vector<Box> outlines = Outlines();
                ASSERT_EQ(outlines.size(), 2u);
                EXPECT_NEAR(outlines[1].H, -Height, 1e-9); // b's full-length outline
            }
        }
}

TEST_F(BarWindowTest, TheSharedPlotCarriesOpacityAndColourBetweenCharts)
{
    Open(BarTest::Cars());
    window->MenuAction(QStringLiteral("EditSwapAxes"));
    ASSERT_EQ(Fills()[0].Opacity, 90);
    // A categorical colouring sets no opacity: the segments fill at the 90 left.
    ColourBy("gear");
    EXPECT_EQ(Fills()[0].Opacity, 90);
    // An area chart sets 100 again; split and coloured by levels it ends on a level's
    // colour, in which the next horizontal chart draws its level axis.
    ShowTab("Area");
    Choose(Reach().GroupMenu(), "am");
    const Colour last = Plot().CurrentColour;
    EXPECT_NE(last, Colours::Black);
    ShowTab("Bar");
    EXPECT_EQ(Fills()[0].Opacity, 100);
    auto firstLine = [this] {
        for (const Shape& shape : Picture().Shapes)
            if (const auto* line = std::get_if<LineShape>(&shape)) return line->BorderColour;
        return Colours::White;
    };
    EXPECT_EQ(firstLine(), last);
    // After this chart's black outlines the next draws its axis in black.
    window->UpdateWindow();
    EXPECT_EQ(firstLine(), Colours::Black);
}

TEST_F(BarWindowTest, ResizingGrowsTheCanvasesAndMovesTheBoxesWithTheCorner)
{
    Open(BarTest::Cars());
    QWidget* frameWindow = window->parentWidget();
    ResizeLater(*frameWindow, frameWindow->size() + QSize(100, 50));
    EXPECT_EQ(Reach().BarChart()->geometry(), QRect(21, 78, 500, 425));
    EXPECT_EQ(Reach().AreaCanvas()->geometry(), QRect(21, 78, 500, 425));
    EXPECT_EQ(Reach().ProportionBox()->geometry(), QRect(413, 508, 108, 20));
    EXPECT_EQ(Reach().VariableMenu()->geometry(), QRect(83, 14, 108, 20));
    // The chart was redrawn for the new size.
    EXPECT_EQ(Plot().Bottom, 425 - 45);
    EXPECT_EQ(Picture().Width, 500);
    EXPECT_NEAR(Fills()[0].H, -(Plot().Bottom - Plot().Top), 1e-9);
}

// More levels than pixels: a bar per pixel, the longest of the levels sharing it, and only
// the names that keep clear of each other.
TEST_F(BarWindowTest, MoreLevelsThanPixelsDrawTheLongestBarOfEachPixel)
{
    QString text = QStringLiteral("V\n");
    // Each level twice, so that the variable is no identifier; L1000 seven times: level 1.
    for (int i = 1; i <= 4000; ++i) text += QStringLiteral("L%1\n").arg((i - 1) % 2000 + 1);
    for (int i = 0; i < 5; ++i) text += QStringLiteral("L1000\n");
    Open(text);
    const double width = Plot().Right - Plot().Left;
    ASSERT_LT(width, 2000);
    const std::vector<Box> fills = Fills();
    ASSERT_GT(fills.size(), 1u);
    EXPECT_LE(fills.size(), static_cast<std::size_t>(width) + 2);
    // Level 1 shares its pixel with levels of two observations and stands 3.5 times as high.
    EXPECT_NEAR(fills.front().H, -(Plot().Bottom - Plot().Top), 1e-9);
    for (std::size_t i = 1; i < fills.size(); ++i) {
        EXPECT_GT(fills[i].X, fills[i - 1].X) << i; // one bar per pixel, left to right
        EXPECT_NEAR(fills[i].H, fills.front().H * 2 / 7, 1e-9) << i;
    }
    std::vector<TextShape> names;
    double axisLeft = 0;
    for (const Shape& shape : Picture().Shapes) {
        if (const auto* text = std::get_if<TextShape>(&shape); text && text->Text.size() > 1 && text->Text[0] == u'L')
            names.push_back(*text);
        if (const auto* line = std::get_if<LineShape>(&shape); line && line->Y == line->Y2) axisLeft = std::min(line->X, line->X2);
    }
    ASSERT_GT(names.size(), 1u);
    EXPECT_LT(names.size(), static_cast<std::size_t>(width / 20));
    std::sort(names.begin(), names.end(), [](const TextShape& a, const TextShape& b) { return a.X < b.X; });
    // Level 1's name would be centred on the first pixel's bar. Its room is twice its
    // distance to the axis line's left end, and the distance to the next name written
    // less the 4 px gap: it is written whole where that holds "L1000" in the drawn font,
    // else as its longest beginning of 3 characters or more with an ellipsis that fits,
    // else left out.
    const double first = fills.front().X + fills.front().W / 2;
    const QFontMetricsF metrics(DrawnText::FontOf(names.front()));
    const QString whole = QStringLiteral("L1000");
    const QChar ellipsis(0x2026);
    const double ends = 2 * (first - axisLeft);
    if (metrics.horizontalAdvance(whole.left(3) + ellipsis) > ends) {
        EXPECT_GT(names.front().X - DrawnText::Advance(names.front()) / 2, axisLeft) << "level 1's name has no room";
        EXPECT_GT(names.front().X, first + 1);
    } else {
        const double room = std::min(ends, names[1].X - first - 4);
        QString expected = whole;
        for (qsizetype n = whole.size() - 1; n >= 3 && metrics.horizontalAdvance(expected) > room; --n)
            expected = whole.left(n) + ellipsis;
        EXPECT_NEAR(names.front().X, first, 1);
        EXPECT_EQ(names.front().Text, expected) << "room " << room;
    }
}
