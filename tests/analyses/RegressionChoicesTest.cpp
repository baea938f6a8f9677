// The regression windows' choices as one value (Choices, TakeChoices): a window of choices
// other than its opening ones hands its value to a fresh window of the same kind, which then
// shows the same thing on every page and states the same value; a value naming a variable
// the data no longer hold is named in the user's words and the window keeps its own choice.
#include "common/ReportCellAt.h"
#include "analyses/LogisticWindow.h"
#include "analyses/MultipleRegressionWindow.h"
#include "analyses/RegressionWindow.h"
#include "common/ChoicesRoundTrip.h"
#include "platform/TestDoubles.h"

#include "ControlReading.h"
#include "DataFixtures.h"
#include "LogisticWindowAccess.h"
#include "MultipleRegressionWindowAccess.h"
#include "RegressionWindowAccess.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using AnalysesTest::Choose;

// mtcars with cyl, vs and am as text, whole or without one column.
QString Cars(const QString& without = QString())
{
    return ChoicesTest::WithoutColumn(AnalysesTest::FixtureText("logistic/mtcars-logistic.txt"), without);
}

class RegressionChoicesTest : public ChoicesTest::Harness {};

int RowOf(ReportBox* box, const char* text)
{
    for (int r = 0; r < box->rowCount(); ++r)
        if (box->CellText(r, 0) == QLatin1String(text)) return r;
    ADD_FAILURE() << "no row " << text;
    return 0;
}

void Tick(ReportBox* box, const char* text) { ReportCellAt(box, RowOf(box, text), 0).setCheckState(Qt::Checked); }

// Selects the rows and presses Add Term: their product, or one row's square.
void Compose(ReportBox* box, QPushButton* add, std::initializer_list<const char*> rows)
{
    box->clearSelection();
    for (const char* text : rows) ReportCellAt(box, RowOf(box, text), 0).setSelected(true);
    add->click();
}

// An Option-click on an indicator row, as the user makes it: its level becomes the reference.
void ExchangeLevel(ReportBox* box, const char* row)
{
    Platform::FixedKeyboard keys;
    keys.Held.Option = true;
    QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::AltModifier, ReportCellAt(box, RowOf(box, row), 0).Rect().center());
}

// Types a value in the X column of the term's row of a prediction list.
void TypeX(ReportBox* box, const char* term, const char* value)
{
    ReportCellAt(box, RowOf(box, term), 2).setText(QString::fromLatin1(value));
}

} // namespace

TEST_F(RegressionChoicesTest, TheRegressionWindowTakesItsPairFitPageAndTypedValue)
{
    // In the second case two columns share the heading x: the second is chosen, and taken,
    // as the second.
    struct Case {
        const char* name;
        QString data;
        const char* response;
        int predictorItem;
    };
    const Case cases[] = {
        {"cars", Cars(), "mpg", 5},
        {"shared headings", QStringLiteral("y\tx\tx\n1\t2\t9\n3\t3\t7\n2\t5\t8\n5\t4\t2\n4\t6\t4\n7\t8\t1\n"), "y", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowText(c.data);
        ChoicesTest::ExpectTakenWhole<RegressionWindow>(
            Opener<RegressionWindow>("AnalyseRegression"),
            [](RegressionWindow& w) { return RegressionWindow::Access{w}.MethodPanel(); },
            [&](RegressionWindow& w) {
                RegressionWindow::Access a{w};
                Choose(a.ResponseMenu(), QString::fromLatin1(c.response));
                a.PredictorMenu()->setCurrentIndex(c.predictorItem);
                a.FitMenu()->setCurrentIndex(1);
                a.MethodPanel()->setCurrentIndex(1);
                a.PredictField()->setText(QStringLiteral("3.25"));
            });
    }
}

TEST_F(RegressionChoicesTest, TheMultipleRegressionWindowTakesItsResponseTermsAndPage)
{
    ShowText(Cars());
    ChoicesTest::ExpectTakenWhole<MultipleRegressionWindow>(
        Opener<MultipleRegressionWindow>("AnalyseMultipleRegression"),
        [](MultipleRegressionWindow& w) { return MultipleRegressionWindow::Access{w}.OutputPanel(); },
        [](MultipleRegressionWindow& w) {
            MultipleRegressionWindow::Access a{w};
            Choose(a.YVariableMenu(), QStringLiteral("qsec"));
            TermListBox* box = a.ModelBox();
            for (const char* term : {"Constant", "wt", "hp", "cyl:c4", "cyl:c8"}) Tick(box, term);
            ExchangeLevel(box, "cyl:c8"); // now cyl:c6, c8 the reference
            ASSERT_EQ(ReportCellAt(box, RowOf(box, "cyl:c6"), 0).checkState(), Qt::Checked);
            Compose(box, a.AddTermButton(), {"hp"});
            Tick(box, "hp^2");
            Compose(box, a.AddTermButton(), {"wt", "vs:V"}); // composed, left unticked
            a.OutputPanel()->setCurrentIndex(3);
            TypeX(a.XBox(), "wt", "3.5");
            TypeX(a.XBox(), "hp", "150");
        });
}

TEST_F(RegressionChoicesTest, TheLogisticWindowTakesItsResponseLevelTermsPageAndPlottedTerm)
{
    ShowText(Cars());
    ChoicesTest::ExpectTakenWhole<LogisticWindow>(
        Opener<LogisticWindow>("AnalyseLogisticRegression"),
        [](LogisticWindow& w) { return LogisticWindow::Access{w}.TabPanel1(); },
        [](LogisticWindow& w) {
            LogisticWindow::Access a{w};
            Choose(a.YVariableMenu(), QStringLiteral("am"));
            Choose(a.ShowMenu(), QStringLiteral("manual"));
            TermListBox* box = a.ModelBox();
            for (const char* term : {"wt", "hp"}) Tick(box, term);
            ExchangeLevel(box, "cyl:c4");
            Compose(box, a.AddTermButton(), {"wt", "hp"}); // composed, left unticked
            a.TabPanel1()->setCurrentIndex(LogisticWindow::CIPage);
            TypeX(a.XBox(), "wt", "2.75");
            a.TabPanel1()->setCurrentIndex(LogisticWindow::PlotPage);
            ASSERT_EQ(AnalysesTest::Items(a.XVariableMenu()), (std::vector<std::string>{"hp", "wt"}));
            a.XVariableMenu()->setCurrentIndex(1);
            // The plotted term is kept by its factors through a refit, not by its place.
            Tick(box, "mpg");
            EXPECT_EQ(AnalysesTest::Items(a.XVariableMenu()), (std::vector<std::string>{"mpg", "hp", "wt"}));
            EXPECT_EQ(a.XVariableMenu()->currentText(), "wt");
        });
}

TEST_F(RegressionChoicesTest, AVariableGoneIsNamedAndTheWindowKeepsItsOwnChoice)
{
    // Each window's choices made on mtcars, taken by a window on mtcars without wt.
    struct Case {
        const char* name;
        const char* command;
        std::function<void(ChildWindow&)> choose;
        QStringList notTaken;
        // The choice that falls back, as a fresh window on the data without wt makes it, or
        // as given when the choices taken decide it.
        const char* fallback;
        QJsonValue fallbackValue = QJsonValue::Undefined;
    };
    const Case cases[] = {
        {"regression", "AnalyseRegression",
         [](ChildWindow& w) {
             RegressionWindow::Access a{static_cast<RegressionWindow&>(w)};
             Choose(a.ResponseMenu(), QStringLiteral("disp"));
             Choose(a.PredictorMenu(), QStringLiteral("wt"));
             a.PredictField()->setText(QStringLiteral("3"));
         },
         {QStringLiteral("Regression: the predictor variable wt is gone")}, "predictor"},
        {"multiple regression", "AnalyseMultipleRegression",
         [](ChildWindow& w) {
             MultipleRegressionWindow::Access a{static_cast<MultipleRegressionWindow&>(w)};
             Choose(a.YVariableMenu(), QStringLiteral("wt"));
             Tick(a.ModelBox(), "hp");
             a.OutputPanel()->setCurrentIndex(2);
         },
         {QStringLiteral("Multiple Regression: the response variable wt is gone")}, "response"},
        {"logistic regression", "AnalyseLogisticRegression",
         [](ChildWindow& w) {
             LogisticWindow::Access a{static_cast<LogisticWindow&>(w)};
             Choose(a.YVariableMenu(), QStringLiteral("am"));
             for (const char* term : {"wt", "hp"}) Tick(a.ModelBox(), term);
             a.XVariableMenu()->setCurrentIndex(1); // wt
         },
         {QStringLiteral("Logistic Regression: the term wt is not in the list now"),
          QStringLiteral("Logistic Regression: the plotted variable wt is gone")},
         "plotAgainst", QJsonArray{QJsonObject{{"variable", QJsonObject{{"heading", "hp"}}}}}}, // the one offered
    };
    // The terms list is checked by the sentence; a value typed for the predictor gone is not
    // taken, since it meant that predictor.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowText(Cars());
        ChoicesTest::ExpectNamedAndKept(
            Opener<ChildWindow>(c.command), c.choose, [this] { ShowText(Cars(QStringLiteral("wt"))); }, c.notTaken,
            QString::fromLatin1(c.fallback), {QStringLiteral("terms"), QStringLiteral("predictAt")}, c.fallbackValue);
    }
}
