// The categorical variable window through the application: its opening, the typed
// probabilities, the proportion page and its controls, its recomputes and its copying.
#include "analyses/OneProportion.h"
#include "common/DataWindowAccess.h"
#include "data/ColumnWriter.h"
#include "model/SheetModel.h"

#include "FrozenTexts.h"
#include "FrozenValues.h"
#include "CategoricalWindowHarness.h"
#include "SmallDataSets.h"
#include "data/CutWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTabWidget>

#include <map>

using AnalysesTest::CategoricalWindowTest;

namespace {

// Colour: a, b, c 10, 20, 30 times; Shape: x, y, z in turn; Size: p, q, r, s in turn.
QString ThreeVariables()
{
    QString text = QStringLiteral("Colour\tShape\tSize\n");
    const char* shapes[] = {"x", "y", "z"};
    const char* sizes[] = {"p", "q", "r", "s"};
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("%1\t%2\t%3\n")
                    .arg(QLatin1String(i < 10 ? "a" : i < 30 ? "b" : "c"), QLatin1String(shapes[i % 3]),
                         QLatin1String(sizes[i % 4]));
    return text;
}

// Levels in the data window's order, by descending count.
const std::vector<std::string> kTenTwentyThirty = {
    "|Observed|Probability|Expected", "c|30|0.3333|20.00", "b|20|0.3333|20.00", "a|10|0.3333|20.00", "|||",
    "Chi-square|10.00||",           "DF|2||",            "P|0.0067||"};

} // namespace

TEST_F(CategoricalWindowTest, OpensOnTheFirstVariableWithEqualProbabilities)
{
    Open(AnalysesTest::DataFromFixture("colour-10-20-30.txt"));
    EXPECT_EQ(window->windowTitle(), "Categorical Variable");
    // The designed 430 x 330, as much wider as the list's columns need ("122,95,95,95" and
    // the list's border): the list does not scroll sideways.
    // As much taller as the list's rows need, so that it shows them all.
    const int grown = window->width() - 430;
    const int taller = window->height() - 330;
    EXPECT_GE(grown, 0);
    EXPECT_GE(taller, 0);
    EXPECT_EQ(W().StatsBox()->geometry(), QRect(20, 81, 390 + grown, 200 + taller));
    EXPECT_EQ(W().StatsBox()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(W().StatsBox()->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(Items(W().VariableMenu()), (std::vector<std::string>{"Colour"}));
    EXPECT_EQ(Items(W().ShowMenu()), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(W().ShowMenu()->currentIndex(), 0);
    EXPECT_EQ(W().MethodPanel()->currentIndex(), 0);
    EXPECT_EQ(Grid(), kTenTwentyThirty);
    EXPECT_EQ(W().PR(), (std::vector<double>{0.0, 1.0 / 3, 1.0 / 3, 1.0 / 3}));
    EXPECT_EQ(W().StatsBox()->ColumnWidths(), "122,95,95,95");
    for (int r = 0; r < W().StatsBox()->rowCount(); ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(W().StatsBox()->CellEditable(r, c), r >= 1 && r <= 3 && c == 2) << r << "," << c;
    EXPECT_FALSE(W().StatsBox()->isHidden());
    EXPECT_TRUE(W().ZText()->isHidden());
    EXPECT_TRUE(W().TestField()->isHidden());
    EXPECT_EQ(data->Children()[static_cast<std::size_t>(window->ChildID())], window.get());
    // Resized by the user, the list grows with the window and the page's popups keep their corner.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->resize(frame->size() + QSize(100, 50));
    EXPECT_EQ(W().StatsBox()->geometry(), QRect(20, 81, 490 + grown, 250 + taller));
    EXPECT_EQ(W().AlternativeMenu()->geometry(), QRect(402 + grown, 330 + taller, 108, 20));
}

TEST_F(CategoricalWindowTest, ATypedProbabilityIsStoredByItsLeadingNumberAndRecomputes)
{
    Open(AnalysesTest::DataFromFixture("colour-10-20-30.txt"));
    TypeIntoCell(2, 2, QStringLiteral("0.5"));
    EXPECT_EQ(W().PR(), (std::vector<double>{0.0, 1.0 / 3, 0.5, 1.0 / 3}));
    // The sum is 7/6: the test takes 2/7, 3/7, 2/7, as R's chisq.test with rescale.p, and says
    // so under the table. R: expected 17.14, 25.71, 17.14; X2 = 13.89.
    const auto frozen = [](const std::string& key) { return AnalysesTest::Frozen("goodness-rescaled-reference.txt", key); };
    EXPECT_EQ(Grid()[2], "b|20|0.5000|25.71");
    EXPECT_NEAR(QString::fromStdString(Grid()[2]).section(u'|', 3, 3).toDouble(), frozen("window.typed.expected.2"), 0.005);
    EXPECT_EQ(Grid()[5], "Chi-square|13.89||");
    EXPECT_NEAR(QString::fromStdString(Grid()[5]).section(u'|', 1, 1).toDouble(), frozen("window.typed.statistic"), 0.005);
    EXPECT_EQ(Grid()[6], "DF|2||");
    EXPECT_EQ(Grid()[9], "Probabilities sum to 1.167:|||");
    EXPECT_EQ(Grid()[10], "each divided by the sum.|||");

    struct Case {
        const char* typed;
        double stored;
        const char* row;
    };
    for (const Case& c : {Case{"abc", 0.0, "c|30|0|0"}, Case{"1/3", 1.0, "c|30|1.000|32.73"},
                          Case{"-0.25", -0.25, "c|30|-0.2500|"}}) {
        TypeIntoCell(1, 2, QString::fromLatin1(c.typed));
        EXPECT_EQ(W().PR()[1], c.stored) << c.typed;
        EXPECT_EQ(Grid()[1], c.row) << c.typed;
    }
    // A negative probability: no test, and the reason where the result would be.
    EXPECT_EQ(Grid().size(), 6u);
    EXPECT_EQ(Grid()[5], "No test: a probability is negative.|||");

    // The R reference with typed probabilities 0.2, 0.3, 0.5.
    TypeIntoCell(3, 2, QStringLiteral("0.2")); // a
    TypeIntoCell(2, 2, QStringLiteral("0.3")); // b
    TypeIntoCell(1, 2, QStringLiteral("0.5")); // c
    EXPECT_EQ(Grid()[5], ("Chi-square|" + AnalysesTest::CategoricalText("given.statistic") + "||").toStdString());
    EXPECT_EQ(Grid()[7],
              ("P|" + AnalysesTest::CategoricalText("given.p", AnalysesTest::Shown::PValueTable) + "||").toStdString());
}

TEST_F(CategoricalWindowTest, ATypedProbabilitySurvivesARebuildBeforeItsActionArrives)
{
    Open(AnalysesTest::DataFromFixture("colour-10-20-30.txt"));
    // A broadcast rebuilds the list after the editor committed and before the cell action.
    TypeIntoCell(2, 2, QStringLiteral("0.5"), [this] { data->UpdateChildren(); });
    EXPECT_EQ(W().PR(), (std::vector<double>{0.0, 1.0 / 3, 0.5, 1.0 / 3}));
    EXPECT_EQ(Grid()[2], "b|20|0.5000|25.71");
}

TEST_F(CategoricalWindowTest, ProbabilitiesFollowTheLevelCount)
{
    Open(AnalysesTest::DataFromText(ThreeVariables()));
    EXPECT_EQ(Items(W().VariableMenu()), (std::vector<std::string>{"Colour", "Shape", "Size"}));
    TypeIntoCell(1, 2, QStringLiteral("0.5"));
    // Another variable of three levels takes the typed probabilities by position.
    Choose(W().VariableMenu(), QStringLiteral("Shape"));
    EXPECT_EQ(Items(W().ShowMenu()), (std::vector<std::string>{"z", "y", "x"}));
    EXPECT_EQ(W().PR(), (std::vector<double>{0.0, 0.5, 1.0 / 3, 1.0 / 3}));
    EXPECT_EQ(Grid()[1], "z|20|0.5000|25.71"); // taken as 3/7 of the sum 7/6
    // Four levels: all reset.
    Choose(W().VariableMenu(), QStringLiteral("Size"));
    EXPECT_EQ(W().PR(), (std::vector<double>{0.0, 0.25, 0.25, 0.25, 0.25}));
    EXPECT_EQ(Grid()[1], "s|15|0.2500|15.00");
    // So does a data edit that adds a level, at the data window's broadcast; the success
    // popup lists the levels as they are now, the level chosen still chosen.
    Choose(W().VariableMenu(), QStringLiteral("Colour"));
    DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("d"));
    data->UpdateChildren();
    EXPECT_EQ(Grid()[3], "a|9|0.2500|15.00");
    EXPECT_EQ(Grid()[4], "d|1|0.2500|15.00");
    EXPECT_EQ(Items(W().ShowMenu()), (std::vector<std::string>{"c", "b", "a", "d"}));
    EXPECT_EQ(W().ShowMenu()->currentText(), "c");
}

// 0.5 typed for the first level of one variable goes with another variable's first level; a
// level an edit then adds to that variable takes the equal share of its four levels, as the
// levels never typed do: z 0.5, x, y and w 0.25. The test divides them by their sum 1.25.
TEST_F(CategoricalWindowTest, ATypedProbabilityCarriedToAnotherVariableOutlivesAnAddedLevel)
{
    Open(AnalysesTest::DataFromText(ThreeVariables()));
    TypeIntoCell(1, 2, QStringLiteral("0.5"));
    Choose(W().VariableMenu(), QStringLiteral("Shape"));
    DataWindow::Access{*data}.Edit(0, 1, QStringLiteral("w")); // the first x
    data->UpdateChildren();
    std::map<std::string, std::pair<double, std::string>> byLabel; // probability and row
    const std::vector<std::string> grid = Grid();
    ASSERT_GE(grid.size(), 5u);
    for (int r = 1; r <= 4; ++r) {
        const std::string& row = grid[static_cast<std::size_t>(r)];
        byLabel[row.substr(0, row.find('|'))] = {W().PR()[static_cast<std::size_t>(r)], row};
    }
    EXPECT_EQ(byLabel["z"], std::make_pair(0.5, std::string("z|20|0.5000|24.00")));
    EXPECT_EQ(byLabel["y"], std::make_pair(0.25, std::string("y|20|0.2500|12.00")));
    EXPECT_EQ(byLabel["x"], std::make_pair(0.25, std::string("x|19|0.2500|12.00")));
    EXPECT_EQ(byLabel["w"], std::make_pair(0.25, std::string("w|1|0.2500|12.00")));
    const double statistic = QString::fromStdString(Grid()[6]).section(u'|', 1, 1).toDouble();
    EXPECT_NEAR(statistic, AnalysesTest::Frozen("goodness-rescaled-reference.txt", "window.added.statistic"), 0.005);
    EXPECT_EQ(Grid()[7], "DF|3||");
    EXPECT_EQ(Grid()[10], "Probabilities sum to 1.250:|||");
}

TEST_F(CategoricalWindowTest, ManyLevelsKeepAFewPagesOfItemsAndAProbabilityTypedFarDownCounts)
{
    // 10,000 levels, each twice.
    constexpr int levels = 10000;
    QString text = QStringLiteral("Id\n");
    for (int i = 0; i < 2 * levels; ++i) text += QStringLiteral("L%1\n").arg(i % levels + 1);
    Open(AnalysesTest::DataFromText(text));
    ProbabilityBox& box = *W().StatsBox();
    auto items = [&box] { return box.MadeGridCells(); };
    auto editors = [&box] {
        int open = 0;
        for (QLineEdit* child : box.viewport()->findChildren<QLineEdit*>()) open += !child->isHidden();
        return open;
    };
    QCoreApplication::processEvents();
    ASSERT_EQ(box.rowCount(), levels + 5);
    EXPECT_GT(items(), 0);
    EXPECT_LT(items(), 400); // a few pages of four columns, not 40,000 cells
    EXPECT_EQ(Grid()[levels + 2], "Chi-square|0||");
    EXPECT_EQ(Grid()[levels + 3], "DF|9999||");

    // Scrolled far down, the probability cell there is editable; a cell of another column
    // takes no editor, in view or not.
    const int far = 9000;
    box.scrollTo(box.model()->index(far, 2));
    QCoreApplication::processEvents();
    EXPECT_TRUE(box.CellEditable(far, 2));
    EXPECT_FALSE(box.CellEditable(far, 3));
    for (const auto& [row, column] : {std::pair{1, 3}, std::pair{far, 3}}) {
        box.edit(box.model()->index(row, column));
        EXPECT_EQ(editors(), 0) << row << "," << column;
    }
    EXPECT_LT(items(), 400);

    const std::string label = box.CellText(far, 0).toStdString();
    const int top = box.rowAt(0);
    TypeIntoCell(far, 2, QStringLiteral("0.5"));
    QCoreApplication::processEvents();
    EXPECT_EQ(box.rowAt(0), top); // the list stays where the user typed
    EXPECT_EQ(W().PR()[far], 0.5);
    EXPECT_EQ(W().PR()[far - 1], 1.0 / levels);
    // The probabilities sum to 1.4999 and are divided by it: 6667 expected where 2 were
    // counted. R: chisq.test(rep(2, 10000), p = p, rescale.p = TRUE), X2 = 9995.0008.
    EXPECT_EQ(Grid()[far], label + "|2|0.5000|6667");
    EXPECT_EQ(Grid()[levels + 2], "Chi-square|9995||");
    EXPECT_LT(items(), 400);

    // Edit > Copy takes every row, the typed probability's among them, and the note under them.
    EXPECT_TRUE(window->MenuAction(Command::EditCopy));
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), levels + 9); // and the empty text after the last line break
    EXPECT_EQ(lines[far].toStdString(), label + "\t2\t0.5000\t6667");
    // R: 0.5094019
    EXPECT_EQ(lines[levels + 4], "P\t0.5094\t\t");
    EXPECT_EQ(lines[levels + 6], "Probabilities sum to 1.500:\t\t\t");
}

TEST_F(CategoricalWindowTest, TheProportionPageAgreesWithR)
{
    Open(AnalysesTest::DataFromFixture("answer-5-of-12.txt"));
    W().MethodPanel()->setCurrentIndex(1);
    EXPECT_TRUE(W().StatsBox()->isHidden());
    EXPECT_FALSE(W().ZText()->isHidden());
    Choose(W().ShowMenu(), QStringLiteral("yes"));
    EXPECT_EQ(W().TestText()->text(), "Test P(yes):");
    const QString top = QStringLiteral("Proportion yes = 0.417\nSE = 0.1423\n95% CI = (0.1377, 0.6956)\n");
    EXPECT_EQ(W().ZText()->text(), top + QStringLiteral("Z = ") + AnalysesTest::CategoricalText("sample.z") +
                                         QStringLiteral("\nP") + AnalysesTest::CategoricalPEquals("sample.p") +
                                         QStringLiteral("\n\n"));
    EXPECT_EQ(W().ZText()->text(), top + QStringLiteral("Z = -0.5855\nP = 0.5582\n\n"));

    Choose(W().SEMenu(), QStringLiteral("Hypothesis"));
    struct Case {
        const char* alternative;
        const char* r;
    };
    for (const Case& c : {Case{"Not equal", "hypothesis.two.sided.p"}, Case{"Greater than", "hypothesis.greater.p"},
                          Case{"Less than", "hypothesis.less.p"}}) {
        Choose(W().AlternativeMenu(), QString::fromLatin1(c.alternative));
        EXPECT_EQ(W().ZText()->text(),
                  top + QStringLiteral("Z = -0.5774\nP") + AnalysesTest::CategoricalPEquals(c.r) + QStringLiteral("\n\n"))
            << c.alternative;
    }
    EXPECT_EQ(ReportLines()[4], "P = 0.2819"); // "Less than"

    // The other level: 7 of 12.
    Choose(W().ShowMenu(), QStringLiteral("no"));
    EXPECT_EQ(W().TestText()->text(), "Test P(no):");
    EXPECT_EQ(ReportLines()[0], "Proportion no = 0.583");
}

TEST_F(CategoricalWindowTest, AllSuccessesGiveNoTestLines)
{
    Open(AnalysesTest::DataFromText(QStringLiteral("Answer\n") + QStringLiteral("yes\n").repeated(10)));
    W().MethodPanel()->setCurrentIndex(1);
    for (const char* error : {"Sample", "Hypothesis"}) {
        Choose(W().SEMenu(), QString::fromLatin1(error));
        EXPECT_EQ(W().ZText()->text(), "Proportion yes = 1.00\nSE = 0\n95% CI = (1.0000, 1.0000)\n\n") << error;
    }
}

TEST_F(CategoricalWindowTest, EachKeystrokeInTheTestFieldRecomputes)
{
    Open(AnalysesTest::DataFromFixture("answer-5-of-12.txt"));
    W().MethodPanel()->setCurrentIndex(1);
    Choose(W().ShowMenu(), QStringLiteral("yes"));
    Choose(W().SEMenu(), QStringLiteral("Hypothesis"));
    W().TestField()->selectAll();
    Press(W().TestField(), Qt::Key_Backspace);
    // An empty field reads as 0: no test under "Hypothesis".
    EXPECT_EQ(ReportLines().size(), 5);
    QString typed;
    for (const char key : std::string("0.25")) {
        Press(W().TestField(), key == '.' ? Qt::Key_Period : Qt::Key_0 + (key - '0'), QString(QChar::fromLatin1(key)));
        typed += QChar::fromLatin1(key);
        ASSERT_EQ(W().TestField()->text(), typed);
        Categorical::ProportionChoice choice;
        choice.Success = data->Model().GroupID(1, QStringLiteral("yes"));
        choice.SuccessLabel = QStringLiteral("yes");
        choice.TestValue = typed;
        choice.Error = Categorical::StandardError::Hypothesis;
        EXPECT_EQ(W().ZText()->text(), Categorical::OneProportionReport(
                                             std::vector<double>{0.0, choice.Success == 1 ? 5.0 : 7.0,
                                                                 choice.Success == 1 ? 7.0 : 5.0},
                                             choice))
            << typed.toStdString();
    }
    // (5/12 - 1/4) / sqrt(1/4 * 3/4 / 12) = 4/3 to four figures.
    EXPECT_EQ(ReportLines()[3].toStdString(), "Z = 1.333");
}

TEST_F(CategoricalWindowTest, CopyTakesThePageShown)
{
    Open(AnalysesTest::DataFromFixture("colour-10-20-30.txt"));
    EXPECT_TRUE(window->MenuAction(Command::EditCopy));
    EXPECT_EQ(QApplication::clipboard()->text(),
              "\tObserved\tProbability\tExpected\nc\t30\t0.3333\t20.00\nb\t20\t0.3333\t20.00\n"
              "a\t10\t0.3333\t20.00\n\t\t\t\nChi-square\t10.00\t\t\nDF\t2\t\t\nP\t0.0067\t\t\n");
    keys.Held.Shift = true;
    window->MenuAction(Command::EditCopy);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        " & Observed & Probability & Expected \\\\\nc & 30 & 0.3333 & 20.00 \\\\\n"))
        << QApplication::clipboard()->text().toStdString();

    W().MethodPanel()->setCurrentIndex(1);
    for (const bool shift : {true, false}) {
        keys.Held.Shift = shift;
        EXPECT_TRUE(window->MenuAction(Command::EditCopy));
        EXPECT_EQ(QApplication::clipboard()->text(), W().ZText()->text());
        EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Proportion c = 0.500\n"));
    }
}

TEST_F(CategoricalWindowTest, EnablesCloseAndCopyOnBothPages)
{
    Open(AnalysesTest::DataFromFixture("colour-10-20-30.txt"));
    for (int page : {0, 1}) {
        W().MethodPanel()->setCurrentIndex(page);
        app.RefreshMenus();
        EXPECT_TRUE(Item("FileClose").isEnabled());
        EXPECT_TRUE(Item("EditCopy").isEnabled()) << page;
    }
}

TEST_F(CategoricalWindowTest, ABroadcastRecomputesABackgroundWindowAndActivationAfterAChange)
{
    Open(AnalysesTest::DataFromFixture("answer-5-of-12.txt"));
    W().MethodPanel()->setCurrentIndex(1);
    Choose(W().ShowMenu(), QStringLiteral("yes"));
    const QStringList before = ReportLines();
    DataWindow::Access{*data}.ConfidenceLevel() = 90;
    data->UpdateChildren();
    const QStringList after = ReportLines();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[2], "90% CI = (0.1826, 0.6508)");
    for (int i : {0, 1, 3, 4}) EXPECT_EQ(after[i], before[i]);

    // An activation with nothing changed computes nothing; one after a change does.
    W().ZText()->clear();
    window->Event_Activate();
    EXPECT_NE(ReportLines(), after);
    DataWindow::Access{*data}.Retype(); // a change the window has not been told of
    window->Event_Activate();
    EXPECT_EQ(ReportLines(), after);
}

TEST_F(CategoricalWindowTest, AVariableNoLongerCategoricalOrWithoutLevelsLeavesTheSuccessPopupEmpty)
{
    Open(AnalysesTest::DataFromText(ThreeVariables()));
    // Size with no level left: a slice that keeps no row.
    DataWindow::Access{*data}.SliceTo(1, {});
    W().MethodPanel()->setCurrentIndex(1);
    Choose(W().VariableMenu(), QStringLiteral("Size"));
    EXPECT_EQ(W().ShowMenu()->count(), 0);
    EXPECT_EQ(W().ShowMenu()->currentIndex(), -1);
    EXPECT_EQ(W().ZText()->text(), "");
    data->SlicesOff();

    // Shape becomes numeric: sixty distinct numbers written over it.
    std::vector<QString> numbers;
    for (int i = 1; i <= 60; ++i) numbers.push_back(QString::number(i));
    Choose(W().VariableMenu(), QStringLiteral("Shape"));
    ColumnWriter::WriteAt(*data, 1, numbers);
    EXPECT_EQ(W().ShowMenu()->count(), 0);
    EXPECT_EQ(W().ShowMenu()->currentIndex(), -1);
    EXPECT_EQ(W().ZText()->text(), "Shape is not a categorical variable now.");
    W().MethodPanel()->setCurrentIndex(0);
    EXPECT_EQ(Grid(), std::vector<std::string>{"Shape is not a categorical variable now."});
}

TEST_F(CategoricalWindowTest, ClosingEmptiesItsEntryOnly)
{
    Open(AnalysesTest::DataFromFixture("colour-10-20-30.txt"));
    const int id = window->ChildID();
    auto* second = OpenThrough<CategoricalWindow>("AnalyseCategorical");
    ASSERT_NE(second, nullptr);
    window.reset();
    EXPECT_EQ(data->Children()[static_cast<std::size_t>(id)], nullptr);
    EXPECT_EQ(data->Children()[static_cast<std::size_t>(second->ChildID())], second);
}

// A probability typed beside a level stays with that level's label when an edit renumbers
// the levels. R: chisq.test(c(4, 2, 5, 1), p = c(.1, .2, .3, .4)) for d, e, c, f.
TEST_F(CategoricalWindowTest, TypedProbabilitiesStayWithTheirLevelsLabels)
{
    Open(AnalysesTest::DataFromText(QStringLiteral("w\nf\ne\ne\nd\nd\nd\nd\nc\nc\nc\ne\ne\n")));
    const auto rowOf = [this](const char* label) {
        const std::vector<std::string> grid = Grid();
        for (int r = 1; r <= 4; ++r)
            if (grid[static_cast<std::size_t>(r)].rfind(std::string(label) + "|", 0) == 0) return r;
        ADD_FAILURE() << "no row " << label;
        return 1;
    };
    const std::pair<const char*, const char*> typed[] = {{"d", "0.1"}, {"e", "0.2"}, {"c", "0.3"}, {"f", "0.4"}};
    for (const auto& [label, p] : typed) TypeIntoCell(rowOf(label), 2, QString::fromLatin1(p));
    // Rows 11 and 12 from e to c: the levels become c 5, d 4, e 2, f 1.
    for (int row : {10, 11})
        DataWindow::Access{*data}.Edit(row, 0, QStringLiteral("c"));
    window->Event_Activate();
    const std::vector<std::string> grid = Grid();
    ASSERT_EQ(grid.size(), 9u); // the headings, four levels, a blank row and three results
    EXPECT_EQ(grid[1], "c|5|0.3000|3.600");
    EXPECT_EQ(grid[2], "d|4|0.1000|1.200");
    EXPECT_EQ(grid[3], "e|2|0.2000|2.400");
    EXPECT_EQ(grid[4], "f|1|0.4000|4.800");
    const QString statistic = QString::fromStdString(grid[6]).section(u'|', 1, 1);
    // Four significant figures shown.
    EXPECT_NEAR(statistic.toDouble(), AnalysesTest::Frozen("after-edit-reference.txt", "gof.statistic"), 0.005);
}

// A level an edit adds gets the equal share beside the probabilities typed for the others;
// one an edit takes away lets its probability go, and an Undo brings it back with it.
TEST_F(CategoricalWindowTest, TypedProbabilitiesOutliveAChangeInTheNumberOfLevels)
{
    Open(AnalysesTest::DataFromText(QStringLiteral("w\nf\ne\ne\nd\nd\nd\nd\nc\nc\nc\ne\ne\n")));
    // The probability beside each label, read through the row the label stands in.
    const auto probabilities = [this] {
        std::map<std::string, double> byLabel;
        const std::vector<std::string> grid = Grid();
        for (int r = 1; r < static_cast<int>(grid.size()) && !grid[static_cast<std::size_t>(r)].empty() &&
                        grid[static_cast<std::size_t>(r)][0] != '|';
             ++r)
            byLabel[grid[static_cast<std::size_t>(r)].substr(0, grid[static_cast<std::size_t>(r)].find('|'))] =
                W().PR()[static_cast<std::size_t>(r)];
        return byLabel;
    };
    const auto type = [&](const char* label, const char* p) {
        const std::vector<std::string> grid = Grid();
        for (int r = 1; r < static_cast<int>(grid.size()); ++r)
            if (grid[static_cast<std::size_t>(r)].rfind(std::string(label) + "|", 0) == 0) {
                TypeIntoCell(r, 2, QString::fromLatin1(p));
                return;
            }
        ADD_FAILURE() << "no row " << label;
    };
    const auto edit = [this](int row, const char* text) {
        DataWindow::Access{*data}.Edit(row, 0, QString::fromLatin1(text));
        window->Event_Activate();
    };
    const auto expectR = [this](const std::string& key) {
        const std::vector<std::string> grid = Grid();
        ASSERT_GE(grid.size(), 3u);
        EXPECT_EQ(grid[grid.size() - 3], "Chi-square|" +
                                             AnalysesTest::FrozenText("after-edit-shown.txt", key + ".statistic",
                                                                      AnalysesTest::Shown::Sig4)
                                                 .toStdString() +
                                             "||")
            << key;
        EXPECT_EQ(grid.back(), "P|" +
                                   AnalysesTest::FrozenText("after-edit-shown.txt", key + ".p", AnalysesTest::Shown::PValueTable)
                                       .toStdString() +
                                   "||")
            << key;
    };
    for (const auto& [label, p] : {std::pair{"d", "0.1"}, std::pair{"e", "0.2"}, std::pair{"c", "0.3"}, std::pair{"f", "0.2"}})
        type(label, p);
    // Row 2 from e to g, a level the variable did not have: 1/5 of five.
    edit(1, "g");
    EXPECT_EQ(probabilities(), (std::map<std::string, double>{{"c", 0.3}, {"d", 0.1}, {"e", 0.2}, {"f", 0.2}, {"g", 0.2}}));
    expectR("gof.added");
    // Row 1 from f to g: f goes, the others keep theirs.
    type("g", "0.4");
    edit(0, "g");
    EXPECT_EQ(probabilities(), (std::map<std::string, double>{{"c", 0.3}, {"d", 0.1}, {"e", 0.2}, {"g", 0.4}}));
    expectR("gof.removed");
    // Undone, f is back with the probability typed for it.
    data->Undo();
    window->Event_Activate();
    EXPECT_EQ(probabilities(), (std::map<std::string, double>{{"c", 0.3}, {"d", 0.1}, {"e", 0.2}, {"f", 0.2}, {"g", 0.4}}));
}

// The proportion page names no level while the success popup is empty (a slice that keeps
// no observation), and a variable that Edit > Types made numeric is no longer analysed.
TEST_F(CategoricalWindowTest, NoLevelNoVariableNoAnalysis)
{
    Open(AnalysesTest::DataFromText(AnalysesTest::D1()));
    W().MethodPanel()->setCurrentIndex(1);
    EXPECT_EQ(W().TestText()->text(), "Test P(a):");
    auto* slice = new CutWindow(*data);
    EXPECT_EQ(W().ShowMenu()->count(), 0);
    EXPECT_EQ(W().TestText()->text(), "");
    slice->close();
    EXPECT_EQ(W().TestText()->text(), "Test P(a):");

    window.reset();
    data.reset();
    data = ShowData(AnalysesTest::DataFromText(AnalysesTest::D1()));
    data->TreatColumnAs(6, true);
    data->TypesChanged();
    window = OpenThrough<CategoricalWindow>("AnalyseCategorical");
    ASSERT_NE(window.get(), nullptr);
    W().MethodPanel()->setCurrentIndex(1);
    Choose(W().VariableMenu(), QStringLiteral("n"));
    ASSERT_FALSE(W().ZText()->text().isEmpty());
    data->TreatColumnAs(6, false);
    data->TypesChanged();
    window->Event_Activate();
    EXPECT_EQ(W().ZText()->text(), "n is not a categorical variable now.");
    EXPECT_EQ(W().TestText()->text(), "");
    W().MethodPanel()->setCurrentIndex(0);
    EXPECT_EQ(Grid(), std::vector<std::string>{"n is not a categorical variable now."});
}
