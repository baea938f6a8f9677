/*
 * Drives the transform sheet from its menus to the column it writes. Most tests show a small
 * table, choose a variable and a transform, press the button, and then compare the heading and
 * cells of the last column. The variable decides which transforms are offered, so it has to be
 * chosen first. Repeating a transform rewrites its column instead of adding another, and several
 * tests rely on this to look for stale cells. Columns are counted from 0 in the sheet but from 1
 * in the model.
 */
#include "edit/TransformWindow.h"
#include "common/DataWindowAccess.h"

#include "EditHarness.h"
#include "TransformWindowAccess.h"
#include "analyses/StatsWindow.h"
#include "model/CellColumn.h"
#include "data/ColumnWriter.h"
#include "common/SavedText.h"
#include "data/LabelWindow.h"
#include "model/SheetModel.h"

#include <QLabel>
#include <QMenu>

using namespace EditTest;

namespace {

class TransformWindowTest : public OneSheetTest<TransformWindow> {
protected:
    TransformWindowTest() : OneSheetTest("EditTransform") {}
    // Chooses the variable and transform and presses "Transform".
    void Transform(const QString& variable, const QString& transform)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
        // checks still run afterwards.
        ASSERT_NE(Open(), nullptr);
        // The variable comes before the transform because changing it refills the transform menu
        // and resets its choice.
        Choose(Reach().XMenu(), variable);
        Choose(Reach().TMenu(), transform);
        Buttons().ActionButton()->click();
        Settle();
    }
};

// Each column carries its own edge cases: Height has a zero, a negative and a missing value, Name
// repeats A and has a gap, and When has a gap and a text that is no date.
const QString kPeople = QStringLiteral("Height\tName\tWhen\n100\tA\t2021-03-12\n0\tB\t2021-03-15\n-1\tA\t\n\t\tnot a date\n");

TEST_F(TransformWindowTest, OffersThirteenTransformsForANumberAndCodeOrDaysForACategory)
{
    Show(kPeople);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Transform"));
    EXPECT_EQ(sheet->size(), QSize(260, 160));
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    // The sheet takes no number among the data window's children, which are numbered from 1.
    EXPECT_EQ(sheet->ChildID(), 0);
    EXPECT_EQ(Reach().XMenu()->currentText(), QStringLiteral("Height"));
    EXPECT_EQ(Items(Reach().TMenu()),
              (std::vector<std::string>{"Ln", "Log10", "Log10+1", "Exp", "Exp10", "Square Root", "Square", "Cube Root",
                                        "Cube", "Reciprocal", "Rank", "Standard", "Reliability"}));
    EXPECT_EQ(Reach().TMenu()->currentText(), QStringLiteral("Log10"));
    // The censoring menu is shown for Reliability and hidden again when another transform is
    // chosen.
    EXPECT_TRUE(Reach().CensoringMenu()->isHidden());
    Choose(Reach().TMenu(), QStringLiteral("Reliability"));
    EXPECT_FALSE(Reach().CensoringMenu()->isHidden());
    EXPECT_FALSE(Reach().CensoringText()->isHidden());
    Choose(Reach().TMenu(), QStringLiteral("Square"));
    EXPECT_TRUE(Reach().CensoringMenu()->isHidden());

    Choose(Reach().XMenu(), QStringLiteral("Name"));
    EXPECT_EQ(Items(Reach().TMenu()), (std::vector<std::string>{"Code", "Days"}));
    EXPECT_EQ(Reach().TMenu()->currentText(), QStringLiteral("Code"));
    Choose(Reach().XMenu(), QStringLiteral("Height"));
    // The earlier choice of Square is not remembered: coming back to a number starts at Log10
    // again.
    EXPECT_EQ(Reach().TMenu()->currentText(), QStringLiteral("Log10"));
}

TEST_F(TransformWindowTest, ANumberTreatedAsCategoricalIsOfferedCodeAndDays)
{
    QString text = QStringLiteral("Dose\tY\n");
    // Doses 1 and 2 alternate over 30 rows, so the column can be read both as a number and as a
    // category.
    for (int i = 0; i < 30; ++i) text += QStringLiteral("%1\t%2\n").arg(1 + i % 2).arg(100 + i);
    Show(text);
    // A result of 1 or more means that the column has a categorical reading, which the next step
    // relies on.
    const int g = data->Model().CategoricalOfColumn(1);
    ASSERT_GE(g, 1);
    DataWindow::Access{*data}.TreatColumnAs(1, true);
    ASSERT_NE(Open(), nullptr);
    Choose(Reach().XMenu(), QStringLiteral("Dose"));
    EXPECT_EQ(Items(Reach().TMenu()), (std::vector<std::string>{"Code", "Days"}));
    Buttons().ActionButton()->click();
    Settle();
    EXPECT_EQ(Heading(2), QStringLiteral("Code(Dose)"));
    EXPECT_EQ(Last().size(), 30u);
    // Rows 1 and 3 share a dose and row 2 has the other. The codes are compared with each other,
    // so the test does not depend on which dose gets which code.
    EXPECT_NE(Last()[0], Last()[1]);
    EXPECT_EQ(Last()[0], Last()[2]);
}

TEST_F(TransformWindowTest, WritesOneReadOnlyRightAlignedColumnOfEightyPixels)
{
    Show(kPeople);
    // The count before the edit is also the index, from 0, of the column about to be added.
    const int before = Columns();
    const QString widths = data->DataBox()->ColumnWidths();
    Transform(QStringLiteral("Height"), QStringLiteral("Log10"));
    EXPECT_TRUE(sheet.isNull());
    ASSERT_EQ(Columns(), before + 1);
    EXPECT_EQ(Heading(before), QStringLiteral("Log10(Height)"));
    // The logarithm of 100 is 2. Those of 0 and -1 are not finite numbers, so their cells are
    // empty like that of the missing value.
    EXPECT_EQ(Last(), (std::vector<std::string>{"2", "", "", ""}));
    EXPECT_EQ(data->DataBox()->ColumnWidths(), widths + QStringLiteral(",80"));
    EXPECT_FALSE(data->Model().Sheet()->Editable(before));
    EXPECT_TRUE(data->Model().Sheet()->Editable(0));
    const QVariant alignment = data->Model().Sheet()->data(data->Model().Sheet()->index(0, before), Qt::TextAlignmentRole);
    EXPECT_TRUE(Qt::Alignment(alignment.toInt()).testFlag(Qt::AlignRight));
    // The model numbers variables from 1, hence the + 1 for the column that the sheet finds at
    // index before.
    EXPECT_EQ(data->Model().VariableID(QStringLiteral("Log10(Height)")), before + 1);

    // The same edit again overwrites that column; the widths change only the first time.
    ColumnWriter::WriteAt(*data, before, std::vector<QString>{"2", "stale", "", ""});
    Transform(QStringLiteral("Height"), QStringLiteral("Log10"));
    EXPECT_EQ(Columns(), before + 1);
    EXPECT_EQ(Last(), (std::vector<std::string>{"2", "", "", ""}));
    EXPECT_EQ(data->DataBox()->ColumnWidths(), widths + QStringLiteral(",80"));
}

TEST_F(TransformWindowTest, CancelAndEscapeWriteNothing)
{
    Show(kPeople);
    const int before = Columns();
    ASSERT_NE(Open(), nullptr);
    Buttons().CancelButton()->click();
    Settle();
    EXPECT_TRUE(sheet.isNull());
    ASSERT_NE(Open(), nullptr);
    // Escape closes this sheet, unlike the split sheet, which stays open.
    QTest::keyClick(sheet, Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(Columns(), before);
    // Return presses "Transform".
    ASSERT_NE(Open(), nullptr);
    // No choices are made, so Return alone must write the column for the variable and transform
    // the sheet opens with.
    QTest::keyClick(sheet, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Columns(), before + 1);
}

TEST_F(TransformWindowTest, TheLegendAndSlicesCloseFirstAndAnalysisWindowsStayRegistered)
{
    Show(kPeople);
    // The statistics window is opened before the edit and its number kept, to check later that it
    // still sits in the same slot.
    auto* stats = OpenThrough<StatsWindow>("SummariseStatistics");
    ASSERT_NE(stats, nullptr);
    const int statsID = stats->ChildID();
    app.Dispatch(QStringLiteral("EditSlice"));
    ASSERT_EQ(UBound(data->Slices()), 1);
    // Colouring by Name opens the legend, which the transform is then expected to close.
    QMenu* colour = frame.Bar()->Submenu("EditColour");
    for (QAction* action : colour->actions())
        if (action->text() == QStringLiteral("Name")) action->trigger();
    ASSERT_FALSE(data->ColourLabels().isNull());

    Transform(QStringLiteral("Height"), QStringLiteral("Square"));
    Settle();
    EXPECT_TRUE(data->ColourLabels().isNull());
    EXPECT_TRUE(data->Doc().SliceConditions().empty());
    // The list of slices keeps its length. Its entries turn null as the windows go, so each slot
    // is tested instead of expecting an empty list.
    for (int k = 1; k <= UBound(data->Slices()); ++k) EXPECT_TRUE(data->Slices()[At(k)].isNull());
    // With the slices gone, all observations count as selected again.
    for (int j = 1; j <= data->Model().Observations(); ++j) EXPECT_TRUE(data->Model().Sliced()[At(j)]);
    ASSERT_LE(statsID, UBound(data->Children()));
    EXPECT_EQ(data->Children()[At(statsID)].data(), stats);
    EXPECT_EQ(Last(), (std::vector<std::string>{"10000", "0", "1", ""}));
}

TEST_F(TransformWindowTest, CodeAndDays)
{
    Show(kPeople);
    Transform(QStringLiteral("Name"), QStringLiteral("Code"));
    EXPECT_EQ(Heading(Columns() - 1), QStringLiteral("Code(Name)"));
    // Codes start at 0, both rows with A get the same one, and the missing name gets none.
    EXPECT_EQ(Last(), (std::vector<std::string>{"0", "1", "0", ""}));
    Transform(QStringLiteral("When"), QStringLiteral("Days"));
    EXPECT_EQ(Heading(Columns() - 1), QStringLiteral("Days(When)"));
    // 15 March is three days after 12 March. The gap and the text that is no date both give empty
    // cells.
    EXPECT_EQ(Last(), (std::vector<std::string>{"0", "3", "", ""}));
}

TEST_F(TransformWindowTest, ARankedColumnReusedKeepsNoStaleCells)
{
    Show(QStringLiteral("X\n5\n3\n3\n8\n"));
    Transform(QStringLiteral("X"), QStringLiteral("Rank"));
    // The two 3s hold places 1 and 2 and share their mean, 1.50; 5 and 8 follow with 3 and 4.
    EXPECT_EQ(Last(), (std::vector<std::string>{"3", "1.50", "1.50", "4"}));
    // Row 2 loses its value: its rank is gone too, not left from the first time.
    DataWindow::Access{*data}.Edit(1, 0, QString());
    Transform(QStringLiteral("X"), QStringLiteral("Rank"));
    EXPECT_EQ(Columns(), 2);
    EXPECT_EQ(Last(), (std::vector<std::string>{"2", "", "1", "3"}));
}

// Whole ranks reach the sheet as numbers, the halves of ties as texts, without being written
// out and read back: what the sheet shows, what the model reads and what Save writes are
// those of the same texts written into the column as texts. With ties (three 3s share 4, two
// 1e300 share 7.50), missing cells (empty, "NaN", "NA") and the largest doubles.
TEST_F(TransformWindowTest, RanksShowAndSaveAsTheirTextsWould)
{
    const QStringList x = {"3", "1e+300", "", "-1.7976931348623157e+308", "3", "NaN", "7", "3", "1e+300", "2.5", "NA",
                           "1.7976931348623157e+308"};
    // Beside a row number, so that the empty cell keeps its row.
    QString text = QStringLiteral("X\tRow\n");
    for (qsizetype i = 0; i < x.size(); ++i) text += x[i] + u'\t' + QString::number(i + 1) + u'\n';
    // Nine values are ranked. The lowest double is 1 and 2.5 is 2; the 3s hold places 3 to 5,
    // whose mean is the whole number 4; 7 is 6; the two 1e300 hold 7 and 8 and share 7.50; the
    // largest double is 9.
    const std::vector<QString> ranks = {"4", "7.50", "", "1", "4", "", "6", "4", "7.50", "2", "", "9"};
    Show(text);
    Transform(QStringLiteral("X"), QStringLiteral("Rank"));
    std::vector<std::string> expected;
    for (const QString& rank : ranks) expected.push_back(rank.toStdString());
    EXPECT_EQ(Last(), expected);

    // A second window with the same table gets the ranks as texts, to serve as the model for the
    // column the sheet wrote.
    DataWindow* asTexts = ShowData(DataFromText(text));
    ColumnWriter::Write(*asTexts, QStringLiteral("Rank(X)"), ranks);
    EXPECT_EQ(SavedText(*data->Model().Sheet()), SavedText(*asTexts->Model().Sheet()));
    const CellColumn& typed = data->Model().Sheet()->Column(2);
    const CellColumn& written = asTexts->Model().Sheet()->Column(2);
    for (int r = 0; r < written.Size(); ++r) {
        // The kind of each cell is compared as well as its text, since a number and a text can
        // look alike on the sheet.
        EXPECT_EQ(typed.KindAt(r), written.KindAt(r)) << r;
        EXPECT_EQ(typed.Text(r), written.Text(r)) << r;
    }
    EXPECT_EQ(*typed.Numbers(), *written.Numbers());
    // Column 3 here is the one read above as Column(2), because the model counts from 1.
    const int v = data->Model().NumericOfColumn(3);
    const int w = asTexts->Model().NumericOfColumn(3);
    ASSERT_GE(v, 1);
    ASSERT_GE(w, 1);
    EXPECT_EQ(Items(data->Model().Continuous()[At(v)]), Items(asTexts->Model().Continuous()[At(w)]));
    EXPECT_EQ(data->Model().Present()[At(v)], asTexts->Model().Present()[At(w)]);
}

TEST_F(TransformWindowTest, ReliabilityAddsAnEmptyColumn)
{
    Show(QStringLiteral("X\n5\n3\n"));
    Transform(QStringLiteral("X"), QStringLiteral("Reliability"));
    EXPECT_EQ(Heading(1), QStringLiteral("Reliability(X)"));
    // The values 5 and 3 are present, yet their cells are empty: the sheet adds the heading and
    // leaves the column blank.
    EXPECT_EQ(Last(), (std::vector<std::string>{"", ""}));
}

} // namespace
