// The logistic regression window through the application, on mtcars with am, vs and cyl as
// text: its opening, the terms list with its ticks, swaps and added terms, the report
// against R's glm, the intervals at typed and clicked values, the plot's curves, copying,
// refits after edits, and the data that give no estimates.
#include "common/ReportCellAt.h"
#include "analyses/LogisticWindow.h"
#include "common/DataWindowAccess.h"
#include "common/BesideWait.h"
#include "common/StopByUser.h"
#include "model/SheetModel.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "platform/TestDoubles.h"

#include "ControlReading.h"
#include "DataFixtures.h"
#include "FrozenTexts.h"
#include "FrozenValues.h"
#include "LogisticWindowAccess.h"
#include "SmallDataSets.h"
#include "app/AppHarness.h"

#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>

#include <chrono>
#include <cmath>
#include <set>
#include <thread>

using AnalysesTest::Choose;
using AnalysesTest::Items;

namespace {

// R's value under the key ("-<key>" for its negative) as the window must write it, by the
// display rule of its cell (written by make-logistic-reference.R, never by the program's
// formatters).
QString Shown(const std::string& key, AnalysesTest::Shown rule)
{
    return AnalysesTest::FrozenText("logistic/logistic-shown.txt", key, rule);
}
QString Sig(const std::string& key) { return Shown(key, AnalysesTest::Shown::Sig4); }
QString PTable(const std::string& key) { return Shown(key, AnalysesTest::Shown::PValueTable); }
// A P value in a sentence: "< 0.0001" below the table's floor, else "= " and four decimals.
QString PEquals(const std::string& key)
{
    const QString p = PTable(key);
    return p.startsWith(u'<') ? QStringLiteral(" < 0.0001") : " = " + p;
}

class LogisticWindowTest : public AppHarness {
protected:
    void Open(std::unique_ptr<DataWindow> table)
    {
        data = ShowData(std::move(table));
        window = OpenThrough<LogisticWindow>("AnalyseLogisticRegression");
        ASSERT_NE(window.get(), nullptr);
    }
    void OpenCars(const char* response = "am")
    {
        Open(AnalysesTest::DataFromFixture("logistic/mtcars-logistic.txt"));
        Choose(W().YVariableMenu(), QString::fromLatin1(response));
    }
    void TearDown() override
    {
        window.reset();
        data.reset();
    }

    int Row(const char* text) const
    {
        for (int r = 0; r < W().ModelBox()->rowCount(); ++r)
            if (W().ModelBox()->CellText(r, 0) == QLatin1String(text)) return r;
        ADD_FAILURE() << "no row " << text;
        return -1;
    }
    // A click on a cell of a list, as the user makes it.
    static void Click(ReportBox* box, int row, int column)
    {
        const QRect cell = ReportCellAt(box, row, column).Rect();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    void Tick(const char* text)
    {
        const ReportCellAt item(W().ModelBox(), Row(text), 0);
        item.setCheckState(item.checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    void Select(std::initializer_list<const char*> texts)
    {
        W().ModelBox()->clearSelection();
        for (const char* text : texts) ReportCellAt(W().ModelBox(), Row(text), 0).setSelected(true);
    }
    QStringList Report() const { return W().ResultsField()->toPlainText().split(u'\n', Qt::SkipEmptyParts); }
    QString Wald(int row, int column) const { return W().WaldBox()->CellText(row, column); }
    QString CI(int row, int column) const { return W().CIBox()->CellText(row, column); }

    // The window's controls and state.
    LogisticWindow::Access W() const { return {*window}; }

    WindowHandle<DataWindow> data;
    WindowHandle<LogisticWindow> window;
};

TEST_F(LogisticWindowTest, OpensOnTheConstantModelOfTheFirstResponse)
{
    Open(AnalysesTest::DataFromFixture("logistic/mtcars-logistic.txt"));
    EXPECT_EQ(window->windowTitle(), "Logistic Regression");
    // The designed width; at least the designed height, taller as the report needs.
    EXPECT_EQ(window->width(), 400);
    EXPECT_GE(window->height(), 360);
    EXPECT_EQ(W().YVariableMenu()->currentText(), "cyl");
    EXPECT_EQ(Items(W().ShowMenu()), (std::vector<std::string>{"c8", "c4", "c6"}));
    Choose(W().YVariableMenu(), "am");
    EXPECT_EQ(Items(W().ShowMenu()), (std::vector<std::string>{"auto", "manual"}));
    // Every other variable: cyl and vs by their levels but the last.
    std::vector<std::string> rows;
    for (int r = 0; r < W().ModelBox()->rowCount(); ++r) rows.push_back(W().ModelBox()->CellText(r, 0).toStdString());
    EXPECT_EQ(rows, (std::vector<std::string>{"Constant", "mpg", "cyl:c8", "cyl:c4", "disp", "hp", "drat", "wt", "qsec",
                                              "vs:V", "gear", "carb", "wtk", "wtm"}));
    EXPECT_FALSE(ReportCellAt(W().ModelBox(), 0, 0).flags().testFlag(Qt::ItemIsUserCheckable));
    EXPECT_TRUE(ReportCellAt(W().ModelBox(), 1, 0).flags().testFlag(Qt::ItemIsUserCheckable));
    EXPECT_EQ(Report(), QStringList{QStringLiteral("Likelihood = ") + Sig("null.loglik")});
    EXPECT_EQ(W().WaldBox()->rowCount(), 1);
    EXPECT_EQ(Wald(0, 0), "Constant");
    EXPECT_EQ(Wald(0, 1), Sig("null.b1"));
    EXPECT_EQ(W().XBox()->CellText(0, 2), "1");
    EXPECT_EQ(W().ModelBox()->CellText(Row("wt"), 1), "");
    EXPECT_EQ(W().ModelBox()->CellText(0, 1), Sig("null.b1"));
    EXPECT_EQ(W().XBox()->CellText(0, 2), "1");
    EXPECT_EQ(W().XVariableMenu()->count(), 0);
}

TEST_F(LogisticWindowTest, TickingTermsReportsTheRatiosFromTheConstantAndThePreviousModel)
{
    OpenCars();
    Tick("wt");
    EXPECT_EQ(Report(), (QStringList{
                            QStringLiteral("Likelihood = ") + Sig("wt.loglik"),
                            QStringLiteral("Likelihood ratio (from constant model) = ") + Sig("wt.lr") + ", P" + PEquals("wt.lrp"),
                            QStringLiteral("Likelihood ratio (from previous model) = ") + Sig("wt.lr") + ", P" + PEquals("wt.lrp"),
                            QStringLiteral("Score = ") + Sig("wt.score") + ", P" + PEquals("wt.scorep"),
                        }));
    for (int c = 1; c <= 2; ++c) {
        const std::string t = std::to_string(c);
        EXPECT_EQ(Wald(c - 1, 1), Sig("wt.b" + t));
        EXPECT_EQ(Wald(c - 1, 2), Sig("wt.se" + t));
        EXPECT_EQ(Wald(c - 1, 3), Sig("wt.z" + t));
        EXPECT_EQ(Wald(c - 1, 4), PTable("wt.p" + t));
    }
    EXPECT_EQ(W().ModelBox()->CellText(Row("wt"), 1), Sig("wt.b2"));

    Tick("hp");
    EXPECT_EQ(Report(), (QStringList{
                            QStringLiteral("Likelihood = ") + Sig("both.loglik"),
                            QStringLiteral("Likelihood ratio (from constant model) = ") + Sig("both.lr") + ", P" + PEquals("both.lrp"),
                            QStringLiteral("Likelihood ratio (from previous model) = ") + Sig("both.prevlr") + ", P" + PEquals("both.prevp"),
                        }));
    // Terms follow the list: hp comes before wt.
    EXPECT_EQ(W().WaldBox()->rowCount(), 3);
    EXPECT_EQ(Wald(1, 0), "hp");
    EXPECT_EQ(Wald(1, 1), Sig("both.b3"));
    EXPECT_EQ(Wald(2, 1), Sig("both.b2"));

    // Back to hp alone, then to wt alone: the likelihood rises, but wt alone is not nested
    // in hp alone.
    Tick("wt");
    EXPECT_EQ(Report().size(), 3); // log L, from constant, score
    Tick("hp");
    Tick("wt");
    ASSERT_EQ(Report().size(), 4);
    EXPECT_TRUE(Report()[2].startsWith("Likelihood ratio (from previous model)"));
    Tick("hp");
    Tick("wt");
    EXPECT_EQ(Report()[0], QStringLiteral("Likelihood = ") + Sig("hp.loglik"));
    Tick("wt");
    Tick("hp");
    EXPECT_EQ(Report().size(), 3);
    EXPECT_FALSE(W().ResultsField()->toPlainText().contains("previous"));
    // A resize draws the plot again and leaves the report as it was.
    window->resize(500, 420);
    EXPECT_EQ(Report().size(), 3);
    EXPECT_EQ(Report()[0], QStringLiteral("Likelihood = ") + Sig("wt.loglik"));
}

// "no" stands before "yes" in the level order, but the most frequent level, "yes" 6 times
// against 4, is the success, under the label the data give it. R: glm(I(y == "yes") ~ x,
// binomial), make-yes-no-reference.R.
TEST_F(LogisticWindowTest, TheSuccessIsTheMostFrequentLevelUnderItsOwnLabel)
{
    Open(AnalysesTest::DataFromFixture("logistic/yes-no.txt"));
    EXPECT_EQ(W().YVariableMenu()->currentText(), "y");
    EXPECT_EQ(Items(W().ShowMenu()), (std::vector<std::string>{"no", "yes"}));
    EXPECT_EQ(W().ShowMenu()->currentText(), "yes");
    const auto r = [](const char* key) { return AnalysesTest::Frozen("logistic/yes-no-reference.txt", key); };
    // Four significant figures shown.
    const auto expectShown = [&](int row, const char* key) {
        EXPECT_NEAR(Wald(row, 1).toDouble(), r(key), 5e-4 * std::fabs(r(key))) << key << " shown " << Wald(row, 1).toStdString();
    };
    expectShown(0, "null.b1"); // log(6/4) = 0.4055, not log(4/6)
    Tick("x");
    ASSERT_EQ(W().WaldBox()->rowCount(), 2);
    expectShown(0, "x.b1");
    expectShown(1, "x.b2");
    // An edit that makes "no" the more frequent keeps the level the window shows.
    for (int row : {0, 1, 2}) DataWindow::Access{*data}.Edit(row, 0, QStringLiteral("no"));
    data->UpdateChildren();
    EXPECT_EQ(W().ShowMenu()->currentText(), "yes");
}

TEST_F(LogisticWindowTest, AnotherSuccessLevelFlipsTheSignsOnly)
{
    OpenCars();
    Tick("wt");
    const QStringList before = Report();
    Choose(W().ShowMenu(), "manual");
    for (int c = 1; c <= 2; ++c) {
        const std::string t = std::to_string(c);
        EXPECT_EQ(Wald(c - 1, 1), Sig("-wt.b" + t));
        EXPECT_EQ(Wald(c - 1, 2), Sig("wt.se" + t));
        EXPECT_EQ(Wald(c - 1, 3), Sig("-wt.z" + t));
        EXPECT_EQ(Wald(c - 1, 4), PTable("wt.p" + t));
    }
    const QStringList after = Report();
    ASSERT_EQ(after.size(), 3); // another success level: no previous-model line
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[2], QStringLiteral("Score = ") + Sig("-wt.score") + ", P" + PEquals("wt.scorep"));
}

TEST_F(LogisticWindowTest, AddsSquaresAndInteractionsOnce)
{
    OpenCars();
    EXPECT_FALSE(W().AddTermButton()->isEnabled());
    Select({"wt"});
    EXPECT_EQ(W().AddTermButton()->text(), "Add Square");
    QTest::mouseClick(W().AddTermButton(), Qt::LeftButton);
    Select({"Constant", "hp", "wt"});
    EXPECT_EQ(W().AddTermButton()->text(), "Add Interaction");
    QTest::mouseClick(W().AddTermButton(), Qt::LeftButton);
    const int rows = W().ModelBox()->rowCount();
    QTest::mouseClick(W().AddTermButton(), Qt::LeftButton); // already there
    EXPECT_EQ(W().ModelBox()->rowCount(), rows);
    Select({"hp", "wt", "mpg"});
    EXPECT_EQ(W().AddTermButton()->text(), "Add Term");
    EXPECT_FALSE(W().AddTermButton()->isEnabled());
    EXPECT_EQ(W().ModelBox()->CellText(rows - 2, 0), "wt^2");
    EXPECT_EQ(W().ModelBox()->CellText(rows - 1, 0), "hp * wt");

    Tick("wt");
    Tick("wt^2");
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(Wald(c - 1, 1), Sig("square.b" + std::to_string(c)));
    // The square's X value follows the mean of wt, four figures shown.
    EXPECT_EQ(W().XBox()->CellText(2, 2), Sig("mean.wt.squared"));
    EXPECT_EQ(CI(0, 1), Sig("square.eta"));
    EXPECT_EQ(CI(0, 2), Sig("square.etase"));
    Tick("wt^2");
    Tick("hp");
    Tick("hp * wt");
    // In list order: the constant, hp, wt, hp * wt.
    for (const auto& [row, c] : std::vector<std::pair<int, int>>{{0, 1}, {1, 3}, {2, 2}, {3, 4}})
        EXPECT_EQ(Wald(row, 1), Sig("inter.b" + std::to_string(c)));
    EXPECT_EQ(CI(0, 1), Sig("inter.eta"));
    EXPECT_EQ(CI(0, 2), Sig("inter.etase"));
}

TEST_F(LogisticWindowTest, AVariableNamedWithOperatorsIsOneTerm)
{
    // "a*b" and "x^2" hold the same values as v; so do their square and product rows.
    QString text = QStringLiteral("y\tv\ta*b\tx^2\n");
    const double v[] = {1, 2, 2.5, 3, 4, 4.5, 5, 6, 7, 8};
    const char* y[] = {"n", "n", "s", "n", "s", "n", "s", "s", "n", "s"};
    for (int i = 0; i < 10; ++i) text += QStringLiteral("%1\t%2\t%2\t%2\n").arg(QLatin1String(y[i])).arg(v[i]);
    Open(AnalysesTest::DataFromText(text));
    Tick("a*b");
    const QString slope = Wald(1, 1);
    const QStringList report = Report();
    ASSERT_EQ(W().WaldBox()->rowCount(), 2);
    Tick("a*b");
    Tick("v");
    EXPECT_EQ(Wald(1, 1), slope);
    Tick("v");
    Tick("x^2");
    EXPECT_EQ(Wald(1, 1), slope);
    EXPECT_EQ(Report()[0], report[0]);
    // The square of "a*b" squares it; "a*b * x^2" multiplies both.
    Select({"a*b"});
    QTest::mouseClick(W().AddTermButton(), Qt::LeftButton);
    Select({"a*b", "x^2"});
    QTest::mouseClick(W().AddTermButton(), Qt::LeftButton);
    Tick("x^2");
    Tick("a*b^2");
    const QString squareSlope = Wald(1, 1);
    Tick("a*b^2");
    Tick("a*b * x^2");
    EXPECT_EQ(Wald(1, 1), squareSlope);
    EXPECT_EQ(W().XBox()->CellText(1, 2), QStringLiteral("18.49"));
}

TEST_F(LogisticWindowTest, OptionClickExchangesTheReferenceLevel)
{
    OpenCars();
    Tick("cyl:c8");
    Tick("cyl:c4");
    EXPECT_EQ(Wald(1, 1), Sig("cyl.b2"));
    EXPECT_EQ(Wald(2, 1), Sig("cyl.b3"));
    const int row = Row("cyl:c4");
    Click(W().ModelBox(), row, 0); // no Option: nothing
    EXPECT_EQ(W().ModelBox()->CellText(row, 0), "cyl:c4");
    keys.Held.Option = true;
    Click(W().ModelBox(), row, 0);
    EXPECT_EQ(W().ModelBox()->CellText(row, 0), "cyl:c6");
    EXPECT_EQ(ReportCellAt(W().ModelBox(), row, 0).checkState(), Qt::Checked);
    // Now c4 is the reference: c6 against c4 is minus c4 against c6.
    EXPECT_EQ(Wald(2, 1), Sig("-cyl.b3"));
    EXPECT_EQ(Wald(2, 2), Sig("cyl.se3"));
    Click(W().ModelBox(), Row("wt"), 0); // no level row: nothing
    EXPECT_EQ(W().ModelBox()->CellText(Row("wt"), 0), "wt");
}

TEST_F(LogisticWindowTest, TypedValuesAndClickedIndicatorsRewriteTheIntervals)
{
    OpenCars();
    Tick("wt");
    Tick("vs:V");
    W().TabPanel1()->setCurrentIndex(LogisticWindow::CIPage);
    EXPECT_EQ(W().CIBox()->model()->headerData(3, Qt::Horizontal).toString(), "95% CI");
    EXPECT_EQ(W().XBox()->CellText(1, 2), "3.217");
    EXPECT_TRUE(ReportCellAt(W().XBox(), 1, 2).flags().testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(ReportCellAt(W().XBox(), 2, 2).flags().testFlag(Qt::ItemIsEditable));
    const QString first = CI(0, 1);
    Click(W().XBox(), 2, 2);
    EXPECT_EQ(W().XBox()->CellText(2, 2), "1");
    EXPECT_NE(CI(0, 1), first);
    Click(W().XBox(), 2, 2);
    EXPECT_EQ(W().XBox()->CellText(2, 2), "0");
    EXPECT_EQ(CI(0, 1), first);
    Click(W().XBox(), 2, 1); // not the X column
    EXPECT_EQ(W().XBox()->CellText(2, 2), "0");

    // Back to wt alone, typed 3: R's interval at wt = 3.
    Tick("vs:V");
    ReportCellAt(W().XBox(), 1, 2).setText(QStringLiteral("3"));
    ASSERT_EQ(W().CIBox()->rowCount(), 3);
    EXPECT_EQ(CI(0, 0), "Ln(Odds)");
    EXPECT_EQ(CI(0, 1), Sig("wt.at3.eta"));
    EXPECT_EQ(CI(0, 2), Sig("wt.at3.etase"));
    EXPECT_EQ(CI(0, 3), QStringLiteral("(%1, %2)").arg(Sig("wt.at3.lower"), Sig("wt.at3.upper")));
    EXPECT_EQ(CI(1, 1), Sig("wt.at3.odds"));
    EXPECT_EQ(CI(2, 0), "P");
    // The typed value stays with its row through refits; letters read as 0.
    Tick("hp");
    Tick("hp");
    EXPECT_EQ(W().XBox()->CellText(1, 2), "3");
    EXPECT_EQ(CI(0, 1), Sig("wt.at3.eta"));
    ReportCellAt(W().XBox(), 1, 2).setText(QStringLiteral("abc"));
    EXPECT_EQ(CI(0, 1), Sig("wt.b1"));
    // Another confidence level reaches the heading and the limits at once.
    DataWindow::Access{*data}.ConfidenceLevel() = 90;
    data->UpdateChildren();
    EXPECT_EQ(W().CIBox()->model()->headerData(3, Qt::Horizontal).toString(), "90% CI");
}

TEST_F(LogisticWindowTest, PlotTabDrawsTheCurveAndItsGreyBand)
{
    OpenCars();
    Tick("wt");
    W().TabPanel1()->setCurrentIndex(LogisticWindow::PlotPage);
    EXPECT_TRUE(W().XVariableMenu()->isVisible());
    EXPECT_EQ(Items(W().XVariableMenu()), std::vector<std::string>{"wt"});
    const PlotClass& plot = *W().LogisticCanvas()->Plot();
    int black = 0, grey = 0;
    for (const Shape& shape : plot.Vectors.Shapes) {
        const auto* line = std::get_if<LineShape>(&shape);
        if (!line || line->X == line->X2 || line->Y == line->Y2) continue; // axes and ticks
        if (line->BorderColour == Colour{0, 0, 0}) ++black;
        if (line->BorderColour == Colour{102, 102, 102}) ++grey;
    }
    const int vertices = (plot.Right - plot.Left) / 4 + 1; // one every 4 pixels across
    EXPECT_EQ(black, vertices - 1);
    EXPECT_EQ(grey, 2 * (vertices - 1));
    // The indicator is no predictor to plot.
    Tick("vs:V");
    EXPECT_EQ(Items(W().XVariableMenu()), std::vector<std::string>{"wt"});
}

TEST_F(LogisticWindowTest, CopyTakesWhatThePageShownHolds)
{
    OpenCars();
    Tick("wt");
    const QString wald = QStringLiteral("Variable\tEstimate\tSE\tWald\tP\nConstant\t%1\t%2\t%3\t%4\nwt\t%5\t%6\t%7\t%8\n")
                             .arg(Sig("wt.b1"), Sig("wt.se1"), Sig("wt.z1"),
                                  PTable("wt.p1"), Sig("wt.b2"),
                                  Sig("wt.se2"), Sig("wt.z2"))
                             .arg(PTable("wt.p2"));
    const auto copy = [&](int page) {
        W().TabPanel1()->setCurrentIndex(page);
        QApplication::clipboard()->clear();
        EXPECT_TRUE(window->MenuAction(Command::EditCopy));
        return QApplication::clipboard()->text();
    };
    const QString model = copy(LogisticWindow::ModelPage);
    EXPECT_TRUE(model.startsWith("Variable\tEstimate\nConstant\t" + Sig("wt.b1") + "\n")) << model.toStdString();
    EXPECT_TRUE(model.contains("\nwt\t" + Sig("wt.b2"))) << model.toStdString();
    EXPECT_EQ(copy(LogisticWindow::WaldPage), wald);
    const QString likelihood = copy(LogisticWindow::LikelihoodPage);
    EXPECT_TRUE(likelihood.startsWith(QStringLiteral("Likelihood = ") + Sig("wt.loglik") + "\n")) << likelihood.toStdString();
    EXPECT_TRUE(likelihood.endsWith(W().ResultsField()->toPlainText().split(u'\n', Qt::SkipEmptyParts).last() + "\n"));
    const QString intervals = copy(LogisticWindow::CIPage);
    EXPECT_TRUE(intervals.startsWith(W().XBox()->TableText())) << intervals.toStdString();
    EXPECT_TRUE(intervals.endsWith(W().CIBox()->TableText())) << intervals.toStdString();
    EXPECT_GT(W().CIBox()->rowCount(), 0);
    // The plot page copies its picture.
    copy(LogisticWindow::PlotPage);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

TEST_F(LogisticWindowTest, AnEditThenActivationRefits)
{
    OpenCars();
    Tick("wt");
    const QString before = Report()[0];
    // The first car's weight, 2.62, becomes 5.
    const int column = 5;
    ASSERT_EQ(data->Model().Sheet()->Heading(column), "wt");
    DataWindow::Access{*data}.Edit(0, column, QStringLiteral("5"));
    EXPECT_EQ(Report()[0], before); // the flag alone changes nothing
    window->Event_Activate();
    EXPECT_NE(Report()[0], before);
}

// After an edit the interval is taken at the mean of the data as they stand, as R's predict
// at mean(x) gives it: success a against x of d1 after x in row 1 becomes 13.1.
TEST_F(LogisticWindowTest, AnEditMovesTheMeanTheIntervalIsTakenAt)
{
    Open(AnalysesTest::DataFromText(AnalysesTest::D1()));
    ASSERT_EQ(W().YVariableMenu()->currentText(), "y");
    ASSERT_EQ(W().ShowMenu()->currentText(), "a");
    Tick("x");
    DataWindow::Access{*data}.Edit(0, 3, QStringLiteral("13.1"));
    window->Event_Activate();
    const auto r = [](const char* key) { return AnalysesTest::Frozen("after-edit-reference.txt", key); };
    const int x = Row("x");
    ASSERT_GE(x, 0);
    EXPECT_NEAR(W().Terms().Row(x).Number, r("logistic.mean"), 1e-12);
    ASSERT_EQ(W().CIBox()->rowCount(), 3);
    // Four significant figures shown.
    EXPECT_NEAR(CI(0, 1).toDouble(), r("logistic.eta"), 5e-5);
    EXPECT_NEAR(CI(0, 2).toDouble(), r("logistic.se"), 5e-5);
}

// Edit > Types making a ticked variable categorical keeps every tick, the variable now as its
// indicator, and fits them; a ticked product that cannot be kept is named in the list.
TEST_F(LogisticWindowTest, ATypesChangeKeepsTheTicksAndNamesATermItCouldNotKeep)
{
    for (const bool product : {false, true}) {
        Open(AnalysesTest::DataFromText(AnalysesTest::D1()));
        Tick("x");
        if (product) {
            Select({"x", "n"});
            W().AddTermButton()->click();
            Tick("x * n");
        } else {
            Tick("n");
        }
        data->TreatColumnAs(6, true);
        data->TypesChanged();
        window->Event_Activate();
        QStringList ticked;
        for (const ModelTermRow& row : W().Terms().Rows())
            if (row.Ticked) ticked << row.Text;
        const QString indicator = W().Terms().Row(W().Terms().Count() - 1).Text;
        ASSERT_TRUE(indicator.startsWith("n:")) << indicator.toStdString();
        EXPECT_EQ(ticked, product ? QStringList({"Constant", "x"}) : QStringList({"Constant", "x", indicator}));
        EXPECT_EQ(W().WaldBox()->rowCount(), product ? 2 : 3); // a row per term fitted
        const QString last = W().ModelBox()->CellText(W().ModelBox()->rowCount() - 1, 0);
        EXPECT_EQ(last.startsWith("No longer in the list") && last.contains("x * n"), product) << last.toStdString();
        window.reset();
        data.reset();
    }
}

TEST_F(LogisticWindowTest, SeparatedConstantAndEmptyResponsesShowNoEstimatesAndAZeroProductIsLeftOut)
{
    OpenCars("vs");
    EXPECT_EQ(Items(W().ShowMenu()), (std::vector<std::string>{"V", "straight"}));
    Tick("cyl:c8");
    Tick("cyl:c4");
    EXPECT_EQ(W().ResultsField()->toPlainText(), "Could not determine maximum likelihood estimates.");
    EXPECT_EQ(W().WaldBox()->rowCount(), 0);
    EXPECT_EQ(W().XBox()->rowCount(), 0);
    // Two levels of one variable multiplied: a column of zeros.
    Tick("cyl:c4");
    Select({"cyl:c8", "cyl:c4"});
    QTest::mouseClick(W().AddTermButton(), Qt::LeftButton);
    Tick("cyl:c8");
    Tick("mpg");
    Tick("cyl:c8 * cyl:c4");
    // It is named and left out; the constant and mpg are fitted.
    EXPECT_TRUE(W().ResultsField()->toPlainText().startsWith("Likelihood = "));
    EXPECT_EQ(Report().back(), "cyl:c8 * cyl:c4 is not estimable and is left out of the fit.");
    EXPECT_EQ(W().WaldBox()->rowCount(), 3);
    Tick("cyl:c8 * cyl:c4");
    EXPECT_TRUE(W().ResultsField()->toPlainText().startsWith("Likelihood = "));
    EXPECT_FALSE(W().ResultsField()->toPlainText().contains("not estimable"));

    // A response of one level.
    data.reset();
    window.reset();
    Open(AnalysesTest::DataFromText(QStringLiteral("g\tx\nk\t1\nk\t2\nk\t3\n")));
    EXPECT_EQ(Items(W().ShowMenu()), std::vector<std::string>{"k"});
    EXPECT_EQ(W().ResultsField()->toPlainText(), "Response is constant.");
}

// A redundant term, against R's glm (tests/fixtures/analyses/logistic/make-aliased-reference.R),
// which gives it NA and fits the rest: wt2 = 2 wt beside wt, and region:west beside hp, whose
// west rows all lack hp. The window names it, shows no estimate for it, fits the rest and
// offers it for no plot.
TEST_F(LogisticWindowTest, ARedundantTermIsNamedAndTheRestAgreeWithR)
{
    const char* const shown = "logistic/aliased-shown.txt";
    const auto text = [&](const std::string& key, AnalysesTest::Shown rule) { return AnalysesTest::FrozenText(shown, key, rule); };
    const auto pEquals = [&](const std::string& key) {
        const QString p = text(key, AnalysesTest::Shown::PValueTable);
        return p.startsWith(u'<') ? QStringLiteral(" < 0.0001") : " = " + p;
    };
    struct Case {
        const char* key;
        std::vector<const char*> terms; // after the constant; the last is the one R gives NA
        bool score;                     // one term estimated beside the constant
    };
    for (const Case& c : std::vector<Case>{{"dup", {"wt", "wt2"}, true},
                                           {"drop", {"hp", "region:north", "region:south", "region:west"}, false}}) {
        data.reset();
        window.reset();
        Open(AnalysesTest::DataFromFixture("logistic/aliased.txt"));
        Choose(W().YVariableMenu(), "am");
        ASSERT_EQ(W().ShowMenu()->currentText(), "auto");
        for (const char* term : c.terms) Tick(term);
        const std::string key = c.key;
        const int k = static_cast<int>(c.terms.size()) + 1;
        ASSERT_EQ(W().WaldBox()->rowCount(), k) << key;
        for (int t = 1; t < k; ++t) {
            const std::string b = key + ".b" + std::to_string(t), se = key + ".se" + std::to_string(t);
            EXPECT_EQ(Wald(t - 1, 1), text(b, AnalysesTest::Shown::Sig4)) << b;
            EXPECT_EQ(Wald(t - 1, 2), text(se, AnalysesTest::Shown::Sig4)) << se;
        }
        const QString redundant = QString::fromLatin1(c.terms.back());
        EXPECT_EQ(Wald(k - 1, 0), redundant) << key;
        for (int column = 1; column <= 4; ++column) EXPECT_EQ(Wald(k - 1, column), "") << key;
        EXPECT_EQ(W().ModelBox()->CellText(Row(c.terms.back()), 1), "") << key;
        EXPECT_EQ(W().ModelBox()->CellText(Row(c.terms.front()), 1), text(key + ".b2", AnalysesTest::Shown::Sig4)) << key;
        // The ratio on R's degrees of freedom, those of the terms estimated.
        QStringList report{"Likelihood = " + text(key + ".loglik", AnalysesTest::Shown::Sig4),
                           "Likelihood ratio (from constant model) = " + text(key + ".lr", AnalysesTest::Shown::Sig4) +
                               ", P" + pEquals(key + ".lrp")};
        if (c.score) report << "Score = " + text(key + ".score", AnalysesTest::Shown::Sig4) + ", P" + pEquals(key + ".scorep");
        report << redundant + " is not estimable and is left out of the fit.";
        EXPECT_EQ(Report(), report) << key;
        EXPECT_EQ(Items(W().XVariableMenu()), std::vector<std::string>{c.terms.front()}) << key;
        EXPECT_GT(W().CIBox()->rowCount(), 0) << key;
        EXPECT_FALSE(CI(0, 1).contains("nan", Qt::CaseInsensitive)) << key;
    }
}

// Every g3 car is automatic, so "manual" on gear:g3 has no maximum (R's glm warns that fitted
// probabilities 0 or 1 occurred). Before, the steps stopped where rounding made them 0 and
// the window showed "Likelihood = -9.275" and gear:g3 at -38.74 with a standard error of
// 36960000; with wt beside it, 205800000.
TEST_F(LogisticWindowTest, ALevelWhoseCasesAllFailShowsNoEstimates)
{
    const QString noEstimates = QStringLiteral("Could not determine maximum likelihood estimates.");
    Open(AnalysesTest::DataFromFixture("logistic/mtcars-gear.txt"));
    Choose(W().YVariableMenu(), "am");
    Choose(W().ShowMenu(), "manual");
    Tick("gear:g3");
    EXPECT_EQ(W().ResultsField()->toPlainText(), noEstimates);
    EXPECT_EQ(W().WaldBox()->rowCount(), 0);
    EXPECT_EQ(W().XBox()->rowCount(), 0);
    Tick("wt");
    EXPECT_EQ(W().ResultsField()->toPlainText(), noEstimates);
    EXPECT_EQ(W().WaldBox()->rowCount(), 0);
    // wt alone has its estimates, and g4 beside it too (g4 has cars of both kinds).
    Tick("gear:g3");
    EXPECT_TRUE(W().ResultsField()->toPlainText().startsWith("Likelihood = "));
    Tick("gear:g4");
    EXPECT_TRUE(W().ResultsField()->toPlainText().startsWith("Likelihood = "));
    EXPECT_EQ(W().WaldBox()->rowCount(), 3);

    // A predictor that separates the outcomes completely.
    data.reset();
    window.reset();
    Open(AnalysesTest::DataFromText(QStringLiteral("y\tx\na\t1\na\t2\na\t3\nb\t4\nb\t5\nb\t6\n")));
    Tick("x");
    EXPECT_EQ(W().ResultsField()->toPlainText(), noEstimates);
}

TEST_F(LogisticWindowTest, AResponseWithNoLevelInTheSliceShowsNoFit)
{
    OpenCars();
    DataWindow::Access{*data}.SliceTo(data->Model().VariableID("cyl"), {});
    // No level of cyl left, so no row names one.
    for (int r = 0; r < W().ModelBox()->rowCount(); ++r) EXPECT_FALSE(W().ModelBox()->CellText(r, 0).startsWith(u"cyl:")) << r;
    Choose(W().YVariableMenu(), "vs");
    Choose(W().YVariableMenu(), "am");
    EXPECT_EQ(W().ShowMenu()->count(), 0);
    EXPECT_EQ(W().ResultsField()->toPlainText(), "");
    EXPECT_EQ(W().WaldBox()->rowCount(), 0);
    EXPECT_EQ(W().CIBox()->rowCount(), 0);
}

} // namespace

namespace {

// y (a or b) and x on rows rows: x is 0 but on the first 20, where a grows likelier with it.
QString ManyCases(int rows)
{
    const std::set<int> a{3, 8, 11, 12, 14, 16, 17, 19, 20};
    QString text = QStringLiteral("y\tx\n");
    for (int k = 1; k <= rows; ++k) {
        const bool success = k <= 20 ? a.count(k) > 0 : k % 2 == 0;
        text += (success ? QStringLiteral("a\t") : QStringLiteral("b\t")) + QString::number(k <= 20 ? k : 0) + u'\n';
    }
    return text;
}

// Events processed until the fit beside the window has ended or been shown.
bool FitEnds(LogisticWindow::Access w, int seconds = 60)
{
    QElapsedTimer timer;
    timer.start();
    while (w.Fitting()->Running()) {
        if (timer.elapsed() > seconds * 1000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

// A fit of 200,000 cases runs beside the window: the choice that starts it returns with no
// busy cursor and no result, which arrives once the fit ends. A small fit shows at once.
TEST_F(LogisticWindowTest, AFitOfManyCasesRunsBesideTheWindow)
{
    for (const int rows : {200000, 2000}) {
        window.reset();
        data.reset();
        Open(AnalysesTest::DataFromText(ManyCases(rows)));
        Choose(W().YVariableMenu(), QStringLiteral("y"));
        ASSERT_TRUE(FitEnds(W()));
        Tick("x");
        const bool beside = rows >= 200000;
        EXPECT_EQ(W().Fitting()->Running(), beside) << rows << " rows";
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(W().WaldBox()->CellText(1, 1).isEmpty(), beside) << rows << " rows";
        ASSERT_TRUE(FitEnds(W()));
        EXPECT_FALSE(W().WaldBox()->CellText(1, 1).isEmpty()) << "fitted";
    }
}

// A cell typed while a fit runs starts it again on the data as they now are; the fit of the
// data before is never shown. The x of case 20 typed as 1 takes the slope of a on x from
// R's 0.02110355 to its 0.008918907 (tests/fixtures/analyses/logistic/make-typed-cell-reference.R).
TEST_F(LogisticWindowTest, ACellTypedWhileAFitRunsFitsAgainAndTheOldFitNeverShows)
{
    Open(AnalysesTest::DataFromText(ManyCases(200000)));
    Choose(W().YVariableMenu(), QStringLiteral("y"));
    Choose(W().ShowMenu(), QStringLiteral("a"));
    Tick("x");
    ASSERT_TRUE(FitEnds(W()));
    EXPECT_NEAR(Wald(1, 1).toDouble(), 0.02110355, 5e-6); // four figures shown

    QStringList shown;
    QObject::connect(W().ResultsField(), &QPlainTextEdit::textChanged, [&] {
        if (!W().ResultsField()->toPlainText().isEmpty()) shown << W().ResultsField()->toPlainText();
    });
    Tick("x");
    Tick("x"); // the same fit, started again
    ASSERT_TRUE(W().Fitting()->Running());
    ASSERT_EQ(data->Model().Sheet()->Heading(1), "x");
    DataWindow::Access{*data}.Edit(19, 1, QStringLiteral("1"));
    window->Event_Activate();
    ASSERT_TRUE(FitEnds(W()));
    ASSERT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
    EXPECT_NEAR(Wald(1, 1).toDouble(), 0.008918907, 5e-7); // four figures shown
}

// Closing the window stops its fit: its step ends.
TEST_F(LogisticWindowTest, ClosingTheWindowStopsItsFitAtOnce)
{
    Open(AnalysesTest::DataFromText(ManyCases(200000)));
    Choose(W().YVariableMenu(), QStringLiteral("y"));
    ASSERT_TRUE(FitEnds(W()));
    Tick("x");
    ASSERT_TRUE(W().Fitting()->Running());
    window.reset();
    EXPECT_TRUE(BesideWait::StepsEnd());
}

namespace {

// y (a or b), x, t and a 20-level g on rows rows, each from the row number as R can repeat it
// (bench/analyses_logistic.cpp): every term ticked, a design of 22 terms (the constant, x, t
// and 19 indicators of g), whose fit takes seconds in the sanitizer build at 300,000 rows.
QString TwentyTwoTerms(int rows)
{
    QString text = QStringLiteral("y\tx\tt\tg\n");
    for (long long i = 1; i <= rows; ++i) {
        const double x = static_cast<double>(i * 37 % 1000) / 100, t = static_cast<double>(i * 13 % 997) / 97;
        const long long g = i * 7 % 20;
        const bool a = static_cast<double>(i * 7919 % 1009) < 300 + 40 * x - 30 * t + 10 * static_cast<double>(g);
        text += (a ? QStringLiteral("a\t") : QStringLiteral("b\t")) + QString::number(x) + u'\t' + QString::number(t) +
                QStringLiteral("\tg") + QString::number(g) + u'\n';
    }
    return text;
}

} // namespace

// Cancel, Esc and closing the window each stop a long fit: held until its progress shows, then
// let begin and stopped before the window hears of anything it did (so the stop lands whether
// the fit has yet to begin, runs or has just ended); its step ends. A cancelled fit shows
// nothing: every page shows again what it showed before the ticks (the fit of the constant
// alone), the ticks are back as they were, and "Cancelled" is said. That a fit hears the stop
// between its Newton steps LogisticRegression's tests show.
TEST_F(LogisticWindowTest, CancelEscAndClosingStopALongFit)
{
    using BesideWait::StopBy;
    const auto pages = [this] {
        return std::vector<QString>{W().ModelBox()->TableText(), W().WaldBox()->TableText(), W().ResultsField()->toPlainText(),
                                    W().XBox()->TableText() + W().CIBox()->TableText()};
    };
    for (const StopBy how : {StopBy::CancelButton, StopBy::Escape, StopBy::Closing}) {
        SCOPED_TRACE(static_cast<int>(how));
        window.reset();
        data.reset();
        Open(AnalysesTest::DataFromText(TwentyTwoTerms(300000)));
        Choose(W().YVariableMenu(), QStringLiteral("y"));
        ASSERT_TRUE(FitEnds(W()));
        ASSERT_EQ(W().ModelBox()->rowCount(), 22); // the constant, x, t and 19 levels of g
        ASSERT_EQ(W().WaldBox()->rowCount(), 1);
        const std::vector<QString> before = pages();
        ASSERT_TRUE(BesideWait::StoppedByUser(
            how, *window, *W().Fitting(), *W().ModelBox(),
            [&] {
                // Every term ticked, each tick a refit that stops the one before: the last
                // tick's fit is the one that runs.
                for (int r = 1; r < W().ModelBox()->rowCount(); ++r)
                    ReportCellAt(W().ModelBox(), r, 0).setCheckState(Qt::Checked);
            },
            [&] { window.reset(); }));
        if (how == StopBy::Closing) continue;
        EXPECT_EQ(pages(), before) << "a cancelled fit showed, or the fit before did not show again";
        for (int r = 1; r < W().ModelBox()->rowCount(); ++r) EXPECT_FALSE(W().Terms().Row(r).Ticked) << r;
        EXPECT_TRUE(W().Fitting()->SaysCancelled());
    }
}
