/*
 * Drives the combine sheet as a user would, choosing X, Y and an operation and pressing its action
 * button, then reads the result back from the data sheet. Show has to load a table first, because
 * the column checks read the window it opened. The last test goes round the sheet and compares
 * Combination::Cells directly with a reference table, which pins down how numbers are written.
 */
#include "data/ColumnWriter.h"
#include "edit/CalculateWindow.h"
#include "common/DataWindowAccess.h"

#include "EditHarness.h"
#include "CalculateWindowAccess.h"
#include "edit/Combination.h"

#include <QFile>

using namespace EditTest;

namespace {

class CalculateWindowTest : public OneSheetTest<CalculateWindow> {
protected:
    CalculateWindowTest() : OneSheetTest("EditDifference") {}
    // A fatal assertion here leaves this helper but not the calling test, which goes on to its own
    // checks. Settle lets the closed sheet be deleted, so call Open again before using Reach.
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
    // 170/68 is 2.5; 180/0, the missing Height and 0/0 give empty cells rather than "inf" or
    // "nan".
    EXPECT_EQ(Last(), (std::vector<std::string>{"2.5", "", "", ""}));
    EXPECT_FALSE(data->Model().Sheet()->Editable(2));
    EXPECT_EQ(data->DataBox()->ColumnWidths().split(u',').last(), QStringLiteral("80"));

    // Again: the same column, every row rewritten.
    ColumnWriter::WriteAt(*data, 2, std::vector<QString>{"2.5", "", "stale", ""});
    // The third row has no Height, so "stale" disappears only if the empty results are written
    // over the old cells too.
    Combine(QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("X/Y"));
    EXPECT_EQ(Columns(), 3);
    EXPECT_EQ(Last(), (std::vector<std::string>{"2.5", "", "", ""}));

    Combine(QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("X-Y"));
    EXPECT_EQ(Heading(3), QStringLiteral("Height-Weight"));
    // Zero is an ordinary operand here: 180-0 is 180 and 0-0 is 0, so just the missing Height
    // leaves a gap.
    EXPECT_EQ(Last(), (std::vector<std::string>{"102", "180", "", "0"}));
    Combine(QStringLiteral("Height"), QStringLiteral("Height"), QStringLiteral("X-Y"));
    EXPECT_EQ(Last(), (std::vector<std::string>{"0", "0", "", "0"}));
    Combine(QStringLiteral("Height"), QStringLiteral("Weight"), QStringLiteral("X*Y"));
    EXPECT_EQ(Last(), (std::vector<std::string>{"11560", "0", "", "0"}));
    // Two data columns plus the quotient, the two differences and the product; the repeated
    // quotient added none.
    EXPECT_EQ(Columns(), 6);
}

TEST_F(CalculateWindowTest, AProductOrSumThatOverflowsIsAnEmptyCell)
{
    Show(QStringLiteral("X\tY\n1e200\t1e200\n1.7e308\t1.7e308\n0.1\t0.2\n"));
    Combine(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("X*Y"));
    // 1e200 * 1e200 would be 1e400, past the largest double of about 1.8e308, so the cell stays
    // empty.
    EXPECT_EQ(Last(), (std::vector<std::string>{"", "", "0.02"}));
    Combine(QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("X+Y"));
    // 1e200 doubled still fits, but 1.7e308 doubled is 3.4e308 and does not.
    EXPECT_EQ(Last(), (std::vector<std::string>{"2e+200", "", "0.3"}));
}

// Each operation on MASS's anorexia weights and a few other pairs, written as R prints the
// same results (tests/fixtures/edit/make-combine-reference.R): a sum or difference with the
// decimals of its operands (80.7 - 71.4 is 9.3, not 9.300000000000011), a product or
// quotient with 15 significant digits, trailing zeros dropped.
TEST(Combination, WritesWhatTheOperandsJustifyAsRPrintsIt)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/edit/combine-reference.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 72);
    QString operands = QStringLiteral("X\tY\n");
    std::vector<QStringList> expected;
    for (qsizetype k = 1; k < lines.size(); ++k) {
        expected.push_back(lines[k].split(u'\t'));
        // Two operands, then difference, quotient, sum and product. This split keeps empty fields,
        // so a pair with an empty result still counts six.
        ASSERT_EQ(expected.back().size(), 6) << lines[k].toStdString();
        operands += expected.back()[0] + u'\t' + expected.back()[1] + u'\n';
    }
    const auto data = DataFromText(operands);
    const DataModel& model = data->Model();
    using Combination::Operation;
    const std::pair<Operation, int> columns[] = {
        {Operation::Difference, 2}, {Operation::Quotient, 3}, {Operation::Sum, 4}, {Operation::Product, 5}};
    for (const auto& [operation, column] : columns) {
        // Sheet columns are numbered from 1 here, while the returned cells start at 0 for the
        // first row, in step with expected.
        const std::vector<QString> cells = Combination::Cells(model, model.NumericOfColumn(1), model.NumericOfColumn(2), operation);
        ASSERT_EQ(cells.size(), expected.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(cells[i], expected[i][column]) << expected[i][0].toStdString() << " " << Combination::Sign(operation).toLatin1() << " " << expected[i][1].toStdString();
    }
}

} // namespace
