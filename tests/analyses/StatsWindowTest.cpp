// The statistics window's popups, display rules, refreshes, menus and copying.
#include "app/CommandTable.h"
#include "common/BesideWait.h"
#include "common/CutWindowAccess.h"
#include "common/DataWindowAccess.h"
#include "data/CutWindow.h"
#include "data/PopupColumns.h"

#include "MenuItemsEnabled.h"
#include "StatsWindowHarness.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QListWidget>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <thread>

using AnalysesTest::StatsWindowTest;

namespace {

// Height (numeric), Sex and Eye (text), Weight (numeric).
const QString kPeople = QStringLiteral(
    "Height\tSex\tEye\tWeight\n"
    "150\tF\tblue\t50\n"
    "160\tF\tbrown\t55\n"
    "170\tM\tblue\t70\n"
    "180\tM\tbrown\t80\n"
    "165\tF\tbrown\t60\n"
    "175\tM\tgreen\t72\n");

} // namespace

TEST_F(StatsWindowTest, OpensOnTheFirstVariableWithEveryPopupFilled)
{
    OpenText(kPeople);
    EXPECT_EQ(stats->windowTitle(), "Summary Statistics");
    EXPECT_EQ(Items(W().VariableMenu()), (std::vector<std::string>{"Height", "Sex", "Eye", "Weight"}));
    EXPECT_EQ(Items(W().GroupMenu()), (std::vector<std::string>{"None", "Height", "Sex", "Eye", "Weight"}));
    EXPECT_EQ(W().VariableMenu()->currentText(), "Height");
    EXPECT_EQ(W().GroupMenu()->currentText(), "None");
    EXPECT_EQ(Items(W().ProportionsMenu()), (std::vector<std::string>{"Total"}));
    EXPECT_EQ(W().ShowMenu()->currentText(), "Count");
    EXPECT_EQ(W().MethodMenu()->currentText(), "Pearson");
    EXPECT_EQ(Cell(1, 0), "n");
    EXPECT_EQ(Cell(1, 1), "6");
    EXPECT_EQ(W().StatsBox()->ColumnWidths(), "50%,50%");
    EXPECT_EQ(data->Children()[static_cast<std::size_t>(stats->ChildID())], stats.get());
}

TEST_F(StatsWindowTest, AFirstVariableNamedObservationIsPassedOver)
{
    OpenText(QStringLiteral("Observation\tX\n1\t5\n2\t7\n"));
    EXPECT_EQ(W().VariableMenu()->currentText(), "X");
    EXPECT_EQ(W().GroupMenu()->currentText(), "None");
    stats.reset();
    OpenText(QStringLiteral("Observation\n1\n2\n"));
    EXPECT_EQ(W().VariableMenu()->currentText(), "Observation");
}

TEST_F(StatsWindowTest, DisplayPopupsShowWhereTheyApply)
{
    OpenText(kPeople);
    auto shown = [this] {
        return std::vector<bool>{!W().ShowMenu()->isHidden(), !W().ShowText()->isHidden(),
                                 !W().ProportionsMenu()->isHidden(), !W().ProportionsText()->isHidden(),
                                 !W().MethodMenu()->isHidden()};
    };
    struct Case {
        const char* variable;
        const char* by;
        int show;
        std::vector<bool> shown; // Show, its label, proportions, its label, method
    };
    const Case cases[] = {
        {"Sex", "None", 0, {true, true, false, false, false}},
        {"Sex", "Eye", 1, {true, true, true, true, false}},
        {"Sex", "Height", 2, {true, true, true, true, false}},
        {"Sex", "Height", 0, {true, true, false, false, false}},
        {"Height", "None", 1, {false, false, false, false, false}},
        {"Height", "Sex", 1, {false, false, false, false, false}},
        {"Height", "Weight", 1, {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        Choose(W().VariableMenu(), c.variable);
        Choose(W().GroupMenu(), c.by);
        W().ShowMenu()->setCurrentIndex(c.show);
        EXPECT_EQ(shown(), c.shown) << c.variable << " by " << c.by << " show " << c.show;
    }
}

TEST_F(StatsWindowTest, ProportionsPopupFollowsBothVariablesAndFallsBackToTotal)
{
    OpenText(kPeople);
    Choose(W().VariableMenu(), "Sex");
    W().ShowMenu()->setCurrentIndex(1);
    EXPECT_EQ(Items(W().ProportionsMenu()), (std::vector<std::string>{"Total"}));
    Choose(W().GroupMenu(), "Eye");
    EXPECT_EQ(Items(W().ProportionsMenu()), (std::vector<std::string>{"Total", "Sex", "Eye"}));
    W().ProportionsMenu()->setCurrentIndex(2);
    Choose(W().GroupMenu(), "Height");
    EXPECT_EQ(Items(W().ProportionsMenu()), (std::vector<std::string>{"Total", "Sex", "Height"}));
    EXPECT_EQ(W().ProportionsMenu()->currentIndex(), 0);
    // A continuous variable hides the popup and sends it back to Total; Show is kept.
    W().ProportionsMenu()->setCurrentIndex(1);
    Choose(W().VariableMenu(), "Weight");
    EXPECT_EQ(W().ProportionsMenu()->currentIndex(), 0);
    EXPECT_TRUE(W().ProportionsMenu()->isHidden());
    Choose(W().VariableMenu(), "Eye");
    EXPECT_EQ(W().ShowMenu()->currentText(), "Proportion");
    EXPECT_FALSE(W().ProportionsMenu()->isHidden());
}

TEST_F(StatsWindowTest, ByTheSameCategoricalVariableEverythingIsOnTheDiagonal)
{
    OpenText(kPeople);
    Choose(W().VariableMenu(), "Eye");
    Choose(W().GroupMenu(), "Eye");
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|brown|blue|green", "brown|3|0|0", "blue|0|2|0", "green|0|0|1"}));
}

TEST_F(StatsWindowTest, VariablesNamedNoneOrTotalAreStillTheVariablesChosen)
{
    OpenText(QStringLiteral("None\tTotal\tX\n"
                            "a\tp\t1\n"
                            "a\tq\t2\n"
                            "b\tp\t3\n"
                            "b\tp\t4\n"));
    Choose(W().VariableMenu(), "Total");
    W().GroupMenu()->setCurrentIndex(1); // the variable "None", not the first item
    EXPECT_EQ(Items(W().ProportionsMenu()), (std::vector<std::string>{"Total", "Total", "None"}));
    // a and b tie: they stand in the level order, b first.
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|b|a", "p|2|1", "q|0|1"}));
    W().ShowMenu()->setCurrentIndex(1);
    W().ProportionsMenu()->setCurrentIndex(1); // within the variable "Total": by rows
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|b|a", "p|0.6667|0.3333", "q|0.0000|1.0000"}));
    W().ProportionsMenu()->setCurrentIndex(2); // within "None": by columns
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|b|a", "p|1.0000|0.5000", "q|0.0000|0.5000"}));

    // X summarised by the variable "None".
    Choose(W().VariableMenu(), "X");
    W().GroupMenu()->setCurrentIndex(1);
    EXPECT_EQ(ColumnLabels(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(Cell(2, 1), "3.500");
}

TEST_F(StatsWindowTest, ANumericVariableOfManyValuesCannotBeMadeCategorical)
{
    // Code: numeric, fourteen values in fourteen rows, too many to be levels; asked to be
    // categorical it stays numeric rather than become neither kind.
    auto window = AnalysesTest::DataFromText(QStringLiteral("X\tCode\tG\n"
                                                            "1\t1.5\ta\n2\t2.5\ta\n3\t3.5\tb\n4\t4.5\tb\n5\t5.5\ta\n"
                                                            "6\t6.5\tb\n7\t7.5\ta\n8\t8.5\tb\n9\t9.5\ta\n10\t10.5\tb\n"
                                                            "11\t11.5\ta\n12\t12.5\tb\n13\t13.5\ta\n14\t14.5\tb\n"));
    ASSERT_EQ(window->Model().CategoricalID("Code"), 0);
    const int code = window->Model().VariableID("Code");
    EXPECT_FALSE(DataWindow::Access{*window}.TreatColumnAs(code, true));
    EXPECT_TRUE(window->Model().IsContinuousColumn(code));
    Open(std::move(window));
    // X by Code: the two numbers' association, X = Code - 0.5 exactly.
    Choose(W().GroupMenu(), "Code");
    EXPECT_GT(W().StatsBox()->rowCount(), 0);
    Choose(W().GroupMenu(), "None");
    Choose(W().VariableMenu(), "Code");
    EXPECT_EQ(W().StatsBox()->rowCount(), 18);
    EXPECT_EQ(Cell(1, 1), "14");
}

// A column of empty cells has no level: the list says so, alone and by another variable,
// instead of showing nothing.
TEST_F(StatsWindowTest, AVariableWithoutValuesSaysSo)
{
    OpenText(QStringLiteral("X\tEmpty\tG\n1\t\ta\n2\t\tb\n3\t\ta\n"));
    Choose(W().VariableMenu(), "Empty");
    const std::vector<std::string> sentence{"Empty has no values to summarise: every cell is empty or outside the slice."};
    EXPECT_EQ(Grid(), sentence);
    Choose(W().GroupMenu(), "G");
    EXPECT_EQ(Grid(), sentence);
    Choose(W().GroupMenu(), "X");
    EXPECT_EQ(Grid(), sentence);
}

TEST_F(StatsWindowTest, ALevelWithoutValuesKeepsItsColumn)
{
    OpenText(QStringLiteral("X\tG\n1\ta\n2\ta\n3\ta\n*\tb\n*\tb\n5\tc\n"));
    Choose(W().GroupMenu(), "G");
    EXPECT_EQ(ColumnLabels(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(Cell(1, 3), "0");
    for (int r = 2; r <= 17; ++r) EXPECT_EQ(Cell(r, 3), "") << r;
    EXPECT_EQ(W().StatsBox()->ColumnWidths(), "25%,25%,25%,25%");
}

TEST_F(StatsWindowTest, QuartileGroupsAtTheBoundaries)
{
    // By values 1 and 3 only: Q1 = 1, Q2 = 2, Q3 = 3; groups 1 and 3 stay empty and unshown.
    // The row with a missing By value still counts toward the row order.
    OpenText(QStringLiteral("G\tY\na\t1\na\t3\nb\t3\nb\t*\nb\t*\n"));
    Choose(W().VariableMenu(), "G");
    Choose(W().GroupMenu(), "Y");
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|Qtr2|Qtr4", "b|0|1", "a|1|1"}));
}

TEST_F(StatsWindowTest, AssociationOfTwoContinuousVariables)
{
    OpenText(QStringLiteral("X\tY\n1\t1\n2\t3\n3\t2\n*\t4\n"));
    Choose(W().GroupMenu(), "Y");
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|", "n|3", "r|+0.5000", "SE|0.8660", "T|0.58", "P|0.6667"}));
    EXPECT_EQ(W().StatsBox()->ColumnWidths(), "10%,90%");
    W().MethodMenu()->setCurrentIndex(2);
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|", "n|3", "r|+0.5000", "SD|0.7071", "Z|0.71", "P|0.4795"}));
    W().MethodMenu()->setCurrentIndex(0);
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|", "n|3", "s|0.5000"}));
    W().MethodMenu()->setCurrentIndex(3);
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|", "n|3", "CR|1.600"}));
}

TEST_F(StatsWindowTest, OneOrTwoPairsGiveNoTest)
{
    OpenText(QStringLiteral("X\tY\n1\t1\n2\t3\n*\t4\n"));
    Choose(W().GroupMenu(), "Y");
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|", "n|2", "r|+1.0000", "SE|", "T|", "P|"}));
    W().MethodMenu()->setCurrentIndex(2);
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|", "n|2", "r|+1.0000", "SD|", "Z|", "P|"}));
}

TEST_F(StatsWindowTest, ActivationRecomputesAndAfterAnEditRefreshesThePopups)
{
    // Kids: two values in ten rows, a number that may be either kind.
    OpenText(QStringLiteral("Height\tSex\tKids\n150\tF\t0\n160\tF\t1\n170\tM\t0\n180\tM\t1\n165\tF\t0\n"
                            "175\tM\t1\n155\tF\t0\n172\tM\t1\n162\tF\t0\n178\tM\t1\n"));
    ASSERT_EQ(Cell(1, 1), "10");
    // A changed cell: the table follows at the next activation.
    DataWindow::Access{*data}.Edit(0, data->Model().ColumnOfNumeric(1) - 1, QStringLiteral("1500"));
    stats->Event_Activate();
    EXPECT_EQ(Cell(10, 0), "Max");
    EXPECT_EQ(Cell(10, 1), "1500");
    // After a change of type the activation brings the display popups up to date.
    Choose(W().VariableMenu(), "Kids");
    ASSERT_TRUE(W().ShowMenu()->isHidden());
    const int kids = data->Model().VariableID("Kids");
    ASSERT_TRUE(DataWindow::Access{*data}.TreatColumnAs(kids, true));
    ASSERT_FALSE(stats->ShowsCurrentData());
    stats->Event_Activate();
    EXPECT_TRUE(stats->ShowsCurrentData());
    EXPECT_FALSE(W().ShowMenu()->isHidden());
    EXPECT_GT(W().StatsBox()->rowCount(), 0);
    ASSERT_TRUE(DataWindow::Access{*data}.TreatColumnAs(kids, false));
    Choose(W().VariableMenu(), "Height");
    // A broadcast change recomputes at once.
    DataWindow::Access{*data}.Edit(0, data->Model().ColumnOfNumeric(1) - 1, QStringLiteral("150"));
    data->UpdateChildren();
    EXPECT_EQ(Cell(10, 1), "180.00");
}

TEST_F(StatsWindowTest, ClosingEmptiesItsEntryOnly)
{
    OpenText(kPeople);
    WindowHandle<StatsWindow> second;
    second = OpenThrough<StatsWindow>("SummariseStatistics");
    const int first = stats->ChildID();
    ASSERT_EQ(second->ChildID(), first + 1);
    EXPECT_TRUE(stats->MenuAction(Command::FileClose));
    EXPECT_EQ(data->Children()[static_cast<std::size_t>(first)], nullptr);
    EXPECT_EQ(data->Children()[static_cast<std::size_t>(second->ChildID())], second.get());
    second.reset();
}

TEST_F(StatsWindowTest, WithoutAFrontDataWindowItSaysSoAndBuildsNothing)
{
    // The command's own path, which the menu enabling keeps out of reach without data.
    ASSERT_EQ(Front(), nullptr);
    const CommandTable::Entry* command = CommandTable::Find("SummariseStatistics");
    ASSERT_NE(command, nullptr);
    const auto* opens = std::get_if<CommandTable::OpensChild>(&command->does);
    ASSERT_NE(opens, nullptr);
    EXPECT_EQ(app.OpenChildWindow(opens->Create), nullptr);
    EXPECT_EQ(messages.Sentences, (std::vector<std::string>{"Could not get front data window."}));
    EXPECT_EQ(Documents(), 0);
    for (QWidget* widget : QApplication::allWidgets()) EXPECT_EQ(qobject_cast<StatsWindow*>(widget), nullptr);
}

TEST_F(StatsWindowTest, CopyGivesTabTextAndWithShiftLatexRows)
{
    Open(AnalysesTest::DataFromFixture("iris.txt"));
    Platform::FixedKeyboard keyboard;
    EXPECT_TRUE(stats->MenuAction(Command::EditCopy));
    // The same table that the program, on a real display, puts on the X clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), AnalysesTest::FixtureText("iris-statistics.txt"));

    keyboard.Held.Shift = true;
    stats->MenuAction(Command::EditCopy);
    const QString latex = QApplication::clipboard()->text();
    EXPECT_TRUE(latex.startsWith(QStringLiteral(" &  \\\\\nn & 150 \\\\\nMean & 5.843 \\\\\n"))) << latex.toStdString();
    EXPECT_TRUE(latex.contains(QStringLiteral("\n2.5\\% & 4.400 \\\\\n"))) << latex.toStdString();
}

TEST_F(StatsWindowTest, EnablesCloseAndCopy)
{
    OpenText(kPeople);
    EXPECT_EQ(AnalysesTest::MenuItemsEnabled(*stats), (std::vector<std::string>{"FileClose+", "EditCopy+"}));
    EXPECT_FALSE(stats->MenuAction(Command::FileSave));
}

TEST_F(StatsWindowTest, ObservationsOutsideTheSliceCountNowhere)
{
    OpenText(kPeople);
    auto slice = std::make_unique<CutWindow>(*data);
    ASSERT_EQ(CutWindow::Access{*slice}.GroupMenu()->currentText(), "Sex");
    // Ticking F keeps the women alone; the window hears of it at once.
    ASSERT_TRUE(CutWindow::Access{*slice}.Tick(QStringLiteral("F")));
    EXPECT_EQ(Cell(1, 1), "3");
    Choose(W().VariableMenu(), "Sex");
    Choose(W().GroupMenu(), "Eye");
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|brown|blue", "F|2|1"}));
    // Quartiles of the women's heights 150, 160, 165: each boundary opens the group above.
    Choose(W().GroupMenu(), "Height");
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|Qtr2|Qtr3|Qtr4", "F|1|1|1"}));
    slice.reset();
}

// A popup item keeps its column: headings that differ only in letter case are different
// variables, whichever the system's text equality takes as equal.
TEST_F(StatsWindowTest, HeadingsDifferingOnlyInCaseKeepTheirOwnColumns)
{
    OpenText(QStringLiteral("a\tA\tg\tG\n1\t10\tx\tp\n2\t20\tx\tq\n3\t60\ty\tq\n"));
    Choose(W().VariableMenu(), "A");
    EXPECT_EQ(Cell(2, 0), "Mean");
    EXPECT_EQ(Cell(2, 1), "30.0");
    Choose(W().VariableMenu(), "a");
    EXPECT_EQ(Cell(2, 1), "2.00");
    Choose(W().GroupMenu(), "A");
    EXPECT_FALSE(W().MethodMenu()->isHidden());
    W().MethodMenu()->setCurrentIndex(0);
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|", "n|3", "s|25.00"}));
    // The categorical pair: G's levels, not g's.
    Choose(W().VariableMenu(), "g");
    Choose(W().GroupMenu(), "G");
    EXPECT_EQ(ColumnLabels(), (std::vector<std::string>{"q", "p"}));
    Choose(W().GroupMenu(), "g");
    EXPECT_EQ(ColumnLabels(), (std::vector<std::string>{"x", "y"}));
}

// "Observation" and "None" are recognised by the system's text equality.
TEST_F(StatsWindowTest, ObservationAndNoneInAnyLetterCase)
{
    OpenText(QStringLiteral("OBSERVATION\tX\n1\t5\n2\t7\n"));
    EXPECT_EQ(W().VariableMenu()->currentText(), "X");
    stats.reset();
    // A By popup refilled after new columns keeps its leading "None" once.
    OpenText(QStringLiteral("X\tY\n1\t5\n2\t7\n"));
    W().GroupMenu()->setItemText(0, QStringLiteral("NONE"));
    FollowLists(*W().GroupMenu(), data->Model());
    EXPECT_EQ(Items(W().GroupMenu()), (std::vector<std::string>{"NONE", "X", "Y"}));
}

// A variable by itself past the cell limit shows the refusal with its sizes at once; the
// window goes on working when a smaller variable is chosen.
TEST_F(StatsWindowTest, TooManyLevelsToTabulateIsSaidAndASmallerVariableStillWorks)
{
    QString text = QStringLiteral("Id\tG\n");
    for (int i = 1; i <= 3200; ++i) text += QStringLiteral("ID%1\t%2\n").arg(i).arg(i % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
    OpenText(text);
    Choose(W().VariableMenu(), "Id");
    Choose(W().GroupMenu(), "Id");
    EXPECT_EQ(Grid(), (std::vector<std::string>{"Too many levels to tabulate: 3200 \u00d7 3200."}));
    Choose(W().GroupMenu(), "G");
    ASSERT_EQ(W().StatsBox()->rowCount(), 3201);
    EXPECT_EQ(W().StatsBox()->columnCount(), 3);
    EXPECT_EQ(Cell(0, 1), "even"); // even and odd tie: in the level order
    EXPECT_EQ(Cell(3200, 0).left(2), "ID");
    Choose(W().VariableMenu(), "G");
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|even|odd", "even|1600|0", "odd|0|1600"}));
    Choose(W().GroupMenu(), "None");
    EXPECT_EQ(Grid(), (std::vector<std::string>{"|", "even|1600", "odd|1600"}));
}

// Y by Id of 100,000 levels is summarised and measured beside the window and lands whole:
// the window thread shows it without a busy cursor, as it does Id alone, a row per level.
// An event posted as the summaries arrive sees no busy cursor at any point.
TEST_F(StatsWindowTest, ATableOfAColumnPerLevelOfManyLevelsLandsWholeWithoutTheBusyCursor)
{
    QString text = QStringLiteral("Id\tY\n");
    for (int k = 1; k <= 100000; ++k) text += QStringLiteral("ID%1\t%2.5\n").arg(k).arg(k % 997);
    OpenText(text);
    Platform::ManualClock clock;
    struct Probe final : QObject {
        int Events = 0;
        bool Busy = false;
        bool event(QEvent*) override
        {
            ++Events;
            const QCursor* cursor = QGuiApplication::overrideCursor();
            Busy = cursor && cursor->shape() == Qt::WaitCursor;
            return true;
        }
    };
    struct Case {
        const char* variable;
        const char* by;
        bool busy;
        int columns;
    };
    for (const Case& c : {Case{"Y", "Id", false, 100001}, Case{"Id", "None", false, 2}}) {
        Choose(W().GroupMenu(), "None");
        Choose(W().VariableMenu(), c.variable == std::string_view("Y") ? "Id" : "Y"); // so the next choice changes it
        Choose(W().VariableMenu(), c.variable);
        Choose(W().GroupMenu(), c.by);
        // 100,000 rows are summarised beside the window: the probe is the first event after
        // the summaries arrive.
        while (BesideWork::StepsRunning() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Probe probe;
        QCoreApplication::postEvent(&probe, new QEvent(QEvent::User));
        ASSERT_TRUE(BesideWait::WorkEnds(*W().Working()));
        EXPECT_EQ(probe.Busy, c.busy) << c.variable << " by " << c.by;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(W().StatsBox()->columnCount(), c.columns);
        QCoreApplication::processEvents();
    }
}

// A table long to make holds nothing of the window's: a clock that makes every reading long
// shows no busy cursor, and the table lands whole once its work ends.
TEST_F(StatsWindowTest, ALongTableLandsWholeWithoutTheBusyCursor)
{
    // Y by Id of 3,000 levels, each twice: a column per level.
    QString text = QStringLiteral("Id\tY\n");
    for (int k = 0; k < 6000; ++k) text += QStringLiteral("ID%1\t%2\n").arg(k % 3000 + 1).arg(k % 7);
    OpenText(text);
    Choose(W().VariableMenu(), "Y");
    ASSERT_EQ(Items(W().GroupMenu()), (std::vector<std::string>{"None", "Id", "Y"}));
    // A clock that runs on by a second at every reading: any work that reads it is long.
    Platform::SteppingClock clock(1e6);
    Choose(W().GroupMenu(), "Id");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(BesideWait::WorkEnds(*W().Working()));
    EXPECT_EQ(W().GroupMenu()->currentText(), "Id");
    EXPECT_EQ(W().StatsBox()->columnCount(), 3001);
    EXPECT_EQ(Cell(1, 0), "n");
}
