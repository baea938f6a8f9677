/*
 * Checks the grid of split points laid over a variable's values, and the split sheet that moves a
 * slider along that grid and writes a Yes/No column. The first tests call SplitGrid directly:
 * Points builds a grid from the values, Value turns a position into a split, and Count tells how
 * many values lie on each side. The sheet tests then read the same results through the slider and
 * its labels before pressing the button. Value arrays start with a filler in slot 0, so data
 * begins at index 1.
 */
#include "common/CutWindowAccess.h"
#include "edit/SplitWindow.h"

#include "EditHarness.h"
#include "SplitWindowAccess.h"
#include "common/TestFiles.h"
#include "data/CutWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QSlider>

#include <cmath>

using namespace EditTest;

namespace {

// Values without the filler slot, and the grid expected for them. Left and right are whole numbers
// of steps, not values: 150 to 190 in steps of 0.5 runs from 300 to 380.
struct GridCase {
    std::vector<double> x;
    double step;
    std::int64_t left, right;
    const char* mask;
};

TEST(SplitGridPoints, TheSevenGrids)
{
    const std::vector<GridCase> cases = {
        {{0, 0.3, 1}, 0.02, 0, 50, "-0.00"},
        {{87, 12, 40}, 1, 12, 87, "-0"},
        {{150, 190}, 0.5, 300, 380, "-0.0"},
        {{5, -5, 0}, 0.2, -25, 25, "-0.0"},
        {{1, 1000}, 20, 0, 50, "-0"},
        {{0.5, 0.6, 0.7}, 0.0025, 200, 280, "-0.000"},
        {{1e-7, 9e-7}, 1e-8, 10, 90, "-0.00000"},
    };
    for (const GridCase& c : cases) {
        // The filler 0 must not count as a value: for 87, 12 and 40 the grid starts at 12, not at
        // 0.
        std::vector<double> x{0};
        x.insert(x.end(), c.x.begin(), c.x.end());
        const auto grid = SplitGrid::Points(x);
        ASSERT_TRUE(grid) << c.x.front();
        // The step is compared within a relative error, because decimals such as 0.02 have no
        // exact double. The ends are integers and must match exactly.
        EXPECT_NEAR(grid->Step, c.step, c.step * 1e-15) << c.x.front();
        EXPECT_EQ(grid->Left, c.left) << c.x.front();
        EXPECT_EQ(grid->Right, c.right) << c.x.front();
        EXPECT_EQ(grid->Mask, c.mask) << c.x.front();
    }
}

// Values on every point of five grids, counted at or above each split as R counts them
// against the split as a decimal (make-split-reference.R): 6 steps of 0.2 are 1.2, and the
// value 1.2 is at the split shown as 1.2, not below it.
TEST(SplitGridPoints, CountAsRAtEveryPointOfTheGrid)
{
    const QStringList lines =
        QString::fromUtf8(TestFiles::Bytes(QStringLiteral(TAVRIN_FIXTURES "/edit/split-reference.txt"))).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    for (const QString& line : lines) {
        // The fields are the values, the step, the left end in steps, and the count at or above
        // each split in turn.
        const QStringList fields = line.split(u'\t');
        ASSERT_EQ(fields.size(), 4);
        std::vector<double> x{0};
        for (const QString& value : fields[0].split(u',')) x.push_back(value.toDouble());
        SCOPED_TRACE(fields[0].left(20).toStdString());
        const auto grid = SplitGrid::Points(x);
        ASSERT_TRUE(grid);
        EXPECT_NEAR(grid->Step, fields[1].toDouble(), fields[1].toDouble() * 1e-15);
        // A wrong left end would shift every split against its reference count, so the test stops
        // here rather than report each one.
        ASSERT_EQ(grid->Left, fields[2].toLongLong());
        const QStringList high = fields[3].split(u',');
        // A grid of Count() steps has one more split than steps, as both ends are splits; hence
        // the loop's <= as well.
        ASSERT_EQ(grid->Count() + 1, high.size());
        for (std::int64_t v = 0; v <= grid->Count(); ++v)
            EXPECT_EQ(SplitGrid::Count(x, grid->Value(v)).High, high[v].toInt()) << "split " << grid->Text(v);
    }
}

TEST(SplitGridPoints, EqualValuesGiveOneSplitAndAnOverflowingRangeNone)
{
    // With no range to divide, the split is the value itself, unrounded, and the grid has the
    // single position 0.
    auto single = SplitGrid::Points({0, 170.25, 170.25});
    ASSERT_TRUE(single);
    EXPECT_EQ(single->Count(), 0);
    EXPECT_EQ(single->Value(0), 170.25);
    EXPECT_EQ(single->Text(0), "170.25");
    single = SplitGrid::Points({0, 4});
    ASSERT_TRUE(single);
    EXPECT_EQ(single->Text(0), "4");
    EXPECT_EQ(SplitGrid::Count({0, 4}, single->Value(0)).High, 1);

    // With the filler alone there is no value to split.
    EXPECT_FALSE(SplitGrid::Points({0}));
    // The range would be 2e308, beyond the largest double of about 1.8e308.
    EXPECT_FALSE(SplitGrid::Points({0, -1e308, 1e308}));
    EXPECT_FALSE(SplitGrid::Points({0, 1.7e308, -1.7e308, 0}));
    // 5e-324 is the smallest positive double, so this range cannot be divided into smaller steps.
    EXPECT_FALSE(SplitGrid::Points({0, 0, 5e-324}));
    // Far from zero and narrow: the indices pass 32 bits and stay exact in 64.
    const auto far = SplitGrid::Points({0, 1e12, 1e12 + 1});
    ASSERT_TRUE(far);
    // 1e12 in steps of 0.02 is 5e13 steps.
    EXPECT_EQ(far->Left, 50000000000000);
    // Division by 0.02 is inexact, so an end may fall one step further out. The grid may have one
    // step more than 50, but it must still cover both values.
    EXPECT_GE(far->Count(), 50);
    EXPECT_LE(far->Count(), 51);
    EXPECT_LE(far->Value(0), 1e12);
    EXPECT_GE(far->Value(far->Count()), 1e12 + 1);
}

class SplitWindowTest : public OneSheetTest<SplitWindow> {
protected:
    SplitWindowTest() : OneSheetTest("EditSplit") {}
    // The four labels in order: count below the split, count at or above it, then the same two as
    // percentages.
    std::vector<std::string> Counts() const
    {
        return {Reach().LowCountText()->text().toStdString(), Reach().HighCountText()->text().toStdString(),
                Reach().LowText()->text().toStdString(), Reach().HighText()->text().toStdString()};
    }
};

TEST_F(SplitWindowTest, CountsAndTheYesNoColumn)
{
    Show(QStringLiteral("Height\tWeight\n100\t1\n170\t2\n250\t3\n\t4\n"));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Split Variable"));
    EXPECT_EQ(sheet->size(), QSize(240, 260));
    ASSERT_TRUE(Reach().Grid());
    // The range of 150 is cut into 75 steps of 2, so position 35 used below is 100 + 35 * 2 = 170.
    EXPECT_EQ(Reach().SplitSlider()->maximum(), 75);
    // Position 0 lies at or below every value.
    EXPECT_EQ(Reach().SplitText()->text(), QStringLiteral("100"));
    EXPECT_EQ(Counts(), (std::vector<std::string>{"0", "3", "0.0%", "100.0%"}));
    Reach().SplitSlider()->setValue(35);
    EXPECT_EQ(Reach().SplitText()->text(), QStringLiteral("170"));
    // The 170 counts as high because it equals the split, and the row without a height is in
    // neither count. One of three shows as 33.0%, not 33.3%: the share is a whole percentage
    // printed with one decimal.
    EXPECT_EQ(Counts(), (std::vector<std::string>{"1", "2", "33.0%", "67.0%"}));
    // Escape does not press this sheet's Cancel.
    QTest::keyClick(sheet, Qt::Key_Escape);
    ASSERT_FALSE(sheet.isNull());
    // A change of variable keeps the slider where it is.
    Choose(Reach().VariableMenu(), QStringLiteral("Weight"));
    EXPECT_EQ(Reach().SplitSlider()->value(), 35);
    Choose(Reach().VariableMenu(), QStringLiteral("Height"));
    Buttons().ActionButton()->click();
    Settle();
    EXPECT_TRUE(sheet.isNull());
    ASSERT_EQ(Columns(), 3);
    EXPECT_EQ(Heading(2), QString::fromUtf8("Height \u2265 170"));
    // A missing height stays empty instead of becoming No.
    EXPECT_EQ(Last(), (std::vector<std::string>{"No", "Yes", "Yes", ""}));
}

TEST_F(SplitWindowTest, EqualValuesOfferTheirOwnSplit)
{
    Show(QStringLiteral("X\tY\n5\t1\n5\t2\n5\t3\n"));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Reach().SplitSlider()->maximum(), 0);
    EXPECT_EQ(Reach().SplitText()->text(), QStringLiteral("5"));
    EXPECT_EQ(Counts(), (std::vector<std::string>{"0", "3", "0.0%", "100.0%"}));
    Buttons().ActionButton()->click();
    Settle();
    EXPECT_EQ(Heading(2), QString::fromUtf8("X \u2265 5"));
    EXPECT_EQ(Last(), (std::vector<std::string>{"Yes", "Yes", "Yes"}));
}

TEST_F(SplitWindowTest, ARangeThatOverflowsIsRefused)
{
    Show(QStringLiteral("X\tY\n-1e308\t1\n1e308\t2\n0\t3\n"));
    ASSERT_NE(Open(), nullptr);
    // Without a grid the labels are blank, and pressing the button beeps once, writes no column
    // and keeps the sheet open.
    EXPECT_FALSE(Reach().Grid());
    EXPECT_EQ(Counts(), (std::vector<std::string>{"", "", "", ""}));
    Buttons().ActionButton()->click();
    Settle();
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(Columns(), 2);
    EXPECT_EQ(beeper.Count, 1);
}

TEST_F(SplitWindowTest, CreateWithNoValueInTheSliceWritesNothing)
{
    Show(QStringLiteral("G\tX\na\t\nb\t5\nb\t7\n"));
    app.Dispatch(QStringLiteral("EditSlice"));
    ASSERT_EQ(UBound(data->Slices()), 1);
    CutWindow* slice = data->Slices()[1];
    ASSERT_NE(slice, nullptr);
    // Ticking a leaves row 1 as the slice, and its X is empty. The flags checked next are indexed
    // from 1.
    ASSERT_TRUE(CutWindow::Access{*slice}.Tick(QStringLiteral("a")));
    ASSERT_TRUE(data->Model().Sliced()[1]);
    ASSERT_FALSE(data->Model().Sliced()[2]);
    ASSERT_NE(Open(), nullptr);
    // Split leaves the slices as they are: its counts follow them.
    EXPECT_FALSE(data->Slices()[1].isNull());
    // An upper bound of 0 means that the filler slot is all there is.
    EXPECT_EQ(UBound(Reach().X()), 0);
    EXPECT_EQ(Counts(), (std::vector<std::string>{"", "", "", ""}));
    Buttons().ActionButton()->click();
    Settle();
    EXPECT_FALSE(sheet.isNull());
    EXPECT_EQ(Columns(), 2);
}

} // namespace
