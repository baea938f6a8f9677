// The multiple regression window through the application: the model list (rows, ticks, added
// squares and products, the level exchange), the fit against R's lm on mtcars and warpbreaks,
// the partial F test against nested fits only, the prediction page, the copy of each page, the
// refit of a flagged activation, and the values it keeps for the residuals.
#include "common/ReportCellAt.h"
#include "analyses/MultipleRegressionWindow.h"
#include "common/DataWindowAccess.h"

#include "analyses/TermListBox.h"
#include "numerics/Arrays.h"

#include "AnalysisWindowHarness.h"
#include "ControlReading.h"
#include "DataFixtures.h"
#include "FrozenTexts.h"
#include "FrozenValues.h"
#include "MenuItemsEnabled.h"
#include "MultipleRegressionWindowAccess.h"
#include "SmallDataSets.h"
#include "app/AppHarness.h"
#include "model/SheetModel.h"
#include "edit/ResidualsWindow.h"
#include "edit/ResidualsWindowAccess.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace {

using AnalysesTest::Grid;
using AnalysesTest::RegressionText;
using AnalysesTest::Shown;

double R(const std::string& key) { return AnalysesTest::Frozen("regression-reference.txt", key); }

// Sex has more F than M, so F is its first level and M its reference level.
const QString kYXZSex = QStringLiteral("Y\tX\tZ\tSex\n1\t2\t1\tF\n3\t3\t2\tM\n2\t5\t3\tF\n5\t4\t5\tF\n4\t6\t4\tF\n7\t8\t6\tM\n");

class MultipleRegressionWindowTest : public AnalysisWindowHarness<MultipleRegressionWindow> {
protected:
    MultipleRegressionWindowTest() : AnalysisWindowHarness("AnalyseMultipleRegression") {}

    int RowOf(const QString& text) const
    {
        for (int r = 0; r < W().ModelBox()->rowCount(); ++r)
            if (W().ModelBox()->CellText(r, 0) == text) return r;
        ADD_FAILURE() << "no row " << text.toStdString();
        return 0;
    }
    void Tick(const QString& text, bool on = true)
    {
        ReportCellAt(W().ModelBox(), RowOf(text), 0).setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    void Select(std::initializer_list<const char*> texts)
    {
        W().ModelBox()->clearSelection();
        for (const char* text : texts)
            W().ModelBox()->selectionModel()->select(W().ModelBox()->model()->index(RowOf(text), 0),
                                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (int r = 0; r < W().ModelBox()->rowCount(); ++r) rows.push_back(W().ModelBox()->CellText(r, 0).toStdString());
        return rows;
    }
    // The X cell of a term of the prediction page.
    ReportCellAt X(const QString& term) const
    {
        for (int r = 0; r < W().XBox()->rowCount(); ++r)
            if (W().XBox()->CellText(r, 0) == term) return {W().XBox(), r, 2};
        ADD_FAILURE() << "no term " << term.toStdString();
        return {W().XBox(), -1, 2};
    }
    void ClickCell(TermListBox* box, int row, int column, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(box->viewport(), Qt::LeftButton, keys, ReportCellAt(box, row, column).Rect().center());
    }
    QString Summary() const { return W().RegressionText()->text(); }

};

} // namespace

TEST_F(MultipleRegressionWindowTest, OpensWithAnUntickedListOfEveryOtherVariable)
{
    OpenText(kYXZSex);
    EXPECT_EQ(window->windowTitle(), "Multiple Regression");
    EXPECT_EQ(window->size(), QSize(400, 380));
    EXPECT_EQ(W().YVariableMenu()->currentText(), "Y");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Constant", "X", "Z", "Sex:F"}));
    const char* tabs[] = {"Model", "t", "ANOVA", "PI"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(W().OutputPanel()->tabText(i), tabs[i]);
    for (const auto& row : W().Terms().Rows()) EXPECT_FALSE(row.Ticked);
    EXPECT_EQ(W().Terms().Row(1).Number, 28.0 / 6);
    EXPECT_TRUE(W().Terms().Categorical(3));
    EXPECT_EQ(W().AddTermButton()->text(), "Add Term");
    EXPECT_FALSE(W().AddTermButton()->isEnabled());
    EXPECT_TRUE(W().TypeSSQ()->isHidden());
    EXPECT_EQ(Grid(*W().ANOVABox()), (std::vector<std::string>{"Source|df|SS|MS|F|P", "Total|6|104.0|||"}));
    EXPECT_EQ(W().TBox()->rowCount(), 0);
    EXPECT_EQ(window->ResidualRows().Present, std::vector<bool>{false}); // nothing to hand over yet
    EXPECT_EQ(AnalysesTest::MenuItemsEnabled(*window),
              (std::vector<std::string>{"FileClose+", "EditCopy+", "EditResiduals+"}));
    // A tick by the user's own key refits inside the list's signal.
    W().ModelBox()->setFocus();
    W().ModelBox()->setCurrentIndex(W().ModelBox()->model()->index(1, 0));
    QTest::keyClick(W().ModelBox(), Qt::Key_Space);
    EXPECT_TRUE(W().Terms().Row(1).Ticked);
    EXPECT_EQ(W().TBox()->rowCount(), 1);
    EXPECT_EQ(W().ModelBox()->CellText(1, 1), W().TBox()->CellText(0, 1));
    // Another response rebuilds the list.
    AnalysesTest::Choose(W().YVariableMenu(), "X");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Constant", "Y", "Z", "Sex:F"}));
}

TEST_F(MultipleRegressionWindowTest, MpgOnWeightAndHorsepowerAgreesWithLm)
{
    Open(AnalysesTest::DataFromFixture("mtcars.txt"));
    ASSERT_EQ(W().YVariableMenu()->currentText(), "mpg");
    Tick("Constant");
    Tick("wt");
    EXPECT_TRUE(Summary().contains("\nPartial F Test")) << Summary().toStdString(); // wt against the constant
    Tick("hp");
    // Terms in list order: Constant, hp, wt; R's: (Intercept), wt, hp.
    const int order[] = {1, 3, 2};
    ASSERT_EQ(W().TBox()->rowCount(), 3);
    for (int k = 0; k < 3; ++k) {
        const std::string i = std::to_string(order[k]);
        EXPECT_EQ(W().TBox()->CellText(k, 1), RegressionText("mt.b." + i));
        EXPECT_EQ(W().TBox()->CellText(k, 2), RegressionText("mt.se." + i));
        EXPECT_EQ(W().TBox()->CellText(k, 3), RegressionText("mt.t." + i, Shown::TwoDecimals));
        EXPECT_EQ(W().TBox()->CellText(k, 4), RegressionText("mt.p." + i, Shown::PValueTable));
    }
    const auto fixed4 = [](const std::string& key) { return RegressionText(key, Shown::FourDecimals); };
    EXPECT_EQ(Summary(), "S = " + RegressionText("mt.s") + ", R-Squared = " + fixed4("mt.r2") + ", Adj R-Squared = " +
                             fixed4("mt.adjr2") + "\nPartial F Test (from previous model) SSQ = " +
                             RegressionText("mt.partial.SS") + ", F = " + RegressionText("mt.partial.F") + ", P = " +
                             fixed4("mt.partial.P"));
    EXPECT_EQ(W().ANOVABox()->CellText(1, 4), RegressionText("mt.F"));
    EXPECT_EQ(W().ModelBox()->CellText(RowOf("wt"), 1), RegressionText("mt.b.2"));
    EXPECT_EQ(W().ModelBox()->CellText(RowOf("disp"), 1), "");

    // Leverages, fitted values, standardized and studentized residuals of the first cars.
    const ResidualSeries series = window->ResidualRows();
    const double s = series.ResidualStandardDeviation;
    EXPECT_NEAR(s, R("mt.s"), 1e-13 * R("mt.s"));
    for (int r = 1; r <= 5; ++r) {
        const std::string i = std::to_string(r);
        const std::size_t o = static_cast<std::size_t>(r);
        EXPECT_NEAR(series.Leverage[o], R("mt.h." + i), 1e-13);
        EXPECT_NEAR(series.Fits[o], R("mt.fit." + i), 1e-12);
        EXPECT_NEAR(series.Residuals[o] / s, R("mt.standardized." + i), 1e-12);
        EXPECT_NEAR(series.Residuals[o] / (s * std::sqrt(1 - series.Leverage[o])), R("mt.studentized." + i), 1e-12);
    }
    EXPECT_NEAR(std::accumulate(series.Leverage.begin(), series.Leverage.end(), 0.0), 3.0, 1e-13);

    // The prediction at wt = 3 and hp = 150, typed into the X cells.
    X("wt").setText(QStringLiteral("3"));
    X("hp").setText(QStringLiteral("150"));
    EXPECT_EQ(Grid(*W().CIBox()),
              (std::vector<std::string>{
                  ("CI|" + RegressionText("mt.at.fit") + "|" + RegressionText("mt.at.sem") + "|(" +
                   RegressionText("mt.at.cil") + ", " + RegressionText("mt.at.ciu") + ")")
                      .toStdString(),
                  ("PI|" + RegressionText("mt.at.fit") + "|" + RegressionText("mt.at.sep") + "|(" +
                   RegressionText("mt.at.pil") + ", " + RegressionText("mt.at.piu") + ")")
                      .toStdString()}));
    EXPECT_EQ(W().CIBox()->model()->headerData(3, Qt::Horizontal).toString(), "95%");
}

TEST_F(MultipleRegressionWindowTest, PartialFOnlyAgainstANestedEarlierFit)
{
    OpenText(kYXZSex);
    Tick("Constant");
    // The first fit after the empty model: the constant changes what SSR measures.
    EXPECT_FALSE(Summary().contains("Partial")) << Summary().toStdString();
    EXPECT_EQ(Grid(*W().ANOVABox()).back(), "Total|5|23.33|||");
    // The constant alone has residual degrees of freedom: S is the standard deviation.
    EXPECT_DOUBLE_EQ(window->ResidualRows().ResidualStandardDeviation, std::sqrt((104 - 22.0 * 22 / 6) / 5));
    Tick("X");
    // One added term: F is its t squared.
    const QString t = W().TBox()->CellText(1, 3);
    const QString line = Summary().section(u'\n', 1);
    ASSERT_TRUE(line.startsWith("Partial F Test (from previous model) SSQ = ")) << Summary().toStdString();
    const double F = line.section(QStringLiteral(", F = "), 1).section(u',', 0, 0).toDouble();
    EXPECT_NEAR(std::sqrt(F), t.toDouble(), 0.006);
    EXPECT_EQ(line.section(QStringLiteral(", P"), 1), " = " + W().TBox()->CellText(1, 4));
    // Two terms at once are tested with two degrees of freedom; a swap is not nested.
    Tick("X", false);
    EXPECT_FALSE(Summary().contains("Partial"));
    Tick("Z");
    EXPECT_TRUE(Summary().contains("Partial")); // Z against the constant alone
    Tick("Z", false);
    Tick("X");
    Tick("Z");
    EXPECT_TRUE(Summary().contains("Partial"));
    Tick("X", false);
    EXPECT_FALSE(Summary().contains("Partial"));
    Tick("Sex:F");
    EXPECT_TRUE(Summary().contains("Partial"));
    // A confidence broadcast refits the same model: nothing was added.
    DataWindow::Access{*data}.ConfidenceLevel() = 99;
    data->UpdateChildren();
    EXPECT_FALSE(Summary().contains("Partial"));
}

TEST_F(MultipleRegressionWindowTest, AddedSquaresAndProductsAndTheLevelExchange)
{
    OpenText(kYXZSex);
    Select({"X"});
    EXPECT_EQ(W().AddTermButton()->text(), "Add Square");
    EXPECT_TRUE(W().AddTermButton()->isEnabled());
    W().AddTermButton()->click();
    W().AddTermButton()->click(); // the same square again: refused
    Select({"Z", "Sex:F"});
    EXPECT_EQ(W().AddTermButton()->text(), "Add Interaction");
    W().AddTermButton()->click();
    Select({"Constant", "X", "Z", "Sex:F"});
    EXPECT_EQ(W().AddTermButton()->text(), "Add Term");
    EXPECT_FALSE(W().AddTermButton()->isEnabled());
    Select({"Z * Sex:F", "X^2"}); // a product of a product: every factor kept
    W().AddTermButton()->click();
    Select({"X^2"});
    W().AddTermButton()->click();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Constant", "X", "Z", "Sex:F", "X^2", "Z * Sex:F", "X^2 * Z * Sex:F",
                                                "X^2^2"}));
    EXPECT_EQ(W().Terms().Row(6).Factors.size(), 4u);
    EXPECT_EQ(W().Terms().Row(7).Factors.size(), 4u);

    // Option-click on an indicator exchanges its level with the reference level.
    Platform::FixedKeyboard keyboard;
    keyboard.Held.Option = true;
    Tick("Constant");
    Tick("Sex:F");
    const QString female = W().TBox()->CellText(1, 1);
    ClickCell(W().ModelBox(), 3, 0, Qt::AltModifier);
    EXPECT_EQ(W().ModelBox()->CellText(3, 0), "Sex:M");
    EXPECT_EQ(W().TBox()->CellText(1, 0), "Sex:M");
    EXPECT_EQ(W().TBox()->CellText(1, 1).toDouble(), -female.toDouble());
    ClickCell(W().ModelBox(), 3, 0, Qt::AltModifier);
    EXPECT_EQ(W().ModelBox()->CellText(3, 0), "Sex:F");
    // Other rows, or no Option, change nothing.
    ClickCell(W().ModelBox(), 1, 0, Qt::AltModifier);
    EXPECT_EQ(W().ModelBox()->CellText(1, 0), "X");
    keyboard.Held.Option = false;
    ClickCell(W().ModelBox(), 3, 0);
    EXPECT_EQ(W().ModelBox()->CellText(3, 0), "Sex:F");
}

TEST_F(MultipleRegressionWindowTest, AnAltClickWithNoLevelLeftDoesNothing)
{
    OpenText(QStringLiteral("Y\tG\n1\ta\n2\tb\n3\tc\n4\ta\n5\ta\n6\tb\n"));
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Constant", "G:a", "G:b"}));
    Platform::FixedKeyboard keyboard;
    keyboard.Held.Option = true;
    ClickCell(W().ModelBox(), 2, 0, Qt::AltModifier);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Constant", "G:a", "G:c"}));
    // One level left in the slice: no indicator row, and an Alt-click finds no level.
    DataWindow::Access{*data}.SliceTo(data->Model().VariableID(QStringLiteral("G")), {"c"});
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Constant"}));
    ClickCell(W().ModelBox(), 0, 0, Qt::AltModifier);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Constant"}));
}

TEST_F(MultipleRegressionWindowTest, ThePredictionPageFollowsTypedAndClickedValues)
{
    OpenText(kYXZSex);
    Select({"Z"});
    W().AddTermButton()->click();
    for (const char* term : {"Constant", "Z", "Sex:F", "Z^2"}) Tick(term);
    W().OutputPanel()->setCurrentIndex(3);
    ASSERT_EQ(W().XBox()->rowCount(), 4);
    EXPECT_EQ(X("Constant").text(), "1.000");
    EXPECT_FALSE(X("Constant").flags().testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(X("Z").flags().testFlag(Qt::ItemIsEditable));
    // The X column alone takes typing: a term's name and its estimate do not.
    for (int r = 0; r < W().XBox()->rowCount(); ++r)
        for (int c : {0, 1}) EXPECT_FALSE(W().XBox()->CellEditable(r, c)) << r << "," << c;
    EXPECT_EQ(X("Z").text(), "3.500");
    EXPECT_EQ(X("Z^2").text(), "12.25");
    X("Z").setText(QStringLiteral("3"));
    EXPECT_EQ(X("Z^2").text(), "9.000");
    // The fitted value at the point, as R predicts it from lm(Y ~ Z + F + I(Z^2)) (F the
    // indicator of Sex F) at Z = 3: 3.7218045112781946 with F = 0, 2.6165413533834592 with F = 1.
    EXPECT_EQ(W().CIBox()->CellText(0, 1), "3.722");
    // An indicator's X cell toggles on a click, which the list does not take as a selection.
    W().XBox()->clearSelection();
    ClickCell(W().XBox(), 2, 2);
    EXPECT_EQ(X("Sex:F").text(), "1.000");
    EXPECT_TRUE(W().XBox()->SelectedRows().empty());
    EXPECT_EQ(W().CIBox()->CellText(0, 1), "2.617");
    ClickCell(W().XBox(), 2, 2);
    EXPECT_EQ(X("Sex:F").text(), "0");
    // The PI's standard error is the CI's with the residual variance added.
    const double ci = W().CIBox()->CellText(0, 2).toDouble(), pi = W().CIBox()->CellText(1, 2).toDouble();
    EXPECT_NEAR(pi * pi, ci * ci + W().Fit()->ResidualVariance, 0.01 * pi * pi);
    // Ticking one more term keeps the typed value, shown as typed.
    Tick("X");
    EXPECT_EQ(X("Z").text(), "3");
}

TEST_F(MultipleRegressionWindowTest, IndicatorFitsAgreeWithLmWhateverTheReferenceLevel)
{
    Open(AnalysesTest::DataFromFixture("warpbreaks.txt"));
    for (int r = 0; r < W().ModelBox()->rowCount(); ++r) ReportCellAt(W().ModelBox(), r, 0).setCheckState(Qt::Checked);
    ASSERT_EQ(W().TBox()->rowCount(), 4);
    const ResidualSeries series = window->ResidualRows();
    for (int i : {1, 10, 20, 30, 54})
        EXPECT_NEAR(series.Fits[static_cast<std::size_t>(i)], R("wb.fit." + std::to_string(i)), 1e-12) << i;
    EXPECT_EQ(W().ANOVABox()->CellText(2, 2), RegressionText("wb.SSE"));
    EXPECT_TRUE(Summary().startsWith("S = " + RegressionText("wb.s") + ", R-Squared = " +
                                     RegressionText("wb.r2", Shown::FourDecimals)));
}

TEST_F(MultipleRegressionWindowTest, ALinearlyDependentTermIsNamedAndTheRestFitAsWithoutIt)
{
    OpenText(QStringLiteral("Y\tX\tK\tG\n1\t1\t2\ta\n3\t2\t2\tb\n2\t3\t2\tc\n5\t4\t2\ta\n4\t6\t2\tb\n"));
    Tick("Constant");
    Tick("X");
    // Its first line: no partial F test follows when the terms estimated stay the same.
    const QString alone = Summary().section(u'\n', 0, 0) + u'\n';
    const ResidualSeries before = window->ResidualRows();
    ASSERT_EQ(before.Present.size(), 6u);
    const QString slope = W().TBox()->CellText(1, 1);
    // A constant column beside the constant: named, with no estimate; the rest as before.
    Tick("K");
    EXPECT_EQ(Summary(), alone + "K is not estimable and is left out of the fit.");
    ASSERT_EQ(W().TBox()->rowCount(), 3);
    EXPECT_EQ(W().TBox()->CellText(1, 1), slope);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(W().TBox()->CellText(2, c), "") << c;
    EXPECT_EQ(W().ModelBox()->CellText(RowOf("K"), 1), "");
    EXPECT_EQ(W().ANOVABox()->CellText(1, 1), "1"); // the model's degrees of freedom: X alone
    EXPECT_EQ(window->ResidualRows().Fits, before.Fits);
    Tick("K", false);
    // Two levels of one variable multiplied: a row of zeros.
    const QString first = QString::fromStdString(Rows()[3]), second = QString::fromStdString(Rows()[4]);
    ASSERT_TRUE(first.startsWith("G:") && second.startsWith("G:"));
    W().ModelBox()->clearSelection();
    for (int r : {3, 4})
        W().ModelBox()->selectionModel()->select(W().ModelBox()->model()->index(r, 0),
                                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    W().AddTermButton()->click();
    Tick(first + " * " + second);
    EXPECT_EQ(Summary(), alone + first + " * " + second + " is not estimable and is left out of the fit.");
}

TEST_F(MultipleRegressionWindowTest, AHeadingWithOperatorsIsOneTermAndProductsKeepEveryFactor)
{
    // Y = 2 + 3 A B C exactly, and "X*Y" a variable of its own.
    OpenText(QStringLiteral("Y\tX*Y\tA\tB\tC\n26\t1\t1\t2\t4\n20\t2\t2\t3\t1\n47\t1\t3\t1\t5\n38\t5\t2\t2\t3\n"
                            "17\t3\t1\t5\t1\n"));
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Constant", "X*Y", "A", "B", "C"}));
    Tick("Constant");
    Tick("X*Y");
    EXPECT_EQ(W().model().Variable[2].Number(), 1);
    ASSERT_EQ(W().TBox()->rowCount(), 2);
    Tick("X*Y", false);
    Select({"A", "B"});
    W().AddTermButton()->click();
    Select({"A * B", "C"});
    W().AddTermButton()->click(); // the upper row first
    Tick("C * A * B");
    EXPECT_EQ(W().model().Variable[2].Number(), 3);
    EXPECT_EQ(W().TBox()->CellText(1, 0), "C * A * B");
    EXPECT_EQ(W().TBox()->CellText(1, 1), "3.000");
    EXPECT_EQ(W().TBox()->CellText(0, 1), "2.000");
}

TEST_F(MultipleRegressionWindowTest, ValuesAreKeptByObservationAndAnEditShowsAtTheNextActivation)
{
    OpenText(QStringLiteral("Y\tX\n1\t1\n\t2\n2\t3\n5\t4\n4\t6\n"));
    Tick("Constant");
    Tick("X");
    const ResidualSeries series = window->ResidualRows();
    EXPECT_EQ(series.Present, (std::vector<bool>{false, true, false, true, true, true}));
    EXPECT_NEAR(series.Leverage[1] + series.Leverage[3] + series.Leverage[4] + series.Leverage[5], 2.0, 1e-14);
    const QString before = W().TBox()->CellText(1, 1);
    DataWindow::Access{*data}.Edit(1, 0, QStringLiteral("9"));
    EXPECT_EQ(W().TBox()->CellText(1, 1), before);
    window->Event_Activate();
    EXPECT_NE(W().TBox()->CellText(1, 1), before);
    EXPECT_EQ(window->ResidualRows().Present, (std::vector<bool>{false, true, true, true, true, true}));
}

TEST_F(MultipleRegressionWindowTest, CopyTakesThePageShowingAsTabText)
{
    OpenText(kYXZSex);
    Tick("Constant");
    Tick("X");
    Platform::FixedKeyboard keyboard;
    const auto copy = [&](int page) {
        W().OutputPanel()->setCurrentIndex(page);
        EXPECT_TRUE(window->MenuAction(Command::EditCopy));
        return QApplication::clipboard()->text();
    };
    EXPECT_TRUE(copy(0).startsWith("Variable\tEstimate\nConstant\t" + W().ModelBox()->CellText(0, 1) + "\nX\t"));
    const QString t = copy(1);
    EXPECT_TRUE(t.startsWith("Variable\tEstimate\tSE\tt\tP\nConstant\t")) << t.toStdString();
    EXPECT_TRUE(t.endsWith(Summary())) << t.toStdString();
    EXPECT_TRUE(copy(2).startsWith("Source\tdf\tSS\tMS\tF\tP\nModel\t1\t"));
    const QString pi = copy(3);
    EXPECT_TRUE(pi.startsWith("Variable\tEstimate\tX\nConstant\t")) << pi.toStdString();
    EXPECT_TRUE(pi.contains("\nInterval\tEstimate\tSE\t95%\nCI\t")) << pi.toStdString();
    keyboard.Held.Shift = true;
    EXPECT_TRUE(copy(2).startsWith("Source & df & SS & MS & F & P \\\\\n"));
}

TEST_F(MultipleRegressionWindowTest, AsManyCasesAsTermsLeaveTheTestsEmptyAndPredictAtFullPrecision)
{
    OpenText(QStringLiteral("Y\tX\n-1332\t1\n-332\t2\n1669\t4\n"));
    Tick("Constant");
    Tick("X");
    // dfe 1: the mean of X, 7/3, is where the fit is evaluated, not its four figures.
    // R: predict(lm(y ~ x), data.frame(x = 7/3)) is 1.666666666666, at x = 2.333 it would be
    // 1.333214.
    EXPECT_EQ(W().CIBox()->CellText(0, 1), "1.667");
    Select({"X"});
    W().AddTermButton()->click();
    Tick("X^2");
    // Three cases, three terms: no residual degrees of freedom, so no standard error or test.
    ASSERT_EQ(W().TBox()->rowCount(), 3);
    for (int k = 0; k < 3; ++k)
        for (int c = 2; c <= 4; ++c) EXPECT_EQ(W().TBox()->CellText(k, c), "") << k << "," << c;
    EXPECT_EQ(W().CIBox()->CellText(0, 3), "");
    EXPECT_EQ(W().ANOVABox()->CellText(1, 4), "");
    EXPECT_FALSE(Summary().contains("Adj"));
}

TEST_F(MultipleRegressionWindowTest, TheFullMeanSquareLeavesTheFitsCasesAndEstimates)
{
    OpenText(QStringLiteral("Y\tX\tZ\n1\t1\t\n3\t2\t1\n2\t4\t3\n5\t5\t2\n4\t7\t6\n6\t8\t5\n"));
    W().TypeSSQ()->setChecked(true); // nothing in the program ticks it
    Tick("Constant");
    Tick("X");
    EXPECT_TRUE(Summary().contains(", Full MSE = ")) << Summary().toStdString();
    // The full model drops the first case (Z missing); the fit's cases stay the fit's.
    EXPECT_EQ(W().Present(), (std::vector<bool>{false, true, true, true, true, true, true}));
    EXPECT_NE(W().ModelBox()->CellText(1, 1), "");
}

TEST_F(MultipleRegressionWindowTest, TheTermThatRLeavesOutIsTheOneNamed)
{
    // Far is Speed + 29990: beside the constant and Speed, lm gives it NA.
    Open(AnalysesTest::DataFromFixture("cars.txt"));
    AnalysesTest::Choose(W().YVariableMenu(), "Dist");
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Constant", "Speed", "Year", "Far"}));
    ASSERT_EQ(R("alias.aliased.3"), 1);
    ASSERT_EQ(R("alias.aliased.2"), 0);
    Tick("Constant");
    Tick("Speed");
    const QString slope = W().TBox()->CellText(1, 1);
    EXPECT_EQ(slope, RegressionText("linear.b.2"));
    Tick("Far");
    EXPECT_TRUE(Summary().endsWith("\nFar is not estimable and is left out of the fit.")) << Summary().toStdString();
    EXPECT_EQ(W().TBox()->CellText(1, 1), slope);
    EXPECT_EQ(W().TBox()->CellText(2, 0), "Far");
    EXPECT_EQ(W().TBox()->CellText(2, 1), "");
    // Without Speed, Far and the constant carry the same fit.
    Tick("Speed", false);
    EXPECT_EQ(W().TBox()->CellText(1, 0), "Far");
    EXPECT_EQ(W().TBox()->CellText(1, 1), slope);
    EXPECT_EQ(W().TBox()->CellText(1, 2), RegressionText("far1.se.2"));
    EXPECT_FALSE(Summary().contains("not estimable"));
}

// Two redundant terms of logistic/aliased.txt, against R's lm, which gives each NA and fits
// the rest (tests/fixtures/analyses/logistic/make-aliased-reference.R): wt2 = 2 wt beside
// wt, and region:west beside hp, whose west rows all lack hp. The window names the term as
// the logistic window does, leaves its cells empty and counts the degrees of freedom of the
// terms estimated.
TEST_F(MultipleRegressionWindowTest, ARedundantTermIsNamedAndTheRestAgreeWithLm)
{
    const auto text = [](const std::string& key, AnalysesTest::Shown rule) {
        return AnalysesTest::FrozenText("logistic/aliased-shown.txt", key, rule);
    };
    const auto value = [](const std::string& key) { return AnalysesTest::Frozen("logistic/aliased-reference.txt", key); };
    struct Case {
        const char* key;
        std::vector<const char*> terms; // after the constant; the last is the one lm gives NA
    };
    for (const Case& c : std::vector<Case>{{"lmdup", {"wt", "wt2"}},
                                           {"lmdrop", {"hp", "region:north", "region:south", "region:west"}}}) {
        window.reset();
        data.reset();
        Open(AnalysesTest::DataFromFixture("logistic/aliased.txt"));
        ASSERT_EQ(W().YVariableMenu()->currentText(), "mpg");
        Tick("Constant");
        for (const char* term : c.terms) Tick(term);
        const std::string key = c.key;
        const int k = static_cast<int>(c.terms.size()) + 1;
        ASSERT_EQ(value(key + ".aliased" + std::to_string(k)), 1) << key;
        ASSERT_EQ(W().TBox()->rowCount(), k) << key;
        for (int t = 1; t < k; ++t) {
            const std::string b = key + ".b" + std::to_string(t), se = key + ".se" + std::to_string(t);
            EXPECT_EQ(W().TBox()->CellText(t - 1, 1), text(b, AnalysesTest::Shown::Sig4)) << b;
            EXPECT_EQ(W().TBox()->CellText(t - 1, 2), text(se, AnalysesTest::Shown::Sig4)) << se;
        }
        const QString redundant = QString::fromLatin1(c.terms.back());
        for (int column = 1; column <= 4; ++column) EXPECT_EQ(W().TBox()->CellText(k - 1, column), "") << key;
        EXPECT_EQ(W().ModelBox()->CellText(RowOf(redundant), 1), "") << key;
        EXPECT_EQ(Summary(), "S = " + text(key + ".s", AnalysesTest::Shown::Sig4) + ", R-Squared = " +
                                 text(key + ".r2", AnalysesTest::Shown::FourDecimals) + ", Adj R-Squared = " +
                                 text(key + ".adjr2", AnalysesTest::Shown::FourDecimals) + "\n" + redundant +
                                 " is not estimable and is left out of the fit.")
            << key;
        EXPECT_EQ(W().ANOVABox()->CellText(1, 1), QString::number(value(key + ".modeldf"))) << key;
        EXPECT_EQ(W().ANOVABox()->CellText(2, 1), QString::number(value(key + ".errordf"))) << key;
    }
}

TEST_F(MultipleRegressionWindowTest, EditResidualsOffersStudentizedAndWritesTheColumn)
{
    Open(AnalysesTest::DataFromFixture("mtcars.txt"));
    const auto dialog = [&]() -> ResidualsWindow* {
        app.Dispatch(QStringLiteral("EditResiduals"));
        const auto dialogs = window->findChildren<ResidualsWindow*>();
        return dialogs.isEmpty() ? nullptr : dialogs.back();
    };
    // Before any fit: offered, and Create writes nothing.
    ResidualsWindow* early = dialog();
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(ResidualsWindow::Access{*early}.TypeMenu()->itemText(3), "Studentized");
    const int columns = data->Model().Sheet()->ColumnCount();
    ResidualsWindow::Access{*early}.CreateButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(data->Model().Sheet()->ColumnCount(), columns);

    for (const char* term : {"Constant", "wt", "hp"}) Tick(term);
    ResidualsWindow* residuals = dialog();
    ASSERT_NE(residuals, nullptr);
    ASSERT_EQ(ResidualsWindow::Access{*residuals}.TypeMenu()->count(), 4);
    EXPECT_EQ(ResidualsWindow::Access{*residuals}.TypeMenu()->currentText(), "Unstandardized");
    for (int r = 1; r <= 5; ++r)
        EXPECT_NEAR(ResidualsWindow::Access{*residuals}.Leverage()[static_cast<std::size_t>(r)], R("mt.h." + std::to_string(r)), 1e-13);
    // R's rstandard to the figures the column holds.
    ResidualsWindow::Access{*residuals}.TypeMenu()->setCurrentIndex(3);
    ResidualsWindow::Access{*residuals}.NameField()->setText(QStringLiteral("Studentized"));
    ResidualsWindow::Access{*residuals}.CreateButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const SheetModel& sheet = *data->Model().Sheet();
    ASSERT_EQ(sheet.ColumnCount(), columns + 1);
    EXPECT_EQ(sheet.Heading(columns), QStringLiteral("Studentized"));
    for (int r = 1; r <= 5; ++r) {
        const double expected = R("mt.studentized." + std::to_string(r));
        EXPECT_NEAR(sheet.Cell(r - 1, columns).toDouble(), expected, 5e-4 * std::abs(expected)) << r;
    }
    // The new column reclassifies the data; the list keeps its rows and ticks and refits.
    EXPECT_EQ(W().TBox()->rowCount(), 3);
    EXPECT_EQ(W().TBox()->CellText(1, 0), "hp");
}

TEST_F(MultipleRegressionWindowTest, ATermWhoseColumnChangesKindRebuildsTheListRatherThanFitAnother)
{
    OpenText(kYXZSex);
    for (const char* term : {"Constant", "Z", "Sex:F"}) Tick(term);
    ASSERT_EQ(W().TBox()->rowCount(), 3);
    // X turns categorical: Z becomes the first numeric variable after Y and Sex keeps its
    // levels; the ticked rows still name their own columns, so the refit stays the same.
    const QString z = W().TBox()->CellText(1, 1);
    DataWindow::Access{*data}.Write(0, 1, QStringLiteral("two"));
    EXPECT_EQ(W().TBox()->CellText(1, 0), "Z");
    EXPECT_EQ(W().TBox()->CellText(1, 1), z);
    // Z itself turning categorical leaves its row naming nothing: the list is made anew,
    // Z's tick kept by its column on its indicators (six levels, five indicators).
    DataWindow::Access{*data}.Write(0, 2, QStringLiteral("one"));
    const std::vector<std::string> rows = Rows();
    EXPECT_EQ(rows.front(), "Constant");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "Z"), 0);
    ASSERT_EQ(W().TBox()->rowCount(), 7);
    EXPECT_EQ(W().TBox()->CellText(0, 0), "Constant");
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(W().TBox()->CellText(k, 0).startsWith("Z:")) << k;
    EXPECT_EQ(W().TBox()->CellText(6, 0), "Sex:F");
}

// After an edit the prediction is taken at the mean of the data as they stand, unless the
// user typed the value: R's predict of x ~ z of d1 after z in row 1 becomes 11.2, at mean(z)
// and at 3.
TEST_F(MultipleRegressionWindowTest, AnEditMovesTheMeanButNotATypedValue)
{
    const auto r = [](const char* key) { return AnalysesTest::Frozen("after-edit-reference.txt", key); };
    for (const bool typed : {false, true}) {
        OpenText(AnalysesTest::D1());
        ASSERT_EQ(W().YVariableMenu()->currentText(), "x");
        Tick(QStringLiteral("Constant"));
        Tick(QStringLiteral("z"));
        if (typed) X(QStringLiteral("z")).setText(QStringLiteral("3"));
        DataWindow::Access{*data}.Edit(0, 4, QStringLiteral("11.2"));
        window->Event_Activate();
        const ModelTermRow& z = W().Terms().Row(RowOf(QStringLiteral("z")));
        EXPECT_NEAR(z.Number, typed ? 3.0 : r("mr.mean"), 1e-12) << typed;
        EXPECT_EQ(z.Typed, typed);
        ASSERT_TRUE(W().Fit());
        const auto& b = W().Fit()->Solution.Estimate.Element;
        EXPECT_NEAR(b[1] + b[2] * z.Number, r(typed ? "mr.typed.fit" : "mr.fit"), 1e-12) << typed;
        if (!typed) {
            // The limits as shown, to four significant figures.
            EXPECT_EQ(W().CIBox()->CellText(1, 0), "PI");
            const QStringList limits = W().CIBox()->CellText(1, 3).mid(1).chopped(1).split(QStringLiteral(", "));
            ASSERT_EQ(limits.size(), 2);
            EXPECT_NEAR(limits[0].toDouble(), r("mr.pi.lower"), 5e-4);
            EXPECT_NEAR(limits[1].toDouble(), r("mr.pi.upper"), 5e-4);
        }
        window.reset();
        data.reset();
    }
}
