// The logistic plot's and the factor plots' choices as one value (Choices, TakeChoices): a
// window of choices other than its opening ones hands its value to a fresh window of the
// same kind, which then draws the same picture on every tab and states the same value; a
// value naming a variable the data no longer hold is named and the window keeps its own.
#include "common/ChoicesRoundTrip.h"
#include "plots/effects/EffectsWindowAccess.h"
#include "plots/logistic/LogisticPlotAccess.h"

#include "analyses/ControlReading.h"
#include "analyses/DataFixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using AnalysesTest::Choose;

// mtcars with cyl, vs and am as text, whole or without one column.
QString Cars(const QString& without = QString())
{
    return ChoicesTest::WithoutColumn(AnalysesTest::FixtureText("logistic/mtcars-logistic.txt"), without);
}

class PlotChoicesTest : public ChoicesTest::Harness {};

} // namespace

TEST_F(PlotChoicesTest, TheLogisticPlotTakesItsVariablesLevelAndBands)
{
    ShowText(Cars());
    ChoicesTest::ExpectTakenWhole<LogisticPlot>(
        Opener<LogisticPlot>("VisualiseLogisticPlot"), [](LogisticPlot&) -> QTabWidget* { return nullptr; },
        [](LogisticPlot& w) {
            LogisticPlot::Access a{w};
            Choose(a.YVariableMenu(), QStringLiteral("am"));
            Choose(a.XVariableMenu(), QStringLiteral("wt"));
            Choose(a.ShowMenu(), QStringLiteral("manual"));
            a.CIBox()->setChecked(true);
        });
}

TEST_F(PlotChoicesTest, TheFactorPlotsTakeTheirVariablesTabOrderBarsJitterAndPointSize)
{
    ShowText(Cars());
    ChoicesTest::ExpectTakenWhole<EffectsWindow>(
        Opener<EffectsWindow>("VisualiseEffectsPlot"), [](EffectsWindow& w) { return EffectsWindow::Access{w}.PlotPanel(); },
        [](EffectsWindow& w) {
            EffectsWindow::Access a{w};
            Choose(a.VariableMenu(), QStringLiteral("hp"));
            Choose(a.GroupMenu(), QStringLiteral("vs"));
            a.PlotPanel()->setCurrentIndex(1);
            a.OrderBox()->setChecked(false);
            Choose(a.BarMenu(), QStringLiteral("Pooled"));
            // No jitter: the dots then stand where the picture can be compared, whatever
            // step of their walk each window drew them at.
            a.JitterSlider() = 0;
            w.Event_KeyDown(QStringLiteral("5"));
        });
}

TEST_F(PlotChoicesTest, AVariableOrLevelGoneIsNamedAndTheWindowKeepsItsOwnChoice)
{
    // Each window's choices made on mtcars, taken by a window on mtcars without wt, or with
    // the level manual of am renamed.
    const QString withoutWt = Cars(QStringLiteral("wt"));
    const QString stick = QString(Cars()).replace(QStringLiteral("\tmanual\t"), QStringLiteral("\tstick\t"));
    struct Case {
        const char* name;
        const char* command;
        std::function<void(ChildWindow&)> choose;
        QStringList notTaken;
        // The choice that falls back, as a fresh window on the other data makes it, or as
        // given when the choices taken decide it.
        const char* fallback;
        QString other;
        QJsonValue fallbackValue = QJsonValue::Undefined;
    };
    const Case cases[] = {
        {"logistic plot", "VisualiseLogisticPlot",
         [](ChildWindow& w) {
             LogisticPlot::Access a{static_cast<LogisticPlot&>(w)};
             Choose(a.YVariableMenu(), QStringLiteral("vs"));
             Choose(a.XVariableMenu(), QStringLiteral("wt"));
             a.CIBox()->setChecked(true);
         },
         {QStringLiteral("Logistic Plot: the predictor variable wt is gone")}, "predictor", withoutWt},
        {"logistic plot's level", "VisualiseLogisticPlot",
         [](ChildWindow& w) {
             LogisticPlot::Access a{static_cast<LogisticPlot&>(w)};
             Choose(a.YVariableMenu(), QStringLiteral("am"));
             Choose(a.ShowMenu(), QStringLiteral("manual"));
         },
         {QStringLiteral("Logistic Plot: the success level manual is gone")}, "success", stick,
         QStringLiteral("auto")}, // am's most frequent level
        {"factor plots", "VisualiseEffectsPlot",
         [](ChildWindow& w) {
             EffectsWindow::Access a{static_cast<EffectsWindow&>(w)};
             Choose(a.VariableMenu(), QStringLiteral("wt"));
             Choose(a.GroupMenu(), QStringLiteral("am"));
             Choose(a.BarMenu(), QStringLiteral("Individual"));
         },
         {QStringLiteral("Factor Plots: the response variable wt is gone")}, "response", withoutWt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowText(Cars());
        ChoicesTest::ExpectNamedAndKept(
            Opener<ChildWindow>(c.command), c.choose, [&] { ShowText(c.other); }, c.notTaken,
            QString::fromLatin1(c.fallback), {}, c.fallbackValue);
    }
}
