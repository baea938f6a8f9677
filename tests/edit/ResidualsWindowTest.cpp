// The residuals dialog with its fields filled as an analysis window fills them.
#include "edit/ResidualsWindow.h"

#include "EditHarness.h"
#include "ResidualsWindowAccess.h"

#include <QLineEdit>

using namespace EditTest;

namespace {

// Builds the dialog directly instead of dispatching an Edit item, so it rests on SheetTest and not
// on OneSheetTest. Call Show before Open, which dereferences data.
class ResidualsWindowTest : public SheetTest {
protected:
    // A dialog over a stand-in analysis window, handed residuals 3, 0, -1.5 and an absent
    // fourth row, s = 2, fits 10, 11, 12 and leverages 0.75, 0, 1.
    ResidualsWindow* Open()
    {
        dialog = new ResidualsWindow(analysis, *data, {});
        ResidualsWindow::Access a{*dialog};
        // Slot 0 is unused, so row r sits at index r. The 99 in row 4 is marked absent and must
        // never reach a cell; fits and leverages stop at row 3, one slot shorter.
        a.Residuals() = {0, 3, 0, -1.5, 99};
        a.Present() = {false, true, true, true, false};
        a.Fits() = {0, 10, 11, 12};
        a.Leverage() = {0, 0.75, 0, 1};
        a.ResidualStandardDeviation() = 2;
        // Unlike exec, open returns at once, so the test can go on to work the modal dialog.
        dialog->open();
        return dialog;
    }
    // After this, a null dialog means it closed and was deleted, and a non-null one means it
    // stayed open.
    void Create()
    {
        ResidualsWindow::Access{*dialog}.CreateButton()->click();
        Settle();
    }
    QWidget analysis;
    // The open dialog's controls and state.
    ResidualsWindow::Access Reach() { return {*dialog}; }
    QPointer<ResidualsWindow> dialog;
};

const QString kData = QStringLiteral("Height\tWeight\n1\t5\n2\t6\n3\t7\n4\t8\n");

TEST_F(ResidualsWindowTest, WritesEachSeriesUnderItsName)
{
    Show(kData);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Residuals"));
    EXPECT_EQ(dialog->size(), QSize(260, 151));
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(Reach().NameField()->text(), QStringLiteral("Residuals"));
    EXPECT_EQ(Items(Reach().TypeMenu()), (std::vector<std::string>{"Fits", "Unstandardized", "Standardized"}));
    EXPECT_EQ(Reach().TypeMenu()->currentText(), QStringLiteral("Unstandardized"));
    Create();
    EXPECT_TRUE(dialog.isNull());
    ASSERT_EQ(Columns(), 3);
    EXPECT_EQ(Heading(2), QStringLiteral("Residuals"));
    EXPECT_EQ(Last(), (std::vector<std::string>{"3", "0", "-1.5", ""}));

    // Again under the same name: the column is reused as it is, without a question.
    ASSERT_NE(Open(), nullptr);
    Choose(Reach().TypeMenu(), QStringLiteral("Standardized"));
    Create();
    EXPECT_EQ(Columns(), 3);
    // Residuals divided by s = 2: 3/2 is 1.5 and -1.5/2 is -0.75.
    EXPECT_EQ(Last(), (std::vector<std::string>{"1.5", "0", "-0.75", ""}));
    EXPECT_TRUE(messages.Questions.empty());

    ASSERT_NE(Open(), nullptr);
    Reach().TypeMenu()->addItem(QStringLiteral("Studentized"), 3); // the fourth series, as the window files it
    Choose(Reach().TypeMenu(), QStringLiteral("Studentized"));
    Reach().NameField()->setText(QStringLiteral("Studentized"));
    Create();
    // 3 / (2 sqrt(1 - 0.75)); a leverage of 1 gives no value.
    EXPECT_EQ(Last(), (std::vector<std::string>{"3", "0", "", ""}));

    ASSERT_NE(Open(), nullptr);
    Choose(Reach().TypeMenu(), QStringLiteral("Fits"));
    EXPECT_EQ(Reach().NameField()->text(), QStringLiteral("Fits"));
    // Choosing Fits renames the column to "Fits", but leaving Fits again does not bring back
    // "Residuals".
    Choose(Reach().TypeMenu(), QStringLiteral("Standardized"));
    EXPECT_EQ(Reach().NameField()->text(), QStringLiteral("Fits"));
    Choose(Reach().TypeMenu(), QStringLiteral("Fits"));
    Create();
    EXPECT_EQ(Heading(Columns() - 1), QStringLiteral("Fits"));
    EXPECT_EQ(Last(), (std::vector<std::string>{"10", "11", "12", ""}));
}

TEST_F(ResidualsWindowTest, AsksBeforeOverwritingTheDataAndRefusesAnEmptyName)
{
    Show(kData);
    ASSERT_NE(Open(), nullptr);
    Reach().NameField()->setText(QStringLiteral("Height"));
    Create();
    // Until the question is answered with yes, the dialog stays open and the column keeps its
    // cells.
    ASSERT_EQ(messages.Questions.size(), 1u);
    EXPECT_EQ(messages.Questions[0], "Replace the column \"Height\" of the data?");
    ASSERT_FALSE(dialog.isNull());
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1", "2", "3", "4"}));

    messages.Yes = true;
    Create();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(Columns(), 2);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"3", "0", "-1.5", ""}));

    ASSERT_NE(Open(), nullptr);
    // A name of spaces counts as empty: a beep, no new column, and the dialog stays open for
    // another try.
    Reach().NameField()->setText(QStringLiteral("  "));
    Create();
    EXPECT_FALSE(dialog.isNull());
    EXPECT_EQ(beeper.Count, 1);
    EXPECT_EQ(Columns(), 2);
    Reach().PushButton1()->click();
    Settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(Columns(), 2);
}

// The data's own column headed "Residuals", replaced at the user's word, is still the
// user's: Save keeps it.
TEST_F(ResidualsWindowTest, TheDatasOwnResidualsColumnStaysInTheFile)
{
    Show(QStringLiteral("Height\tResiduals\n1\t5\n2\t6\n3\t7\n4\t8\n"));
    ASSERT_NE(Open(), nullptr);
    messages.Yes = true;
    Create();
    // The default name "Residuals" raises the question here because the column came with the data;
    // a column made by the dialog itself is reused without asking, as the first test shows.
    ASSERT_EQ(messages.Questions.size(), 1u);
    EXPECT_EQ(Columns(), 2);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"3", "0", "-1.5", ""}));
    EXPECT_FALSE(data->Model().Sheet()->LeftOutOfFile(1));
}

TEST_F(ResidualsWindowTest, WritesNothingForAGoneDataWindowOrOtherRows)
{
    Show(kData);
    ASSERT_NE(Open(), nullptr);
    // Four rows need five slots, counting the unused slot 0. With four left, Cells gives no
    // result, and Create closes the dialog without writing.
    Reach().Residuals().pop_back();
    EXPECT_FALSE(dialog->Cells());
    Create();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(Columns(), 2);

    // Short fits, s = 0: empty cells, never "nan" or "inf".
    ASSERT_NE(Open(), nullptr);
    Reach().Fits() = {0, 10};
    Choose(Reach().TypeMenu(), QStringLiteral("Fits"));
    // Row 1 has a fit, while rows 2 and 3 lie past the end of the shortened fits. Cells still
    // returns a full column of four, unlike the mismatch above.
    EXPECT_EQ(*dialog->Cells(), (std::vector<QString>{"10", "", "", ""}));
    Reach().ResidualStandardDeviation() = 0;
    Choose(Reach().TypeMenu(), QStringLiteral("Standardized"));
    EXPECT_EQ(*dialog->Cells(), (std::vector<QString>{"", "", "", ""}));

    WindowHandle<DataWindow> handle;
    handle = data;
    // The data window is gone from here on, so data must not be used again; the remaining checks
    // look at the dialog alone, whose DataSet link now reads as empty.
    handle.reset();
    EXPECT_FALSE(Reach().DataSet());
    EXPECT_FALSE(dialog->Cells());
    Create();
    EXPECT_TRUE(dialog.isNull());
}

} // namespace
