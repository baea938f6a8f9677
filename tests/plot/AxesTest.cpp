// The tick chooser over a table of ranges, and the two axes of a plot: their shapes, the
// left margin they measure and the Mathematica text of the vertical axis.
#include "PlotFixture.h"
#include "common/DrawnText.h"

#include "plot/Axes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct TickCase {
    double min, max;
    int maxTicks;
    std::vector<std::string> labels;
    double step;
};

} // namespace

TEST(AxesTest, ChoosesTidyTicksForATableOfRanges)
{
    const std::vector<TickCase> cases = {
        {0, 7.3, 100, {"0", "1", "2", "3", "4", "5", "6", "7"}, 1},
        {0, 1.5, 100, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4"}, 0.2},
        {0, 1, 100, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}, 0.2},
        {0, 1, 3, {"0.0", "0.5", "1.0"}, 0.5},
        {0, 10, 100, {"0", "2", "4", "6", "8", "10"}, 2},
        {0, 100, 4, {"0", "50", "100"}, 50},
        {0.15, 0.27, 100, {"0.16", "0.18", "0.20", "0.22", "0.24", "0.26"}, 0.02},
        {-3.2, 4.1, 100, {"-3", "-2", "-1", "0", "1", "2", "3", "4"}, 1},
        {0, 1000, 100, {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"}, 100},
        {0, 1000, 4, {"0", "400", "800"}, 400},
        // The estimate counts whole units, so at most 6 ticks can still give ten.
        {0, 1.9, 6, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4", "1.6", "1.8"}, 0.2},
    };
    for (const TickCase& c : cases) {
        std::vector<double> ticks;
        std::vector<std::string> labels;
        Numerics::Axes(c.min, c.max, ticks, labels, c.maxTicks);
        EXPECT_EQ(labels, c.labels) << c.min << " to " << c.max << " at most " << c.maxTicks;
        ASSERT_EQ(ticks.size(), labels.size());
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_NEAR(ticks[i] / c.step, std::round(ticks[i] / c.step), 1e-9);
            EXPECT_GE(ticks[i], c.min);
            EXPECT_LE(ticks[i], c.max);
        }
    }
}

// A step finer than five decimals gets every decimal it needs, or the scientific form when
// all ticks are that small; a step finer than the doubles near the range keeps each tick
// once. Either way no two labels read the same.
TEST(AxesTest, FineStepsAndHugeValuesKeepTheirLabelsApart)
{
    const std::vector<TickCase> cases = {
        {0, 0.00002, 100, {"0.000000", "0.000005", "0.000010", "0.000015", "0.000020"}, 5e-6},
        {0, 5e-6, 100, {"0", "1e-06", "2e-06", "3e-06", "4e-06", "5e-06"}, 1e-6},
        {1e-6, 2e-6, 100, {"1.0e-06", "1.2e-06", "1.4e-06", "1.6e-06", "1.8e-06", "2.0e-06"}, 2e-7},
        {-3e-12, 1e-12, 100, {"-3e-12", "-2e-12", "-1e-12", "0", "1e-12"}, 1e-12},
        {1, 1.0000004, 100, {"1.0000000", "1.0000001", "1.0000002", "1.0000003", "1.0000004"}, 1e-7},
    };
    for (const TickCase& c : cases) {
        std::vector<double> ticks;
        std::vector<std::string> labels;
        Numerics::Axes(c.min, c.max, ticks, labels, c.maxTicks);
        EXPECT_EQ(labels, c.labels) << c.min << " to " << c.max;
    }
    // Near 10^17 the doubles lie 16 apart, so a step of 10 would repeat ticks.
    for (const double low : {1e17, -1e17 - 64, 1e15, 1e300}) {
        std::vector<double> ticks;
        std::vector<std::string> labels;
        Numerics::Axes(low, low + 64 * std::max(1.0, std::fabs(low) * 1e-17), ticks, labels, 100);
        ASSERT_FALSE(labels.empty()) << low;
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            EXPECT_LT(ticks[i - 1], ticks[i]) << low;
            EXPECT_NE(labels[i - 1], labels[i]) << low;
        }
    }
}

TEST(AxesTest, EveryInputEndsAndAnUnusableRangeGivesNoTicks)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double min, max;
        int maxTicks;
        bool ticks;
    };
    const std::vector<Case> cases = {
        {0, 10, 0, true},   {0, 10, -5, true}, {0, 1000000, 1, true}, // at most 0 ticks counts as 1
        {3, 3, 10, false},  {3, 1, 10, false}, {0, inf, 10, false},   {-inf, 0, 10, false},
        {nan, 1, 10, false}, {0, nan, 10, false}, {-1e308, 1e308, 10, false},
        {0, 5e-324, 10, false},                                       // the unit underflows
        {1e300, 1.0000000000000002e300, 100, true},                   // a range lost in precision
    };
    for (const Case& c : cases) {
        std::vector<double> ticks{99};
        std::vector<std::string> labels{"stale"};
        Numerics::Axes(c.min, c.max, ticks, labels, c.maxTicks);
        EXPECT_EQ(!ticks.empty(), c.ticks) << c.min << " to " << c.max << " at most " << c.maxTicks;
        EXPECT_EQ(ticks.size(), labels.size());
        EXPECT_LE(ticks.size(), 100u);
    }
    std::vector<double> ticks;
    std::vector<std::string> labels;
    Numerics::Axes(0, 10, ticks, labels, 0);
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "10"}));
}

TEST_F(PlotTest, VerticalAxisMeasuresItsMarginAndWritesItsLabelsAsMathematicaText)
{
    plot->Ymin = 0;
    plot->Ymax = 10;
    plot->SetColour(Colour{255, 0, 0});
    plot->VerticalAxis("Count");
    // Measured in the default font itself, not by the plot's own helpers.
    const int h = DrawnText::DefaultLineHeight();
    const int left = static_cast<int>(DrawnText::DefaultAdvance("10")) + 15 + h;
    ASSERT_EQ(plot->Left, left);
    EXPECT_EQ(plot->AutoLeft(), left);

    const int rows[] = {255, 206, 157, 108, 59, 10};
    const char* labels[] = {"0", "2", "4", "6", "8", "10"};
    QString expected;
    for (int i = 0; i < 6; ++i) {
        const int at = 1 + 2 * i;
        EXPECT_TRUE(SameLine(ShapeAt<LineShape>(at), left - 10, rows[i], left - 5, rows[i])) << i;
        const auto& label = ShapeAt<TextShape>(at + 1);
        EXPECT_EQ(label.Text, labels[i]);
        EXPECT_EQ(label.Size, 0); // the default size
        EXPECT_EQ(label.FillColour, Colours::Black);
        EXPECT_DOUBLE_EQ(label.X, left - 12 - DrawnText::DefaultAdvance(labels[i]) / 2);
        expected += QString("Text[\"%1\",{%2,-%3}, {1,0}],\n").arg(labels[i]).arg(left - 12).arg(rows[i]);
    }
    EXPECT_EQ(plot->Text, expected);
    EXPECT_TRUE(SameLine(ShapeAt<LineShape>(13), left - 5, 5, left - 5, 260));  // axis
    EXPECT_TRUE(SameLine(ShapeAt<LineShape>(14), 395, 5, 395, 260));          // right frame
    const auto& title = ShapeAt<TextShape>(15);
    EXPECT_EQ(title.Text, "Count");
    EXPECT_EQ(title.Rotation, -std::numbers::pi / 2);
    EXPECT_EQ(title.Y, 10 + 245 / 2.0);
    EXPECT_EQ(plot->CurrentColour, Colours::Black);

    plot->VerticalAxis("Count"); // a second axis before Clear appends a second set
    EXPECT_EQ(plot->Text, expected + expected);
}

TEST_F(PlotTest, ForcedLeftMarginWinsOverTheLabels)
{
    plot->ForceLeft = 70;
    plot->Ymin = 0;
    plot->Ymax = 123456;
    plot->VerticalAxis("");
    EXPECT_EQ(plot->Left, 70);
}

TEST_F(PlotTest, VerticalAxisShorterThanOneTextLineStillEnds)
{
    plot->Bottom = plot->Top + 2; // asks for 0 ticks, which counts as 1
    plot->Ymin = 0;
    plot->Ymax = 10;
    plot->VerticalAxis("");
    EXPECT_EQ(plot->Text.count("Text["), 2);
}

TEST_F(PlotTest, HorizontalAxisPlacesCentredLabelsBelowTheFrame)
{
    plot->Xmin = 0;
    plot->Xmax = 10;
    plot->SetColour(Colour{255, 0, 0});
    plot->HorizontalAxis("Weight");
    const int columns[] = {10, 86, 162, 238, 314, 390};
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(SameLine(ShapeAt<LineShape>(1 + 2 * i), columns[i], 260, columns[i], 265)) << i;
        const auto& label = ShapeAt<TextShape>(2 + 2 * i);
        EXPECT_EQ(label.X, columns[i]);
        EXPECT_EQ(label.Y, 255 + 8 + 14);
        EXPECT_EQ(label.Size, 12);
        EXPECT_FALSE(label.HasColour);
    }
    EXPECT_TRUE(SameLine(ShapeAt<LineShape>(13), 5, 260, 395, 260));
    EXPECT_TRUE(SameLine(ShapeAt<LineShape>(14), 5, 5, 395, 5));
    const auto& title = ShapeAt<TextShape>(15);
    EXPECT_EQ(title.X, 200);
    EXPECT_EQ(title.Y, 255 + 8 + DrawnText::DefaultLineHeight() + 14);
    EXPECT_TRUE(plot->Text.isEmpty());
}

TEST_F(PlotTest, CrowdedHorizontalAxisGetsAboutHalfAsManyTicks)
{
    canvas.resize(200, 300);
    plot->Clear();
    plot->Xmin = 0;
    plot->Xmax = 1000;
    plot->HorizontalAxis("");
    int labels = 0;
    for (const Shape& shape : plot->Vectors.Shapes)
        if (const auto* text = std::get_if<TextShape>(&shape); text && !text->Text.isEmpty()) ++labels;
    EXPECT_EQ(labels, 6); // 0, 200, ..., 1000 instead of eleven
}

namespace {

// The texts of the picture drawn at that size (the vertical axis's labels at 0, the
// horizontal axis's and the titles at 12), with the pixels each covers.
std::vector<std::pair<QString, QRectF>> TextsOfSize(const VectorPicture& picture, double size)
{
    std::vector<std::pair<QString, QRectF>> texts;
    for (const Shape& shape : picture.Shapes)
        if (const auto* text = std::get_if<TextShape>(&shape); text && !text->Text.isEmpty() && text->Size == size)
            texts.emplace_back(text->Text, DrawnText::Ink(*text));
    return texts;
}

} // namespace

TEST_F(PlotTest, TickLabelsNeitherOverlapNorRepeatAtAnyMagnitude)
{
    struct Case {
        int width;
        double min, max;
    };
    const std::vector<Case> cases = {
        {400, 1e15, 1e15 + 10}, {300, 1e15, 1e15 + 10}, {400, 1e15, 2e15}, {250, -2e15, -1e15},
        {400, 1e17, 1e17 + 160}, {400, 0, 5e-6}, {400, 1e-6, 2e-6},  {200, 0, 1000},
    };
    for (const Case& c : cases) {
        canvas.resize(c.width, 300);
        plot->Clear();
        plot->Xmin = plot->Ymin = c.min;
        plot->Xmax = plot->Ymax = c.max;
        plot->VerticalAxis("");
        plot->HorizontalAxis("");
        for (const double size : {0.0, PlotClass::LabelSize}) {
            auto labels = TextsOfSize(plot->Vectors, size);
            std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.second.left() < b.second.left(); });
            EXPECT_GE(labels.size(), size == 0 ? 2u : 1u) << c.min << " to " << c.max << " at " << size;
            for (std::size_t i = 1; i < labels.size(); ++i) {
                EXPECT_NE(labels[i - 1].first, labels[i].first) << c.min << " to " << c.max << " at " << size;
                EXPECT_FALSE(labels[i - 1].second.intersects(labels[i].second))
                    << labels[i - 1].first.toStdString() << " and " << labels[i].first.toStdString() << " in "
                    << c.width << " pixels";
            }
        }
    }
}

// A tick label is never cut by the canvas's edges: the frame stands 10 pixels from the right
// edge (and, without a vertical axis, from the left), less than half a label of five digits,
// so a label there is moved in until it ends at the edge; a label that fits stays centred on
// its tick, and the labels still keep apart.
TEST_F(PlotTest, TickLabelsAtTheFramesEdgesStayWholeOnTheCanvas)
{
    struct Case {
        int width;
        double min, max;
        bool verticalAxis;
    };
    const std::vector<Case> cases = {
        {400, 0, 50000, true},     {400, 0, 50000, false},    {300, 0, 2500000, true}, {400, -123456, 0, false},
        {250, -1e6, 1e6, false},   {400, 0.00001, 0.00002, true}, {400, 0, 10, true},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.min) + " to " + std::to_string(c.max) + " in " + std::to_string(c.width);
        canvas.resize(c.width, 300);
        plot->Clear();
        plot->Xmin = plot->Ymin = c.min;
        plot->Xmax = plot->Ymax = c.max;
        if (c.verticalAxis) plot->VerticalAxis("");
        plot->HorizontalAxis("");
        std::vector<TextShape> labels;
        for (const Shape& shape : plot->Vectors.Shapes)
            if (const auto* text = std::get_if<TextShape>(&shape); text && !text->Text.isEmpty() && text->Size == PlotClass::LabelSize)
                labels.push_back(*text);
        ASSERT_GE(labels.size(), 2u) << name;
        std::vector<int> ticks; // the columns of the horizontal axis's tick marks
        for (const Shape& shape : plot->Vectors.Shapes)
            if (const auto* line = std::get_if<LineShape>(&shape); line && line->X == line->X2 && line->Y == plot->Bottom + 5 && line->Y2 == plot->Bottom + 10)
                ticks.push_back(static_cast<int>(line->X));
        double before = -HUGE_VAL;
        for (const TextShape& label : labels) {
            const QRectF box = DrawnText::Box(label);
            EXPECT_GE(box.left(), 0) << label.Text.toStdString() << ", " << name;
            EXPECT_LE(box.right(), c.width) << label.Text.toStdString() << ", " << name;
            EXPECT_GE(box.left(), before) << label.Text.toStdString() << ", " << name;
            before = box.right();
            // Centred on its tick, or moved in just far enough to end at the edge.
            const bool onTick = std::find(ticks.begin(), ticks.end(), static_cast<int>(label.X)) != ticks.end();
            EXPECT_TRUE(onTick || box.left() < 1 || box.right() > c.width - 1) << label.Text.toStdString() << ", " << name;
        }
    }
    // The reported case: 50000 at the right end of a 400-pixel canvas reads whole.
    canvas.resize(400, 300);
    plot->Clear();
    plot->Xmin = plot->Ymin = 0;
    plot->Xmax = plot->Ymax = 50000;
    plot->VerticalAxis("");
    plot->HorizontalAxis("");
    bool whole = false;
    for (const Shape& shape : plot->Vectors.Shapes)
        if (const auto* text = std::get_if<TextShape>(&shape); text && text->Text == "50000" && text->Size == PlotClass::LabelSize)
            whole = DrawnText::Box(*text).right() <= 400;
    EXPECT_TRUE(whole);
}

// A title longer than its side of the canvas shows its beginning and an ellipsis inside the
// canvas, whatever its length: measured no further than it can be drawn.
TEST_F(PlotTest, AxisTitlesLongerThanTheCanvasEndInAnEllipsisInsideIt)
{
    plot->Xmin = plot->Ymin = 0;
    plot->Xmax = plot->Ymax = 1;
    const QRectF inside(0, 0, 400, 300);
    for (const qsizetype characters : {qsizetype{200}, qsizetype{4'000'000}}) {
        const QString title = QStringLiteral("Infant.Mortality ").repeated(characters / 17 + 1).left(characters);
        plot->Clear();
        plot->VerticalAxis(title);
        plot->HorizontalAxis(title);
        const auto titles = TextsOfSize(plot->Vectors, PlotClass::LabelSize);
        int shortened = 0;
        for (const auto& [text, ink] : titles) {
            if (!text.endsWith(QChar(0x2026))) continue;
            ++shortened;
            EXPECT_TRUE(title.startsWith(text.chopped(1))) << characters;
            EXPECT_TRUE(inside.contains(ink)) << characters << ": " << ink.x() << ", " << ink.y() << ", " << ink.width()
                                              << " x " << ink.height();
        }
        EXPECT_EQ(shortened, 2) << characters;
    }
}

TEST_F(PlotTest, AxesOfAnUnusableRangeDrawOnlyTheirLines)
{
    plot->Xmin = std::numeric_limits<double>::quiet_NaN();
    plot->Xmax = 1;
    plot->Ymin = 0;
    plot->Ymax = std::numeric_limits<double>::infinity();
    plot->VerticalAxis("y");
    plot->HorizontalAxis("x");
    EXPECT_TRUE(plot->Text.isEmpty());
    EXPECT_EQ(Shapes(), 1 + 3 + 3); // axis line, frame line and title of each
    plot->Display();
}

TEST_F(PlotTest, GridWithoutFrameStopsAtTheFrameEdge)
{
    plot->Frame = false;
    plot->Grid = true;
    plot->Ymin = 0;
    plot->Ymax = 10;
    plot->VerticalAxis("");
    const int left = plot->Left;
    const LineShape grid = ShapeAt<LineShape>(3);
    EXPECT_TRUE(SameLine(grid, left - 5, 255, 390, 255));
    EXPECT_EQ(grid.BorderColour, Colours::GridGrey);
    plot->Xmin = 0;
    plot->Xmax = 10;
    plot->HorizontalAxis("");
    // Without a frame the two axis lines meet at (Left - 5, Bottom + 5) and nothing closes the top.
    int axisLines = 0;
    for (const Shape& shape : plot->Vectors.Shapes)
        if (const auto* line = std::get_if<LineShape>(&shape)) {
            if (SameLine(*line, left - 5, 10, left - 5, 260) || SameLine(*line, left - 5, 260, 390, 260)) ++axisLines;
            EXPECT_GE(line->Y, 10);
            EXPECT_GE(line->Y2, 10);
        }
    EXPECT_EQ(axisLines, 2);
}
