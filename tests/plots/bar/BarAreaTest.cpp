// The categorical plots window's Area tab: bars and squares scaled by the largest count,
// the grid of a split with empty rows and columns closed up, its colourings and faults.
#include "BarWindowHarness.h"
#include "data/ColumnWriter.h"
#include "plots/bar/AreaPlot.h"
#include "common/DataWindowAccess.h"

#include "data/DataWindow.h"
#include "model/SheetModel.h"
#include "plot/Colours.h"

#include <algorithm>
#include <cmath>

using BarTest::Box;
using BarTest::R;

namespace {

class BarAreaTest : public BarTest::BarWindowHarness {
protected:
    // The area chart's frame at the designed size: margins of 5 on a 400 x 375 canvas.
    static constexpr double Top = 5;
    static constexpr double Bottom = 330;
    static constexpr double Right = 395;

    void OpenArea(const QString& text)
    {
        Open(text);
        ShowTab("Area");
    }
    bool HasText(const char* text) const
    {
        const std::vector<std::string> texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

const char* const kCyl[] = {"eight", "four", "six"};
const char* const kAm[] = {"auto", "manual"};

// X by S with an S level (q) whose X cells are all empty and an X level (c) whose S cells
// are all empty: the split grid leaves out row q and column c.
QString WithEmptyRowAndColumn()
{
    QString text = QStringLiteral("X\tS\n");
    auto add = [&](int n, const char* x, const char* s) {
        for (int i = 0; i < n; ++i) text += QStringLiteral("%1\t%2\n").arg(QLatin1String(x), QLatin1String(s));
    };
    add(3, "a", "p");
    add(1, "b", "p");
    add(1, "a", "r");
    add(2, "b", "r");
    add(2, "", "q");
    add(2, "c", "");
    return text;
}

} // namespace

TEST_F(BarAreaTest, BarsAndSquaresFollowTheCountsScaledByTheLargest)
{
    OpenArea(BarTest::Cars());
    EXPECT_EQ(Plot().Left, 5);
    EXPECT_EQ(Plot().Top, 5);
    EXPECT_EQ(Plot().Right, Right);
    const double cw = std::floor((Right - 5) / 3);
    const double rh = Bottom - Top;
    const double most = R("cyl.eight");
    std::vector<Box> fills = Fills();
    std::vector<Box> outlines = Outlines();
    ASSERT_EQ(fills.size(), 3u);
    ASSERT_EQ(outlines.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kCyl[i]);
        const double p = R(std::string("cyl.") + kCyl[i]) / most;
        EXPECT_EQ(fills[i].Fill, Colours::Black);
        EXPECT_NEAR(fills[i].X, 5 + (i + 1 - 0.9) * cw, 1e-9);
        EXPECT_NEAR(fills[i].Y, Top + 0.3 * rh, 1e-9);
        EXPECT_NEAR(fills[i].W, 0.8 * p * cw, 1e-9);
        EXPECT_NEAR(fills[i].H, 0.4 * rh, 1e-9);
        EXPECT_NEAR(outlines[i].W, fills[i].W, 1e-9);
    }
    EXPECT_TRUE(HasText("cyl"));
    Choose(Reach().AreaMenu(), "Square");
    fills = Fills();
    ASSERT_EQ(fills.size(), 3u);
    const double e = std::min(cw, rh);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(kCyl[i]);
        const double side = 0.8 * std::sqrt(R(std::string("cyl.") + kCyl[i]) / most) * e;
        EXPECT_NEAR(fills[i].W, side, 1e-9);
        EXPECT_NEAR(fills[i].H, side, 1e-9);
        EXPECT_NEAR(fills[i].X + side / 2, 5 + (i + 0.5) * cw, 1e-9);
        EXPECT_NEAR(fills[i].Y + side / 2, Top + 0.5 * rh, 1e-9);
    }
    EXPECT_EQ(Plot().Opacity, 100);
}

TEST_F(BarAreaTest, SplitCellsFollowTheTwoWayTableWithoutOutlines)
{
    OpenArea(BarTest::Cars());
    Choose(Reach().GroupMenu(), "am");
    double largest = 0;
    for (const char* a : kAm)
        for (const char* c : kCyl) largest = std::max(largest, R(std::string("am.cyl.") + a + "." + c));
    const double left = Plot().Left;
    EXPECT_GT(left, 10);
    const double cw = std::floor((Right - left) / 3);
    const double rh = std::floor((Bottom - Top) / 2);
    const std::vector<Box> fills = Fills();
    ASSERT_EQ(fills.size(), 6u);
    EXPECT_TRUE(Outlines().empty());
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(std::string(kAm[r]) + "." + kCyl[c]);
            const Box& b = fills[static_cast<std::size_t>(3 * r + c)];
            EXPECT_NEAR(b.X, left + (c + 1 - 0.9) * cw, 1e-9);
            EXPECT_NEAR(b.Y, Top + (r + 1 - 0.7) * rh, 1e-9);
            EXPECT_NEAR(b.W, 0.8 * R(std::string("am.cyl.") + kAm[r] + "." + kCyl[c]) / largest * cw, 1e-9);
        }
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(texts, (std::vector<std::string>{"auto", "manual", "eight", "four", "six", "cyl", "am"}));
}

TEST_F(BarAreaTest, EmptyRowsAndColumnsCloseUp)
{
    OpenArea(WithEmptyRowAndColumn());
    Choose(Reach().GroupMenu(), "S");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"p", "r", "a", "b", "X", "S"}));
    const double left = Plot().Left;
    const double cw = std::floor((Right - left) / 3); // still a third: X has three levels
    const double rh = std::floor((Bottom - Top) / 3);
    const std::vector<Box> fills = Fills();
    // Cells (a, p) = 3, (b, p) = 1, (a, r) = 1, (b, r) = 2 on the scale of 3.
    const double counts[] = {3, 1, 1, 2};
    ASSERT_EQ(fills.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const int r = k / 2, c = k % 2;
        EXPECT_NEAR(fills[static_cast<std::size_t>(k)].X, left + (c + 0.1) * cw, 1e-9);
        EXPECT_NEAR(fills[static_cast<std::size_t>(k)].Y, Top + (r + 0.3) * rh, 1e-9);
        EXPECT_NEAR(fills[static_cast<std::size_t>(k)].W, 0.8 * counts[k] / 3 * cw, 1e-9);
    }
    // The split variable by itself: shapes on the diagonal only.
    Choose(Reach().GroupMenu(), "X");
    const std::vector<Box> diagonal = Fills();
    ASSERT_EQ(diagonal.size(), 3u);
    for (std::size_t k = 1; k < 3; ++k) EXPECT_GT(diagonal[k].X, diagonal[k - 1].X);
    for (std::size_t k = 1; k < 3; ++k) EXPECT_GT(diagonal[k].Y, diagonal[k - 1].Y);
}

TEST_F(BarAreaTest, ColouringsCutAndShadeTheShapes)
{
    OpenArea(BarTest::Cars());
    ColourBy("gear");
    // Unsplit: every gear level gets a slice in every shape, filling it completely.
    std::vector<Box> fills = Fills();
    ASSERT_EQ(fills.size(), 9u);
    const std::vector<Box> outlines = Outlines();
    ASSERT_EQ(outlines.size(), 3u);
    const char* gears[] = {"three", "four", "five"};
    for (int i = 0; i < 3; ++i) {
        double along = outlines[static_cast<std::size_t>(i)].X;
        for (int j = 0; j < 3; ++j) {
            const Box& b = fills[static_cast<std::size_t>(3 * i + j)];
            const double f = R(std::string("cyl.gear.") + kCyl[i] + "." + gears[j]) / R(std::string("cyl.") + kCyl[i]);
            EXPECT_EQ(b.Fill, Numerics::GroupColour(j + 1));
            EXPECT_NEAR(b.X, along, 1e-9);
            EXPECT_NEAR(b.W, f * outlines[static_cast<std::size_t>(i)].W, 1e-9);
            along += b.W;
        }
        EXPECT_NEAR(along, outlines[static_cast<std::size_t>(i)].X + outlines[static_cast<std::size_t>(i)].W, 1e-9);
    }
    // Split: only colour levels present in a cell are drawn (eight has no four-gear car).
    Choose(Reach().GroupMenu(), "am");
    int slices = 0;
    for (const char* a : kAm)
        for (const char* c : kCyl) slices += R(std::string("am.cyl.") + a + "." + c) > 0;
    EXPECT_GT(Fills().size(), static_cast<std::size_t>(slices));
    for (const Box& b : Fills()) EXPECT_GT(b.W, 0);
    // Numeric: one shade per shape and the missing part in blue, from the left edge.
    Choose(Reach().GroupMenu(), "None");
    ColourBy("wt");
    fills = Fills();
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_EQ(fills[0].Fill, Graphs::ShadeColour(R("wt.shade.eight")));
    EXPECT_EQ(fills[1].Fill, Colour::RGB(0, 0, 255));
    EXPECT_NEAR(fills[1].X, fills[0].X, 1e-9);
    EXPECT_NEAR(fills[1].W, fills[0].W * R("wt.missing.eight") / R("cyl.eight"), 1e-9);
    EXPECT_EQ(fills[4].Fill, Graphs::ShadeColour(R("wt.shade.six")));
}

TEST_F(BarAreaTest, AVariableNamedNoneSplitsLikeAnyOther)
{
    OpenArea(QStringLiteral("X\tNone\na\tu\na\tv\nb\tu\nb\tu\na\tu\n"));
    ASSERT_EQ(Reach().GroupMenu()->count(), 3);
    EXPECT_EQ(Reach().GroupMenu()->itemText(2), "None");
    Reach().GroupMenu()->setCurrentIndex(2);
    EXPECT_EQ(window->Fields().GID, 2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"u", "v", "a", "b", "X", "None"}));
    EXPECT_TRUE(Outlines().empty());
    // The first item always means no split.
    Reach().GroupMenu()->setCurrentIndex(0);
    EXPECT_EQ(window->Fields().GID, 0);
    EXPECT_EQ(Outlines().size(), 2u);
}

TEST_F(BarAreaTest, ANameNoLongerCategoricalSaysSoAndDrawsNoBars)
{
    OpenArea(QStringLiteral("A\tB\nx\tu\ny\tv\nx\tu\n"));
    ASSERT_EQ(Reach().VariableMenu()->currentText(), "A");
    // A becomes numeric: the popup keeps its name, which now names no categorical variable.
    ColumnWriter::WriteAt(*data, 0, std::vector<QString>{QStringLiteral("1.5"), QStringLiteral("2.5"), QStringLiteral("3.5")});
    EXPECT_EQ(Reach().VariableMenu()->currentText(), "A");
    EXPECT_EQ(window->Fields().VID, 0);
    EXPECT_EQ(window->Fields().Groups, 0);
    // The plot says why it draws no bars.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A is not a categorical variable now."}));
    EXPECT_TRUE(Fills().empty());
    EXPECT_TRUE(Fills().empty());
    // The bar chart of a column that has cells but no levels: nothing upright; lying flat,
    // the level axis line and the title only.
    ShowTab("Bar");
    EXPECT_EQ(Picture().Count(), 1);
    window->MenuAction(Command::EditSwapAxes);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Lines(), 1);
    EXPECT_TRUE(Fills().empty());
}

TEST_F(BarAreaTest, ALevelWithoutColourLevelsHasNoSlices)
{
    // Level b's observations have no colour level: its row total is 0, its shares 0/0.
    OpenArea(QStringLiteral("X\tC\na\tu\na\tv\na\tu\nb\t\nb\t\n"));
    ColourBy("C");
    const std::vector<Box> fills = Fills();
    ASSERT_EQ(fills.size(), 2u); // a's slices u and v
    for (const Box& b : fills) EXPECT_TRUE(std::isfinite(b.X) && std::isfinite(b.W));
    const std::vector<Box> outlines = Outlines();
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_NEAR(outlines[1].W, 2.0 / 3 * outlines[0].W, 1e-9); // a 3, b 2
    EXPECT_TRUE(HasText("b"));
}

// An area chart split by a variable whose table with the plotted one would pass the cell
// limit says so, naming the sizes, and draws nothing else.
TEST_F(BarAreaTest, ASplitOfTooManyLevelsSaysSo)
{
    QString text = QStringLiteral("V\n");
    for (int i = 1; i <= 6326; ++i) text += QStringLiteral("L%1\n").arg((i - 1) % 3163 + 1);
    Open(text);
    ShowTab("Area");
    Choose(Reach().GroupMenu(), "V");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Too many levels to tabulate: 3163 \u00d7 3163."}));
    EXPECT_TRUE(Fills().empty());
}

// More levels than the plot has pixel columns, split or not: the page says so in place of
// the areas, which would each be less than a pixel wide.
TEST_F(BarAreaTest, MoreLevelsThanPixelColumnsSaySo)
{
    QString text = QStringLiteral("V\tS\n");
    // Each level twice: a variable of one row per level would be an index, not offered.
    for (int i = 1; i <= 6000; ++i) text += QStringLiteral("L%1\t%2\n").arg((i - 1) % 3000 + 1).arg(i % 2 ? "a" : "b");
    Open(text);
    ShowTab("Area");
    Choose(Reach().VariableMenu(), "V");
    const int width = Plot().Width();
    ASSERT_LT(width, 3000);
    EXPECT_EQ(Texts(), (std::vector<std::string>{BarPlots::TooManyAreas(3000, width).toStdString()}));
    EXPECT_TRUE(Fills().empty());
    Choose(Reach().GroupMenu(), "S");
    EXPECT_EQ(Texts(), (std::vector<std::string>{BarPlots::TooManyAreas(3000, Plot().Width()).toStdString()}));
    EXPECT_TRUE(Fills().empty());
}
