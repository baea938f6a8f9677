/*
 * Checks how rows are drawn for a sample and how the sample sheet turns a draw into a new data
 * window. The first two tests call Sampling::Rows directly with scripted uniform values; the
 * others work through the sheet, mostly by pressing its button and inspecting the window that is
 * then in front. A SequenceRandom set up before the draw fixes its outcome, so the expected rows
 * can be written out. Settle follows a click before the sheet's pointer and the front window are
 * read.
 */
#include "edit/SampleWindow.h"

#include "EditHarness.h"
#include "SampleWindowAccess.h"
#include "edit/Sampling.h"

#include <QCheckBox>

#include <algorithm>
#include <set>

using namespace EditTest;

namespace {

TEST(SamplingRows, EachDrawSequenceGivesADifferentOrderOfDistinctRows)
{
    // The six pairs of uniform values that pick each first and second row once give the six
    // orders of three rows once each: every order equally likely.
    std::set<std::vector<int>> orders;
    for (double first : {0.0, 0.4, 0.99})
        for (double second : {0.1, 0.6}) {
            // A value u picks place floor(u * left) among the rows left: 0.0, 0.4 and 0.99 over
            // three give 0, 1 and 2, then 0.1 and 0.6 over two give 0 and 1. The 0.5 has one row
            // to pick from and cannot change the order.
            Platform::SequenceRandom random({first, second, 0.5});
            const std::vector<int> rows = Sampling::Rows(3, 3, false);
            std::vector<int> sorted = rows;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2}));
            orders.insert(rows);
        }
    EXPECT_EQ(orders.size(), 6u);
}

TEST(SamplingRows, ADrawnRowNeverReachesN)
{
    // The largest double below 1, so u * n comes as near to n as a draw can bring it. Rounding up
    // to n would name a row one past the last.
    Platform::SequenceRandom random({0.9999999999999999});
    for (int n : {1, 3, 1000, 2147483647 / 2}) {
        const std::vector<int> rows = Sampling::Rows(n, 1, true);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], n - 1);
    }
    // One value serves all three draws. The order fits swapping each drawn row into the next
    // place: 0 1 2 becomes 2 1 0, then 2 0 1.
    EXPECT_EQ(Sampling::Rows(3, 3, false), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Sampling::Rows(4, 10, true).size(), 10u);
}

class SampleWindowTest : public OneSheetTest<SampleWindow> {
protected:
    SampleWindowTest() : OneSheetTest("EditSample") {}
};

TEST_F(SampleWindowTest, SizesForThreeTwentyAndOneHundredFiftyRows)
{
    // The row count takes its ordered place among nine fixed sizes and is not merged with an equal
    // one, so 20 is listed twice.
    EXPECT_EQ(SampleWindow::Sizes(20),
              (QStringList{"4", "9", "10", "16", "20", "20", "25", "30", "50", "100"}));
    EXPECT_EQ(SampleWindow::Sizes(150).last(), QStringLiteral("150"));
    Show(QStringLiteral("X\n1\n2\n3\n"));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Sample"));
    EXPECT_EQ(sheet->size(), QSize(240, 150));
    EXPECT_EQ(Items(Reach().SizeMenu()),
              (std::vector<std::string>{"3", "4", "9", "10", "16", "20", "25", "30", "50", "100"}));
    EXPECT_EQ(Reach().SizeMenu()->currentText(), QStringLiteral("3"));
    EXPECT_FALSE(Reach().ReplacementBox()->isChecked());
}

TEST_F(SampleWindowTest, WithoutReplacementAllRowsArePermuted)
{
    Platform::SequenceRandom random({0.7, 0.2, 0.9});
    Show(QStringLiteral("Name\tX\tY\na\t1\t\nb\t2\t5\nc\t3\t6\n"));
    data->setWindowTitle(QStringLiteral("people.txt"));
    // A derived column comes along and is editable in the sample.
    data->_EditObservation_Action();
    DataWindow* source = data;
    ASSERT_NE(Open(), nullptr);
    Buttons().ActionButton()->click();
    Settle();
    EXPECT_TRUE(sheet.isNull());
    DataWindow* sample = Front();
    ASSERT_NE(sample, source);
    EXPECT_EQ(sample->windowTitle(), QStringLiteral("Sample from people.txt"));
    ASSERT_EQ(sample->Model().Sheet()->ColumnCount(), 4);
    EXPECT_EQ(sample->Model().Sheet()->Heading(3), QStringLiteral("Observation"));
    EXPECT_EQ(sample->DataBox()->ColumnWidths(), source->DataBox()->ColumnWidths());
    for (int c = 0; c < 4; ++c) EXPECT_TRUE(sample->Model().Sheet()->Editable(c)) << c;
    // Draws 0.7, 0.2, 0.9 over 3, then 2, then 1 rows: rows c, b, a.
    data = sample;
    EXPECT_EQ(Column(0), (std::vector<std::string>{"c", "b", "a"}));
    // The empty Y of row a travels with its row to the end instead of being dropped or closing up
    // the column.
    EXPECT_EQ(Column(2), (std::vector<std::string>{"6", "5", ""}));
    EXPECT_EQ(sample->Model().OriginalVariables(), 4);

    // Sampling from a sample.
    ASSERT_NE(Open(), nullptr);
    Buttons().ActionButton()->click();
    Settle();
    EXPECT_EQ(Front()->windowTitle(), QStringLiteral("Sample from Sample from people.txt"));
}

TEST_F(SampleWindowTest, ALargerSizeNeedsReplacement)
{
    Show(QStringLiteral("X\n1\n2\n3\n"));
    ASSERT_NE(Open(), nullptr);
    Choose(Reach().SizeMenu(), QStringLiteral("10"));
    Buttons().ActionButton()->click();
    Settle();
    // A refused size still closes the sheet, so the second try below has to open it again and
    // choose 10 afresh.
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(messages.Sentences, (std::vector<std::string>{"Cannot sample 10 without replacement from 3."}));
    EXPECT_EQ(Front(), data);
    EXPECT_EQ(Documents(), 1);

    ASSERT_NE(Open(), nullptr);
    Choose(Reach().SizeMenu(), QStringLiteral("10"));
    Reach().ReplacementBox()->setChecked(true);
    Buttons().ActionButton()->click();
    Settle();
    ASSERT_NE(Front(), data);
    EXPECT_EQ(Front()->Model().Observations(), 10);
    EXPECT_EQ(Documents(), 2);
}

} // namespace
