#include "edit/CalculateWindow.h"
#include "common/DataWindowAccess.h"

#include "EditHarness.h"
#include "CalculateWindowAccess.h"

using namespace EditTest;

namespace {

class CalculateWindowTest : public OneSheetTest<CalculateWindow> {
protected:
    CalculateWindowTest() : OneSheetTest("EditDifference") {}
    void Combine(const QString& x, const QString& y, const QString& operation)
    {
        ASSERT_NE(Open(), nullptr);
        Choose(Reach().XMenu(), x);
        Choose(Reach().YMenu(), y);
        Choose(Reach().CombineMenu(), operation);
        Buttons().ActionButton()->click();
        Settle();
    }
};

TEST_F(CalculateWindowTest, StartsOnDifferentVariablesAndDoesNotMoveY)
{
    Show(QStringLiteral("A\tB\tC\n1\t2\t3\n4\t5\t6\n7\t8\t0\n"));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Combine"));
    EXPECT_EQ(Reach().XMenu()->currentText(), QStringLiteral("A"));
    EXPECT_EQ(Reach().YMenu()->currentText(), QStringLiteral("B"));
    EXPECT_EQ(Items(Reach().CombineMenu()), (std::vector<std::string>{"X-Y", "X/Y", "X+Y", "X*Y"}));
    Choose(Reach().XMenu(), QStringLiteral("C"));
    EXPECT_EQ(Reach().YMenu()->currentText(), QStringLiteral("B"));
    Buttons().CancelButton()->click();
    Settle();
    EXPECT_EQ(Columns(), 3);

    // "Observation" first: X on the second variable, Y after it or back on "Observation".
    Show(QStringLiteral("Observation\tP\n1\t5\n2\t6\n3\t9\n"));
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Reach().XMenu()->currentText(), QStringLiteral("P"));
    EXPECT_EQ(Reach().YMenu()->currentText(), QStringLiteral("Observation"));
}

TEST_F(CalculateWindowTest, WritesEachOperationIntoOneColumnOfItsHeading)
{
    Show(QStringLiteral("Height\tWeight\n170\t68\n180\t0\n\t70\n0\t0\n"));
    Combine(QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("X/Y"));
    ASSERT_EQ(Columns(), 3);
    EXPECT_EQ(Heading(2), QStringLiteral("Height/Weight"));
    EXPECT_EQ(Last(), (std::vector<std::string>{"2.5", "", "", ""}));
    EXPECT_FALSE(data->Model().Sheet->Editable(2));
    EXPECT_EQ(data->DataBox()->ColumnWidths().split(u',').last(), QStringLiteral("80"));

    // Again: the same column, every row rewritten.
    DataWindow::Access{*data}.Sheet().SetCell(2, 2, QStringLiteral("stale"));
    Combine(QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("X/Y"));
    EXPECT_EQ(Columns(), 3);
    EXPECT_EQ(Last(), (std::vector<std::string>{"2.5", "", "", ""}));

    Combine(QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("X-Y"));
    EXPECT_EQ(Heading(3), QStringLiteral("Height-Weight"));
    EXPECT_EQ(Last(), (std::vector<std::string>{"102", "180", "", "0"}));
    Combine(QStringLiteral("Height"), QStringLiteral("Height"), QStringLiteral("X-Y"));
    EXPECT_EQ(Last(), (std::vector<std::string>{"0", "0", "", "0"}));
    Combine(QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("X*Y"));
    EXPECT_EQ(Last(), (std::vector<std::string>{"11560", "0", "", "0"}));
    EXPECT_EQ(Columns(), 6);
}

TEST_F(CalculateWindowTest, AProductOrSumThatOverflowsIsAnEmptyCell)
{
    Show(QStringLiteral("X\tY\n1e200\t1e200\n1.7e308\t1.7e308\n0.1\t0.2\n"));
    Combine(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("X*Y"));
    EXPECT_EQ(Last(), (std::vector<std::string>{"", "", "0.020000000000000004"}));
    Combine(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("X+Y"));
    EXPECT_EQ(Last(), (std::vector<std::string>{"2e+200", "", "0.30000000000000004"}));
}

} // namespace
