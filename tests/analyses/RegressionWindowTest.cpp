// The regression window through the application: its controls, every fit on R's cars against
// lm, the typed prediction, the guards, Swap Axes, the copy of each page and the fitted values
// and residuals it hands over.
#include "analyses/RegressionWindow.h"
#include "common/CutWindowAccess.h"
#include "common/DataWindowAccess.h"

#include "analyses/PolynomialReport.h"
#include "data/CutWindow.h"
#include "windowkit/ReportBox.h"

#include "AnalysisWindowHarness.h"
#include "ControlReading.h"
#include "DataFixtures.h"
#include "FrozenTexts.h"
#include "FrozenValues.h"
#include "MenuItemsEnabled.h"
#include "RegressionWindowAccess.h"
#include "app/AppHarness.h"
#include "model/SheetModel.h"
#include "edit/ResidualsWindow.h"
#include "edit/ResidualsWindowAccess.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using AnalysesTest::Choose;
using AnalysesTest::Grid;
using AnalysesTest::RegressionText;
using AnalysesTest::Shown;

double R(const std::string& key) { return AnalysesTest::Frozen("regression-reference.txt", key); }

class RegressionWindowTest : public AnalysisWindowHarness<RegressionWindow> {
protected:
    RegressionWindowTest() : AnalysisWindowHarness("AnalyseRegression") {}
    // Cars with dist on speed.
    void OpenCars()
    {
        // The data must be open before the popups can list Dist and Speed. Tests read the results
        // straight after choosing, without waiting for a fit.
        Open(AnalysesTest::DataFromFixture("cars.txt"));
        Choose(W().ResponseMenu(), "Dist");
        Choose(W().PredictorMenu(), "Speed");
    }
    std::string Prediction() const { return W().PredictionField()->toPlainText().toStdString(); }
};

// Three complete columns of four rows. A is 1, 2, 3, 4, which keeps its sums easy to check by
// hand.
const QString kABC = QStringLiteral("A\tB\tC\n1\t2\t4\n2\t3\t1\n3\t5\t7\n4\t4\t2\n");

} // namespace

TEST_F(RegressionWindowTest, OpensOnTheFirstPairWithTheLinearFitAndItsControls)
{
    // Nothing is chosen here, so the checks below see the window's own defaults: the first
    // variable as response and the second as predictor.
    Open(AnalysesTest::DataFromText(kABC));
    EXPECT_EQ(window->windowTitle(), "Regression");
    EXPECT_EQ(window->size(), QSize(430, 340));
    EXPECT_EQ(window->minimumSize(), QSize(430, 340));
    EXPECT_EQ(AnalysesTest::Items(W().ResponseMenu()), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(W().ResponseMenu()->currentText(), "A");
    EXPECT_EQ(W().PredictorMenu()->currentText(), "B");
    EXPECT_EQ(AnalysesTest::Items(W().FitMenu()),
              (std::vector<std::string>{"Linear", "Quadratic", "Cubic", "Quartic", "Linear (0,0)"}));
    // Other tests switch pages by these positions: 0 for Fit, 1 for Predict and 2 for ANOVA.
    const char* tabs[] = {"Fit", "Predict", "ANOVA"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(W().MethodPanel()->tabText(i), tabs[i]);
    EXPECT_EQ(W().MethodPanel()->currentIndex(), 0);
    EXPECT_EQ(W().PredictText()->text(), "Predict A for B:");
    EXPECT_EQ(Grid(*W().FitBox())[0], "|Estimate|SE|T|P|CI");
    EXPECT_EQ(Grid(*W().ANOVABox())[0], "Source|df|SS|MS|F|P");
    // A has mean 2.5, so its total sum of squares is 2.25 + 0.25 + 0.25 + 2.25 = 5, on 4 - 1 = 3
    // degrees of freedom.
    EXPECT_EQ(Grid(*W().ANOVABox())[3], "Total|3|5.000|||");
    EXPECT_EQ(AnalysesTest::MenuItemsEnabled(*window),
              (std::vector<std::string>{"FileClose+", "EditCopy+", "EditResiduals+", "EditSwapAxes+"}));
    // The pages show their own controls only.
    EXPECT_TRUE(W().FitBox()->isVisible());
    EXPECT_FALSE(W().ANOVABox()->isVisible());
    W().MethodPanel()->setCurrentIndex(2);
    EXPECT_TRUE(W().ANOVABox()->isVisible());
    EXPECT_FALSE(W().FitBox()->isVisible());
    // Enlarged, the tables grow and the fit popup keeps to the right edge.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    // The positions are taken before the frame is resized, since the checks compare each control
    // with where it stood.
    const QRect anova = W().ANOVABox()->geometry(), fit = W().FitMenu()->geometry(), rs = W().RSText()->geometry();
    frame->resize(frame->size() + QSize(100, 50));
    // The table takes up the whole change in both directions, the fit popup moves only sideways,
    // and the R-squared line moves only down, staying below the table.
    EXPECT_EQ(W().ANOVABox()->geometry(), anova.adjusted(0, 0, 100, 50));
    EXPECT_EQ(W().FitMenu()->geometry(), fit.translated(100, 0));
    EXPECT_EQ(W().RSText()->geometry(), rs.translated(0, 50));
}

TEST_F(RegressionWindowTest, EveryFitOfCarsShowsLmsNumbers)
{
    OpenCars();
    // Each case pairs the popup's item with the prefix of its reference keys and the row labels
    // expected. The fit through the origin has no Constant, so its only coefficient is the slope.
    const struct {
        const char* item;
        const char* tag;
        std::vector<std::string> labels;
    } fits[] = {
        {"Linear", "linear", {"Constant", "Speed"}},
        {"Quadratic", "poly2", {"Constant", "Speed", "Speed^2"}},
        {"Cubic", "poly3", {"Constant", "Speed", "Speed^2", "Speed^3"}},
        {"Quartic", "poly4", {"Constant", "Speed", "Speed^2", "Speed^3", "Speed^4"}},
        {"Linear (0,0)", "origin", {"Speed"}},
    };
    for (const auto& f : fits) {
        SCOPED_TRACE(f.item);
        Choose(W().FitMenu(), f.item);
        const std::string tag = f.tag;
        // k counts the coefficients, the constant included where there is one. The table has one
        // row more for its headings, so coefficient j stands in row j.
        const int k = static_cast<int>(f.labels.size());
        ASSERT_EQ(W().FitBox()->rowCount(), k + 1);
        QString equation = "Dist = ";
        for (int j = 1; j <= k; ++j) {
            const std::string i = std::to_string(j);
            const std::string b = tag + ".b." + i;
            EXPECT_EQ(W().FitBox()->CellText(j, 0).toStdString(), f.labels[static_cast<std::size_t>(j - 1)]);
            EXPECT_EQ(W().FitBox()->CellText(j, 1), RegressionText(b));
            EXPECT_EQ(W().FitBox()->CellText(j, 2), RegressionText(tag + ".se." + i));
            EXPECT_EQ(W().FitBox()->CellText(j, 3), RegressionText(tag + ".t." + i, Shown::TwoDecimals));
            EXPECT_EQ(W().FitBox()->CellText(j, 4), RegressionText(tag + ".p." + i, Shown::PValueTable));
            const QString label = QString::fromStdString(f.labels[static_cast<std::size_t>(j - 1)]);
            // The first coefficient is written without a forced sign and the later ones with one,
            // as in "Dist = -17.58 +3.932Speed". When k is 1 the first coefficient is the slope
            // itself, so it needs the label that a constant goes without.
            equation += j == 1 ? RegressionText(b) + (k == 1 ? label : QString())
                               : u' ' + RegressionText(b, Shown::Sig4Signed) + label;
        }
        EXPECT_EQ(W().FitText()->text(), equation);
        EXPECT_EQ(W().SText()->text(), "Residual error = " + RegressionText(tag + ".s"));
        const int df = static_cast<int>(R(tag + ".df"));
        EXPECT_EQ(W().ANOVABox()->CellText(1, 0), "Speed");
        // The constant does not count towards the model's degrees of freedom: a quadratic has k =
        // 3 and shows 2. Through the origin the single slope gives 1, where k - 1 would give 0.
        EXPECT_EQ(W().ANOVABox()->CellText(1, 1), QString::number(k == 1 ? 1 : k - 1));
        EXPECT_EQ(W().ANOVABox()->CellText(2, 1), QString::number(df));
        // Of the 50 cars, one degree of freedom goes to the mean when a constant is fitted.
        // Through the origin the total is taken about zero and keeps all 50.
        EXPECT_EQ(W().ANOVABox()->CellText(3, 1), QString::number(k == 1 ? 50 : 49));
        EXPECT_EQ(W().ANOVABox()->CellText(1, 4), RegressionText(tag + ".F"));
        EXPECT_EQ(W().RSText()->text(),
                  "R-squared = " + RegressionText(tag + ".r2", Shown::FourDecimals));
    }
}

TEST_F(RegressionWindowTest, ThePredictionFollowsEachKeystrokeAndAPredictorChangeEmptiesIt)
{
    OpenCars();
    W().MethodPanel()->setCurrentIndex(1);
    EXPECT_EQ(W().PredictText()->text(), "Predict Dist for Speed:");
    EXPECT_EQ(Prediction(), "");
    QStringList firstLines;
    // Qt calls slots in the order they were connected. This one reads the output for the new text,
    // so it relies on the window having refreshed the prediction before it runs.
    QObject::connect(W().PredictField(), &QLineEdit::textChanged, window.get(),
                     [&] { firstLines << W().PredictionField()->toPlainText().section(u'\n', 0, 0); });
    QTest::keyClicks(W().PredictField(), QStringLiteral("15.123456789"));
    // The value is predicted at full precision, as R's predict at speed = 15.123456789.
    const QString expected = "Dist = " + RegressionText("linear.at95.fit") +
                             "\nSE Mean: " + RegressionText("linear.at95.sem") +
                             "\nSE Prediction: " + RegressionText("linear.at95.sep") +
                             "\n95% CI: (" + RegressionText("linear.at95.cil") + "," + RegressionText("linear.at95.ciu") +
                             ")\n95% PI: (" + RegressionText("linear.at95.pil") + "," + RegressionText("linear.at95.piu") +
                             ")\n";
    EXPECT_EQ(W().PredictionField()->toPlainText(), expected);
    // "15.123456789" has twelve characters, the point included, and each keystroke must give one
    // prediction.
    ASSERT_EQ(firstLines.size(), 12);
    // At "1": R's constant and slope, -17.579094890510948 + 3.9324087591240877 = -13.6467.
    EXPECT_EQ(firstLines[0], "Dist = -13.65");
    // Another fit keeps the typed value and predicts from the new model.
    Choose(W().FitMenu(), "Quadratic");
    EXPECT_EQ(W().PredictField()->text(), "15.123456789");
    EXPECT_TRUE(W().PredictionField()->toPlainText().startsWith("Dist = " + RegressionText("poly2.at95.fit")));
    // A confidence level broadcast rewrites the intervals at once.
    DataWindow::Access{*data}.ConfidenceLevel() = 99;
    // The level was set directly on the data window, so this broadcast is what makes the
    // regression window take it up.
    data->UpdateChildren();
    EXPECT_TRUE(W().PredictionField()->toPlainText().contains(
        "99% PI: (" + RegressionText("poly2.at99.pil") + "," + RegressionText("poly2.at99.piu") + ")\n"));
    // Deleting the last character empties the output at once; a letter predicts at 0.
    W().PredictField()->setText(QStringLiteral("x"));
    // At 0 every power of Speed vanishes, so the quadratic predicts its constant, the first
    // coefficient.
    EXPECT_EQ(W().PredictionField()->toPlainText().section(u'\n', 0, 0), "Dist = " + RegressionText("poly2.b.1"));
    // setText leaves the cursor at the end, so one Backspace removes the x and leaves the field
    // empty.
    QTest::keyClick(W().PredictField(), Qt::Key_Backspace);
    EXPECT_EQ(Prediction(), "");
    // The field is filled again first, so that the change of predictor has a value to clear. A
    // speed of 20 would mean nothing as a Year.
    W().PredictField()->setText(QStringLiteral("20"));
    Choose(W().PredictorMenu(), "Year");
    EXPECT_EQ(W().PredictField()->text(), "");
    EXPECT_EQ(Prediction(), "");
}

TEST_F(RegressionWindowTest, APairThatCannotCarryTheFitLeavesNothingToPredictOrHandOver)
{
    // X takes only the values 1 and 2, and K is 5 throughout: enough for a line on X, too little
    // for a quadratic on X or any line on K.
    Open(AnalysesTest::DataFromText(QStringLiteral("Y\tX\tK\n1\t1\t5\n2\t1\t5\n4\t2\t5\n3\t2\t5\n")));
    Choose(W().ResponseMenu(), "Y");
    Choose(W().PredictorMenu(), "X");
    W().PredictField()->setText(QStringLiteral("1.5"));
    // The mean of Y is 1.5 at X = 1 and 3.5 at X = 2, so the line is -0.5 + 2X and gives 2.5 at
    // 1.5. The cut to eight characters leaves out the standard errors and intervals.
    EXPECT_EQ(Prediction().substr(0, 8), "Y = 2.50");
    // Rows count from 1 and slot 0 is always false, so four rows make five entries.
    EXPECT_EQ(window->Residuals().Present, (std::vector<bool>{false, true, true, true, true}));
    // Two distinct values cannot carry a quadratic: an empty report, and no old fit kept.
    const auto empty = [&](const char* why) {
        SCOPED_TRACE(why);
        EXPECT_EQ(W().FitBox()->rowCount(), 0);
        EXPECT_EQ(W().ANOVABox()->rowCount(), 0);
        EXPECT_EQ(W().FitText()->text(), "");
        EXPECT_EQ(W().SText()->text(), "");
        EXPECT_EQ(W().RSText()->text(), "");
        EXPECT_EQ(Prediction(), "");
        EXPECT_FALSE(W().Solution().has_value());
        // Without a fit only the unused slot 0 is left, which means no rows at all to hand over.
        EXPECT_EQ(window->Residuals().Present, std::vector<bool>{false});
    };
    Choose(W().FitMenu(), "Quadratic");
    empty("quadratic on two values");
    W().PredictField()->setText(QStringLiteral("1.7")); // typing without a fit does no harm
    empty("typed");
    Choose(W().FitMenu(), "Linear");
    // A failed fit must not block the next one: headings, Constant and X are back as soon as the
    // line can be fitted.
    EXPECT_EQ(W().FitBox()->rowCount(), 3);
    // A predictor whose values are all equal.
    Choose(W().PredictorMenu(), "K");
    EXPECT_EQ(W().PredictText()->text(), "Predict Y for K:");
    empty("constant predictor");
    // The variable on itself (both popups on one variable) fits exactly: no test cells.
    Choose(W().PredictorMenu(), "Y");
    // Row 2 is the slope, after the headings and the constant.
    EXPECT_EQ(Grid(*W().FitBox())[2].substr(0, 7), "Y|1.000");
    EXPECT_EQ(W().RSText()->text(), "R-squared = 1.0000");
    // With no residual variation the F ratio would divide by zero, so its cell stays empty.
    EXPECT_EQ(W().ANOVABox()->CellText(1, 4), "");
}

TEST_F(RegressionWindowTest, AsManyPairsAsCoefficientsLeaveTheTestCellsEmpty)
{
    // Three pairs and the three coefficients of a quadratic leave 3 - 3 = 0 residual degrees of
    // freedom.
    Open(AnalysesTest::DataFromText(QStringLiteral("Y\tX\n1\t1\n3\t2\n2\t4\n")));
    Choose(W().ResponseMenu(), "Y");
    Choose(W().PredictorMenu(), "X");
    Choose(W().FitMenu(), "Quadratic");
    ASSERT_EQ(W().FitBox()->rowCount(), 4);
    // Columns 3 to 5 are T, P and CI, each of which needs an estimate of the residual variance.
    for (int j = 1; j <= 3; ++j)
        for (int c = 3; c <= 5; ++c) EXPECT_EQ(W().FitBox()->CellText(j, c), "") << j << "," << c;
    EXPECT_EQ(W().ANOVABox()->CellText(2, 1), "0");
    EXPECT_EQ(W().ANOVABox()->CellText(1, 4), "");
    W().PredictField()->setText(QStringLiteral("3"));
    // The three lines are the prediction and the two labelled SE lines. The CI and PI lines, which
    // make five in an ordinary prediction, are left out.
    EXPECT_EQ(W().PredictionField()->toPlainText().count(u'\n'), 3); // no interval without df
}

TEST_F(RegressionWindowTest, SwapAxesChangesThePredictorFirstAndEmptiesThePrediction)
{
    Open(AnalysesTest::DataFromText(kABC));
    // The window opened with A on B, so the pair is now C on B.
    Choose(W().ResponseMenu(), "C");
    W().PredictField()->setText(QStringLiteral("2"));
    std::vector<std::string> order;
    // Both popups report to one list, which records the order of the changes as well as the final
    // choices.
    QObject::connect(W().PredictorMenu(), &QComboBox::currentIndexChanged, window.get(),
                     [&] { order.push_back("predictor " + W().PredictorMenu()->currentText().toStdString()); });
    QObject::connect(W().ResponseMenu(), &QComboBox::currentIndexChanged, window.get(),
                     [&] { order.push_back("response " + W().ResponseMenu()->currentText().toStdString()); });
    // The menu items' state is brought up to date before it is read, since the test goes on
    // without the user opening a menu.
    app.RefreshMenus();
    ASSERT_TRUE(Item("EditSwapAxes").isEnabled());
    Item("EditSwapAxes").trigger();
    // The predictor moves first, so for a moment C stands on C; then the response becomes B. A
    // change to this order alters which passing pair gets fitted.
    EXPECT_EQ(order, (std::vector<std::string>{"predictor C", "response B"}));
    EXPECT_EQ(W().ResponseMenu()->currentText(), "B");
    EXPECT_EQ(W().PredictorMenu()->currentText(), "C");
    // The typed 2 was a value of B, and the predictor is now C.
    EXPECT_EQ(W().PredictField()->text(), "");
    EXPECT_EQ(W().FitBox()->CellText(2, 0), "C");
    EXPECT_EQ(W().ANOVABox()->CellText(1, 0), "C");
}

TEST_F(RegressionWindowTest, CopyTakesThePageShowingAndShiftOnlyChangesTheTables)
{
    OpenCars();
    // Stands in for the real keys while it is in scope, so the test decides through Held whether
    // Shift is down.
    Platform::FixedKeyboard keyboard;
    // Copies through the window's own menu command and returns the clipboard, so every call
    // reflects the page showing and the Shift state at that moment.
    const auto copy = [&] {
        EXPECT_TRUE(window->MenuAction(Command::EditCopy));
        return QApplication::clipboard()->text();
    };
    const QString fitTable = "\tEstimate\tSE\tT\tP\tCI\n";
    QString fit = copy();
    EXPECT_TRUE(
        fit.startsWith(W().FitText()->text() + "\n" + fitTable + "Constant\t" + RegressionText("linear.b.1") + "\t"))
        << fit.toStdString();
    EXPECT_TRUE(fit.endsWith("\nResidual error = " + RegressionText("linear.s") + "\n")) << fit.toStdString();
    // With Shift held the table's cells are parted by " & " and its rows end in a double
    // backslash, as in a LaTeX table. The equation above and the residual error below stay as they
    // were.
    keyboard.Held.Shift = true;
    fit = copy();
    EXPECT_TRUE(fit.startsWith(W().FitText()->text() + "\n & Estimate & SE & T & P & CI \\\\\n")) << fit.toStdString();
    EXPECT_TRUE(fit.endsWith(" \\\\\nResidual error = " + RegressionText("linear.s") + "\n"));

    W().MethodPanel()->setCurrentIndex(1);
    // With nothing typed the copy is the label, a space and a line end, without any output after
    // it.
    EXPECT_EQ(copy(), "Predict Dist for Speed: \n");
    W().PredictField()->setText(QStringLiteral("2.5"));
    // Shift is still held here, yet the text is plain, because this page has no table to change.
    EXPECT_EQ(copy(), "Predict Dist for Speed: 2.5\n" + W().PredictionField()->toPlainText());
    keyboard.Held.Shift = false;
    W().MethodPanel()->setCurrentIndex(2);
    const QString anova = copy();
    EXPECT_TRUE(anova.startsWith("Source\tdf\tSS\tMS\tF\tP\nSpeed\t1\t")) << anova.toStdString();
    // The R-squared line under the table comes with it.
    EXPECT_TRUE(anova.endsWith("Total\t49\t" + RegressionText("linear.SST") + "\t\t\t\nR-squared = " +
                               RegressionText("linear.r2", Shown::FourDecimals) + "\n"))
        << anova.toStdString();
}

TEST_F(RegressionWindowTest, FittedValuesAndResidualsCoverEveryRowWithBothValuesSliceOrNot)
{
    // Row 4 has no Y and can have neither a fit nor a residual. Rows 5 and 6 are complete but
    // belong to group b, outside the slice ticked below.
    Open(AnalysesTest::DataFromText(
        QStringLiteral("Y\tX\tG\n1\t1\ta\n3\t2\ta\n2\t3\ta\n\t4\tb\n6\t5\tb\n9\t9\tb\n")));
    Choose(W().ResponseMenu(), "Y");
    Choose(W().PredictorMenu(), "X");
    auto slice = std::make_unique<CutWindow>(*data);
    ASSERT_TRUE(CutWindow::Access{*slice}.Tick(QStringLiteral("a")));
    // The fit uses the slice: y = 1 + 0.5 x on the first three rows.
    EXPECT_TRUE(W().FitText()->text().endsWith(" +0.5000X")) << W().FitText()->text().toStdString();
    // The fit comes from the slice, but the series covers rows outside it too: row 5 has X = 5 and
    // gets 1 + 0.5 * 5 = 3.5.
    const ResidualSeries series = window->Residuals();
    EXPECT_EQ(series.Present, (std::vector<bool>{false, true, true, true, false, true, true}));
    const double fits[] = {0, 1.5, 2, 2.5, 0, 3.5, 5.5};
    for (int r = 1; r <= 6; ++r) {
        // Only rows marked present are compared; the 0 entries in the expected fits are fillers
        // for slot 0 and row 4.
        if (!series.Present[static_cast<std::size_t>(r)]) continue;
        EXPECT_DOUBLE_EQ(series.Fits[static_cast<std::size_t>(r)], fits[r]) << r;
    }
    EXPECT_DOUBLE_EQ(series.Residuals[6], 9 - 5.5);
    // The spread comes from the three fitted rows alone: their residuals -0.5, 1 and -0.5 have
    // squares adding up to 1.5, on 3 - 2 = 1 degree of freedom. The large residual of row 6 does
    // not enter.
    EXPECT_DOUBLE_EQ(series.ResidualStandardDeviation, std::sqrt(1.5));
    EXPECT_TRUE(series.Leverage.empty()); // no leverages, so no "Studentized"
}

TEST_F(RegressionWindowTest, ACellEditShowsAtTheNextActivation)
{
    Open(AnalysesTest::DataFromText(kABC));
    const QString before = W().FitText()->text();
    // Changes A in the first row from 1 to 10. The equation must stay as it is until the window is
    // activated.
    DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("10"));
    EXPECT_EQ(W().FitText()->text(), before);
    window->Event_Activate();
    EXPECT_NE(W().FitText()->text(), before);
}

// An edit of the data refills the popups and refits: the typed value stays while its
// predictor is listed and is predicted from the new fit; only another predictor empties it.
TEST_F(RegressionWindowTest, ATypedValueOutlivesEditsOfTheData)
{
    Open(AnalysesTest::DataFromText(kABC));
    ASSERT_EQ(W().PredictText()->text(), "Predict A for B:");
    W().PredictField()->setText(QStringLiteral("3"));
    const QString before = W().PredictionField()->toPlainText();
    ASSERT_TRUE(before.startsWith("A = "));
    DataWindow::Access{*data}.Edit(0, 0, QStringLiteral("10"));
    window->Event_Activate();
    EXPECT_EQ(W().PredictField()->text(), "3");
    EXPECT_TRUE(W().PredictionField()->toPlainText().startsWith("A = "));
    // The same 3 is typed, so a different output can only come from the new fit.
    EXPECT_NE(W().PredictionField()->toPlainText(), before);
    // A broadcast keeps it too.
    data->UpdateChildren();
    EXPECT_EQ(W().PredictField()->text(), "3");
    Choose(W().PredictorMenu(), "C");
    EXPECT_EQ(W().PredictField()->text(), "");
}

TEST_F(RegressionWindowTest, EditResidualsWritesTheLastFitsColumn)
{
    Open(AnalysesTest::DataFromText(QStringLiteral("Y\tX\n2\t1\n3\t2\n5\t3\n4\t4\n7\t\n")));
    Choose(W().ResponseMenu(), "Y");
    Choose(W().PredictorMenu(), "X");
    // y = 1.5 + 0.8 x: residuals -0.3, -0.1, 1.1, -0.7; the row without X has none.
    app.Dispatch(QStringLiteral("EditResiduals"));
    // The dialog is looked up among the regression window's children, so it has to be created with
    // that window as its ancestor.
    auto* dialog = window->findChild<ResidualsWindow*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ResidualsWindow::Access{*dialog}.TypeMenu()->count(), 3); // no "Studentized" without leverages
    EXPECT_EQ(ResidualsWindow::Access{*dialog}.TypeMenu()->currentText(), "Unstandardized");
    ResidualsWindow::Access{*dialog}.CreateButton()->click();
    // Carries out pending deferred deletions now, as the test does not return to an event loop
    // that would. The dialog pointer must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const SheetModel& sheet = *data->Model().Sheet();
    // Columns count from 0 here: Y is 0, X is 1, and the new column follows them as 2.
    ASSERT_EQ(sheet.Heading(2), QStringLiteral("Residuals"));
    const double residuals[] = {-0.3, -0.1, 1.1, -0.7};
    // The values went through the sheet as text, so they are compared within a small tolerance and
    // not exactly.
    for (int r = 0; r < 4; ++r) EXPECT_NEAR(sheet.Cell(r, 2).toDouble(), residuals[r], 1e-12) << r;
    // The last row has Y = 7 but no X. Its cell stays empty, which keeps it apart from a residual
    // of 0.
    EXPECT_EQ(sheet.Cell(4, 2), QString());
    // The new column makes the window refit on the same pair.
    EXPECT_TRUE(W().FitText()->text().endsWith(" +0.8000X")) << W().FitText()->text().toStdString();
}
