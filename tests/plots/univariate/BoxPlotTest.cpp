// The Box tab: quartiles, whiskers, outliers and notches in both orientations, widths,
// colours and order, held against R (InsectSprays).
#include "PolygonWindowHarness.h"

#include "data/DataSheetView.h"
#include "plot/Colours.h"
#include "plots/univariate/BoxPlot.h"

#include <cmath>

using UnivariateTest::Column;
using UnivariateTest::PolygonWindowTest;
using UnivariateTest::ShapesOf;

namespace {

// The outlined boxes: unfilled rectangles.
std::vector<RectShape> Boxes(const PlotClass& plot)
{
    std::vector<RectShape> boxes;
    for (const RectShape& r : ShapesOf<RectShape>(plot))
        if (r.FillOpacity == 0) boxes.push_back(r);
    return boxes;
}

std::vector<RectShape> Notches(const PlotClass& plot)
{
    std::vector<RectShape> notches;
    for (const RectShape& r : ShapesOf<RectShape>(plot))
        if (r.FillOpacity > 0 && !(r.FillColour == Colours::White)) notches.push_back(r);
    return notches;
}

} // namespace

class PolygonBoxTest : public PolygonWindowTest {
protected:
    void OpenBox(const QString& text)
    {
        Open(text);
        ShowTab("Box");
    }
    // The value a pixel on the value axis stands for.
    double Value(double pixel)
    {
        const PlotClass& p = Plot();
        return Reach().PlotHorizontal() ? PlotTest::DataX(p, pixel) : PlotTest::DataY(p, pixel);
    }
    // The quartiles a box outline spans and its width across.
    struct Span {
        double Low, High, Across;
    };
    Span Spanned(const RectShape& box)
    {
        const bool h = Reach().PlotHorizontal();
        const double a = h ? box.X - box.Width / 2 : box.Y - box.Height / 2;
        const double b = h ? box.X + box.Width / 2 : box.Y + box.Height / 2;
        const double low = Value(a), high = Value(b);
        return {std::min(low, high), std::max(low, high), std::fabs(h ? box.Height : box.Width)};
    }
};

TEST_F(PolygonBoxTest, QuartilesWhiskersOutliersAndNotchInBothOrientations)
{
    // G holds one level: split by it, the values draw one box again, with "Notched" shown.
    QString text = QStringLiteral("X\tG\n");
    for (int v : {1, 2, 3, 4, 5, 6, 7, 8, 100}) text += QStringLiteral("%1\ta\n").arg(v);
    OpenBox(text);
    Reach().NotchBox()->setChecked(true);
    for (bool horizontal : {true, false}) {
        Choose(Reach().GroupMenu(), "None");
        if (Reach().PlotHorizontal() != horizontal) window->MenuAction(Command::EditSwapAxes);
        else window->DrawPlot();
        const auto boxes = Boxes(Plot());
        ASSERT_EQ(boxes.size(), 1u);
        const Span box = Spanned(boxes[0]);
        EXPECT_NEAR(box.Low, 2.5, 1e-12);
        EXPECT_NEAR(box.High, 7.5, 1e-12);
        EXPECT_NEAR(box.Across, 0.8 * 50, 1e-12);
        // One circle, the outlier 100.
        const auto circles = ShapesOf<OvalShape>(Plot());
        ASSERT_EQ(circles.size(), 1u);
        // Circles stand within a pixel of their value (the platform's oval offset).
        const double at = horizontal ? PlotTest::CanvasX(Plot(), 100) : PlotTest::CanvasY(Plot(), 100);
        EXPECT_NEAR(horizontal ? circles[0].X : circles[0].Y, at, 1);
        // The upper whisker ends at 8, the lower at 1: caps 20 pixels long.
        std::vector<double> caps;
        for (const LineShape& line : ShapesOf<LineShape>(Plot())) {
            const bool across = horizontal ? line.X == line.X2 : line.Y == line.Y2;
            const double length = horizontal ? std::fabs(line.Y2 - line.Y) : std::fabs(line.X2 - line.X);
            if (across && length == 20) caps.push_back(Value(horizontal ? line.X : line.Y));
        }
        ASSERT_EQ(caps.size(), 2u);
        EXPECT_NEAR(caps[0], 8, 1e-12);
        EXPECT_NEAR(caps[1], 1, 1e-12);
        // Unsplit, "Notched" is hidden, and its tick does not act.
        EXPECT_TRUE(Reach().NotchBox()->isHidden());
        EXPECT_TRUE(Notches(Plot()).empty());

        // The notch: 1.58 IQR / sqrt(n) about the median 5, in grey 153.
        Choose(Reach().GroupMenu(), "G");
        ASSERT_FALSE(Reach().NotchBox()->isHidden());
        const auto notches = Notches(Plot());
        ASSERT_EQ(notches.size(), 1u);
        EXPECT_EQ(notches[0].FillColour, (Colour{153, 153, 153}));
        const Span notch = Spanned(notches[0]);
        EXPECT_NEAR((notch.High - notch.Low) / 2, 1.58 * 5 / 3, 1e-12);
        EXPECT_NEAR((notch.High + notch.Low) / 2, 5, 1e-12);
    }
}

TEST_F(PolygonBoxTest, ZerosWithOneTenAndEqualValues)
{
    OpenBox(Column({0, 0, 0, 0, 0, 10}));
    const Span box = Spanned(Boxes(Plot()).at(0));
    EXPECT_NEAR(box.Low, 0, 1e-12);
    EXPECT_NEAR(box.High, 2.5, 1e-12);
    EXPECT_EQ(ShapesOf<OvalShape>(Plot()).size(), 1u);
    window.reset();
    data.reset();
    // Equal values: the range widened about them, the box one line across.
    OpenBox(Column({4, 4, 4}));
    EXPECT_DOUBLE_EQ(Plot().Xmin, 3.6);
    EXPECT_DOUBLE_EQ(Plot().Xmax, 4.4);
    const Span flat = Spanned(Boxes(Plot()).at(0));
    EXPECT_NEAR(flat.Low, 4, 1e-12);
    EXPECT_NEAR(flat.High, 4, 1e-12);
    EXPECT_TRUE(ShapesOf<OvalShape>(Plot()).empty());
}

TEST_F(PolygonBoxTest, InsectSpraysQuartilesAreRsTypeSix)
{
    const auto reference = UnivariateTest::ReferenceRows("box-reference.txt", "box");
    ASSERT_EQ(reference.size(), 6u);
    OpenBox(UnivariateTest::FixtureText("insectsprays.txt"));
    Choose(Reach().GroupMenu(), "spray");
    for (bool horizontal : {true, false}) {
        if (Reach().PlotHorizontal() != horizontal) window->MenuAction(Command::EditSwapAxes);
        const auto boxes = Boxes(Plot());
        ASSERT_EQ(boxes.size(), 6u);
        // In ascending order of the spray means; the median line spans each box.
        std::vector<double> medians;
        for (const LineShape& line : ShapesOf<LineShape>(Plot())) {
            const double across = horizontal ? std::fabs(line.Y2 - line.Y) : std::fabs(line.X2 - line.X);
            if (std::fabs(across - Spanned(boxes[0]).Across) < 1e-9)
                medians.push_back(Value(horizontal ? line.X : line.Y));
        }
        ASSERT_EQ(medians.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i) {
            const Span box = Spanned(boxes[i]);
            EXPECT_NEAR(box.Low, reference[i][1].toDouble(), 1e-12 * 30) << i;
            EXPECT_NEAR(medians[i], reference[i][2].toDouble(), 1e-12 * 30) << i;
            EXPECT_NEAR(box.High, reference[i][3].toDouble(), 1e-12 * 30) << i;
        }
    }
}

TEST_F(PolygonBoxTest, WidthsColoursAndNumericOrder)
{
    // Level a holds 64 values, b 4, c 1: variable widths 1, 1/4 and 1/8 of the slot, but
    // never under 8 pixels.
    QString text = QStringLiteral("Y\tG\n");
    for (int i = 0; i < 64; ++i) text += QStringLiteral("%1\ta\n").arg(i);
    for (int i = 0; i < 4; ++i) text += QStringLiteral("%1\tb\n").arg(i);
    text += QStringLiteral("3\tc\n");
    OpenBox(text);
    Choose(Reach().GroupMenu(), "G");
    Reach().WidthBox()->click();
    const int slot = static_cast<int>(0.9 * (Plot().Bottom - Plot().Top) / 3);
    ASSERT_LT(slot / 8.0, 8);
    std::vector<double> widths;
    for (const RectShape& box : Boxes(Plot())) widths.push_back(Spanned(box).Across);
    ASSERT_EQ(widths.size(), 3u);
    // Ordered by mean: b (1.5), c (3), a (31.5).
    EXPECT_NEAR(widths[0], slot / 4.0, 1e-12);
    EXPECT_NEAR(widths[1], 8, 1e-12);
    EXPECT_NEAR(widths[2], slot, 1e-12);
    for (const RectShape& box : Boxes(Plot())) EXPECT_EQ(box.BorderColour, Colours::Black);
    // Coloured by the split variable, each box takes its level's colour.
    ColourBy("G");
    const auto coloured = Boxes(Plot());
    EXPECT_EQ(coloured[0].BorderColour, Numerics::GroupColour(2));
    EXPECT_EQ(coloured[1].BorderColour, Numerics::GroupColour(3));
    EXPECT_EQ(coloured[2].BorderColour, Numerics::GroupColour(1));
    // A click on the box canvas selects nothing (a selection stays) and starts no drag.
    data->SelectObservation(2);
    ASSERT_FALSE(data->DataBox()->selectionModel()->selectedRows().isEmpty());
    QTest::mouseClick(Reach().BoxCanvas(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    EXPECT_FALSE(data->DataBox()->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(Reach().SX(), 0);
}

TEST_F(PolygonBoxTest, NumericLevelsOrderByTheNumbersTheirLabelsRead)
{
    // N reads 10, 2, 1 in level-code order (by frequency); fifteen rows make it a category.
    QString text = QStringLiteral("Y\tN\n");
    const int n[] = {10, 10, 10, 10, 10, 10, 2, 2, 2, 2, 2, 1, 1, 1, 1};
    for (int i = 0; i < 15; ++i) text += QStringLiteral("%1\t%2\n").arg(100 + i).arg(n[i]);
    OpenWithCategory(text, "N");
    ShowTab("Box");
    Choose(Reach().GroupMenu(), "N");
    QStringList labels;
    for (const TextShape& t : ShapesOf<TextShape>(Plot()))
        if (t.Text == "10" || t.Text == "2" || t.Text == "1") labels << t.Text;
    EXPECT_EQ(labels.mid(0, 3), (QStringList{"1", "2", "10"}));
}

// A box per level is drawn up to MaxBoxes levels; past it the plot says so with the sizes in
// place of the boxes, and a split of fewer levels draws its boxes again.
TEST_F(PolygonBoxTest, PastTheBoxLimitTheSentenceNamesTheLevelsAndASmallerSplitDrawsAgain)
{
    ASSERT_EQ(Univariate::MaxBoxes, 2000);
    QString text = QStringLiteral("Y\tAt\tPast\tG\n");
    // Each level holds two rows or more, so that neither variable is read as an index.
    for (int i = 1; i <= 4002; ++i)
        text += QStringLiteral("%1\tA%2\tP%3\t%4\n")
                    .arg(i)
                    .arg((i - 1) % 2000 + 1)
                    .arg((i - 1) % 2001 + 1)
                    .arg(i % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
    OpenBox(text);
    auto sentences = [this] {
        std::vector<QString> found;
        for (const TextShape& t : ShapesOf<TextShape>(Plot()))
            if (t.Text.startsWith(QStringLiteral("Too many"))) found.push_back(t.Text);
        return found;
    };
    struct Case {
        const char* split;
        std::size_t boxes;
        const char* sentence; // empty: none
    };
    int checked = 0;
    for (const Case c : {Case{"Past", 0, "Too many levels to draw a box each: 2001 (at most 2000)."}, Case{"G", 2, ""},
                         Case{"At", 2000, ""}, Case{"Past", 0, "Too many levels to draw a box each: 2001 (at most 2000)."},
                         Case{"G", 2, ""}}) {
        SCOPED_TRACE(c.split);
        Choose(Reach().GroupMenu(), c.split);
        EXPECT_EQ(Boxes(Plot()).size(), c.boxes);
        const std::vector<QString> said = sentences();
        if (*c.sentence) EXPECT_EQ(said, (std::vector<QString>{QString::fromUtf8(c.sentence)}));
        else EXPECT_TRUE(said.empty());
        ++checked;
    }
    EXPECT_EQ(checked, 5);
}
