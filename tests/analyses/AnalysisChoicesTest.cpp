// Each analysis window's choices as one value: made in a window through its controls, taken
// by a window of the same kind opened afresh on the same data, which then shows the same
// copied report or picture on every page and states the same value. A choice naming what
// the data no longer hold is named in the list TakeChoices returns, and the window keeps
// its own choice there.
#include "common/ReportCellAt.h"
#include "analyses/CategoricalWindow.h"
#include "analyses/ChiSquareWindow.h"
#include "analyses/CompareGroupsWindow.h"
#include "analyses/ContinuousWindow.h"
#include "analyses/CorrespondenceWindow.h"
#include "analyses/GoodnessOfFit.h"
#include "analyses/PCAWindow.h"
#include "analyses/ProbabilityBox.h"
#include "analyses/StatsWindow.h"
#include "analyses/TwoWayAnovaWindow.h"
#include "plot/PictureCopy.h"

#include "CategoricalWindowAccess.h"
#include "ChiSquareWindowAccess.h"
#include "CompareGroupsWindowAccess.h"
#include "ContinuousWindowAccess.h"
#include "ControlReading.h"
#include "CorrespondenceWindowAccess.h"
#include "DataFixtures.h"
#include "PCAWindowAccess.h"
#include "QtPrinting.h"
#include "StatsWindowAccess.h"
#include "TwoWayAnovaWindowAccess.h"
#include "app/AppHarness.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>

using AnalysesTest::Choose;

// A named namespace: its names stay apart from the file-local ones of the tests compiled
// in one batch with it.
namespace AnalysisChoicesTesting {

// Selects the n-th item (from 1) reading exactly this text: columns may share a heading.
void ChooseNth(QComboBox* menu, const QString& text, int n)
{
    for (int i = 0, seen = 0; i < menu->count(); ++i)
        if (menu->itemText(i) == text && ++seen == n) {
            menu->setCurrentIndex(i);
            return;
        }
    ADD_FAILURE() << "no item " << n << " reading " << text.toStdString();
}

// Picks item i (from 0) of a level popup as the user does, so that the level is chosen.
void PickLevel(QComboBox* menu, int i)
{
    ASSERT_LT(i, menu->count());
    menu->setCurrentIndex(i);
    emit menu->activated(i);
}

// Ticks a variable's row (from 1) of the components list as a click does.
void Tick(PCAWindow::Access w, int variable)
{
    const ReportCellAt box(w.PCABox(), 2 + variable, 0);
    ASSERT_TRUE(box);
    box.setCheckState(Qt::Checked);
    QCoreApplication::processEvents();
}

std::string Json(const QJsonObject& value) { return QJsonDocument(value).toJson().toStdString(); }

// What the user sees of a window: Edit > Copy (a plot as the text of its recorded items)
// of the page it shows, then of every page in tab order.
QStringList Seen(ChildWindow& window)
{
    const auto copy = [&window] {
        if (const PlotClass* plot = window.CurrentPlot()) return Graphs::MathematicaPicture(*plot);
        QGuiApplication::clipboard()->clear();
        EXPECT_TRUE(window.MenuAction(Command::EditCopy));
        return QGuiApplication::clipboard()->text();
    };
    QStringList seen{copy()};
    if (auto* panel = window.findChild<QTabWidget*>())
        for (int i = 0; i < panel->count(); ++i) {
            panel->setCurrentIndex(i);
            seen << copy();
        }
    return seen;
}

// A window kind, the choices a user makes in it (every kind of control it has) and the
// keys of its value that they change; the key of a variable choice, and whether it holds a
// list of variables.
struct ChoicesCase {
    const char* Name;
    const char* Command;
    std::function<void(ChildWindow&)> Choose;
    std::set<QString> Changed;
    const char* VariableKey;
    // The variable's role as the window names it in a sentence ("the group variable"); empty
    // for none.
    const char* Role;
    bool VariableList = false;
};

// A failure names the case.
void PrintTo(const ChoicesCase& c, std::ostream* out) { *out << c.Name; }

template <class Window>
typename Window::Access Reach(ChildWindow& window)
{
    auto* w = qobject_cast<Window*>(&window);
    if (!w) throw std::logic_error("a window of another kind");
    return {*w};
}

const ChoicesCase kCases[] = {
    {"StatisticsOfAContinuousPair", "SummariseStatistics",
     [](ChildWindow& window) {
         auto w = Reach<StatsWindow>(window);
         ChooseNth(w.VariableMenu(), QStringLiteral("Weight"), 2);
         Choose(w.GroupMenu(), QStringLiteral("Height"));
         Choose(w.MethodMenu(), QStringLiteral("Spearman"));
     },
     {"variable", "by", "method"}, "variable", ""},
    {"StatisticsOfProportions", "SummariseStatistics",
     [](ChildWindow& window) {
         auto w = Reach<StatsWindow>(window);
         Choose(w.VariableMenu(), QStringLiteral("Diet"));
         Choose(w.GroupMenu(), QStringLiteral("Sex"));
         Choose(w.ShowMenu(), QStringLiteral("Proportion"));
         Choose(w.ProportionsMenu(), QStringLiteral("Sex"));
     },
     {"variable", "by", "show", "within"}, "by", "By"},
    {"Categorical", "AnalyseCategorical",
     [](ChildWindow& window) {
         auto w = Reach<CategoricalWindow>(window);
         Choose(w.VariableMenu(), QStringLiteral("Diet"));
         emit w.StatsBox()->CellAction(1, Categorical::ProbabilityColumn, QStringLiteral("0.25"));
         emit w.StatsBox()->CellAction(3, Categorical::ProbabilityColumn, QStringLiteral("0.5"));
         w.MethodPanel()->setCurrentIndex(1);
         PickLevel(w.ShowMenu(), 2);
         w.TestField()->setText(QStringLiteral("0.4"));
         Choose(w.SEMenu(), QStringLiteral("Hypothesis"));
         Choose(w.AlternativeMenu(), QStringLiteral("Less than"));
     },
     {"variable", "page", "probabilities", "success", "testValue", "standardError", "alternative"}, "variable", ""},
    {"Continuous", "AnalyseContinuous",
     [](ChildWindow& window) {
         auto w = Reach<ContinuousWindow>(window);
         ChooseNth(w.VariableMenu(), QStringLiteral("Weight"), 2);
         w.MethodPanel()->setCurrentIndex(2);
         w.NullField()->setText(QStringLiteral("62.5"));
         Choose(w.AlternativeMenu(), QStringLiteral("Greater than"));
     },
     {"variable", "page", "hypothesis", "alternative"}, "variable", ""},
    {"TwoWayTables", "AnalyseChiSquare",
     [](ChildWindow& window) {
         auto w = Reach<ChiSquareWindow>(window);
         Choose(w.RowMenu(), QStringLiteral("Smoker"));
         Choose(w.ColumnMenu(), QStringLiteral("Sex"));
         w.MethodPanel()->setCurrentIndex(2);
         PickLevel(w.ShowMenu(), 1);
         PickLevel(w.NumeratorMenu(), 1);
         Choose(w.SEMenu(), QStringLiteral("Pooled"));
         Choose(w.AlternativeMenu(), QStringLiteral("Less than"));
         Choose(w.RatioMenu(), QStringLiteral("Relative Risk"));
     },
     {"response", "group", "page", "success", "numerator", "standardError", "alternative", "ratio"}, "response",
     "response"},
    {"CompareGroups", "AnalyseCompareGroups",
     [](ChildWindow& window) {
         auto w = Reach<CompareGroupsWindow>(window);
         Choose(w.VariableMenu(), QStringLiteral("Height"));
         Choose(w.GroupMenu(), QStringLiteral("Smoker"));
         w.MethodPanel()->setCurrentIndex(3);
         PickLevel(w.SumMenu(), 1);
         Choose(w.TiesMenu(), QStringLiteral("Integer Scoring"));
         Choose(w.WAlternativeMenu(), QStringLiteral("Greater than"));
         Choose(w.DFMenu(), QStringLiteral("Pooled"));
         Choose(w.AlternativeMenu(), QStringLiteral("Less than"));
         Choose(w.MultipleMenu(), QStringLiteral("Bonferroni"));
     },
     {"variable", "group", "page", "rankSumOf", "ties", "rankSumAlternative", "degrees", "alternative", "comparisons"},
     "group", "group"},
    {"Correspondence", "SummariseCorrespondence",
     [](ChildWindow& window) {
         auto w = Reach<CorrespondenceWindow>(window);
         Choose(w.RowMenu(), QStringLiteral("Diet"));
         Choose(w.ColumnMenu(), QStringLiteral("Region"));
         w.PlotPanel()->setCurrentIndex(1);
     },
     {"row", "column", "page"}, "row", "row"},
    {"TwoWayAnova", "AnalyseTwoWayANOVA",
     [](ChildWindow& window) {
         auto w = Reach<TwoWayAnovaWindow>(window);
         ChooseNth(w.VariableMenu(), QStringLiteral("Weight"), 2);
         Choose(w.RowsMenu(), QStringLiteral("Diet"));
         Choose(w.ColumnsMenu(), QStringLiteral("Sex"));
         Choose(w.RowTypeMenu(), QStringLiteral("Random"));
         Choose(w.ColumnTypeMenu(), QStringLiteral("Random"));
     },
     {"variable", "rows", "columns", "rowType", "columnType"}, "rows", "rows"},
    {"PrincipalComponents", "SummarisePCA",
     [](ChildWindow& window) {
         // Height, the second Weight and Age.
         for (int variable : {2, 3, 4}) Tick(Reach<PCAWindow>(window), variable);
     },
     {"ticked"}, "ticked", "", true},
};

class AnalysisChoicesTest : public AppHarness, public ::testing::WithParamInterface<ChoicesCase> {
protected:
    void SetUp() override { data = ShowData(AnalysesTest::DataFromFixture("choices.txt")); }
    void TearDown() override
    {
        second.reset();
        first.reset();
        data.reset();
    }
    // A window of the case's kind on the data, opened through its menu item.
    ChildWindow* OpenWindow() { return OpenThrough<ChildWindow>(GetParam().Command); }

    WindowHandle<DataWindow> data;
    WindowHandle<ChildWindow> first;
    WindowHandle<ChildWindow> second;
};

TEST_P(AnalysisChoicesTest, AFreshWindowTakingTheChoicesShowsWhatTheWindowShowed)
{
    first = OpenWindow();
    ASSERT_TRUE(first);
    const QJsonObject defaults = first->Choices();
    GetParam().Choose(*first);
    const QJsonObject chosen = first->Choices();
    // Every choice made is in the value, and nothing else changed.
    for (const QString& key : chosen.keys())
        EXPECT_EQ(chosen.value(key) != defaults.value(key), GetParam().Changed.count(key) == 1)
            << key.toStdString() << "\n" << Json(defaults) << Json(chosen);
    EXPECT_EQ(chosen.size(), defaults.size());

    second = OpenWindow();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Choices(), defaults) << Json(second->Choices());
    EXPECT_EQ(second->TakeChoices(chosen), QStringList());
    second->UpdateWindow();
    EXPECT_EQ(second->Choices(), chosen) << Json(second->Choices()) << Json(chosen);
    EXPECT_EQ(Seen(*second), Seen(*first));
}

TEST_P(AnalysisChoicesTest, AVariableGoneIsNamedAndTheWindowKeepsItsOwnChoice)
{
    first = OpenWindow();
    ASSERT_TRUE(first);
    GetParam().Choose(*first);
    QJsonObject chosen = first->Choices();
    const QJsonObject gone{{QStringLiteral("heading"), QStringLiteral("Pulse")}};
    const QString key = QString::fromLatin1(GetParam().VariableKey);
    chosen.insert(key, GetParam().VariableList ? QJsonValue(QJsonArray{gone}) : QJsonValue(gone));

    second = OpenWindow();
    ASSERT_TRUE(second);
    const QJsonObject defaults = second->Choices();
    const QStringList lost = second->TakeChoices(chosen);
    ASSERT_FALSE(lost.isEmpty());
    const QString role = QString::fromLatin1(GetParam().Role);
    const QString named = role.isEmpty() ? QStringLiteral("variable") : role + QStringLiteral(" variable");
    EXPECT_EQ(lost.first(), second->windowTitle() + QStringLiteral(": the ") + named + QStringLiteral(" Pulse is gone"));
    second->UpdateWindow();
    EXPECT_EQ(second->Choices().value(key), defaults.value(key)) << Json(second->Choices());
}

INSTANTIATE_TEST_SUITE_P(EveryAnalysisWindow, AnalysisChoicesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ChoicesCase>& info) {
                             return std::string(info.param.Name);
                         });

class TwoWayTablesChoicesTest : public AppHarness {
protected:
    void SetUp() override
    {
        data = ShowData(AnalysesTest::DataFromFixture("choices.txt"));
        window = OpenThrough<ChiSquareWindow>("AnalyseChiSquare");
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        window.reset();
        data.reset();
    }
    ChiSquareWindow::Access W() const { return {*window}; }

    WindowHandle<DataWindow> data;
    WindowHandle<ChiSquareWindow> window;
};

TEST_F(TwoWayTablesChoicesTest, ALevelGoneAVariableOfAnotherKindAndAnUnknownPageAreNamed)
{
    const QJsonObject choices{
        {QStringLiteral("response"), QJsonObject{{QStringLiteral("heading"), QStringLiteral("Smoker")}}},
        {QStringLiteral("group"), QJsonObject{{QStringLiteral("heading"), QStringLiteral("Height")}}},
        {QStringLiteral("success"), QStringLiteral("sometimes")},
        {QStringLiteral("page"), QStringLiteral("pie")},
        {QStringLiteral("ratio"), QStringLiteral("relativeRisk")},
    };
    EXPECT_EQ(window->TakeChoices(choices),
              (QStringList{QStringLiteral("Two-Way Tables: the group variable Height cannot be chosen there now"),
                           QStringLiteral("Two-Way Tables: the success level sometimes is gone"),
                           QStringLiteral("Two-Way Tables: the page \"pie\" is not known")}));
    window->UpdateWindow();
    // What could be taken is; the rest stays as the window chose it.
    EXPECT_EQ(W().RowMenu()->currentText(), QStringLiteral("Smoker"));
    EXPECT_EQ(W().ColumnMenu()->currentText(), QStringLiteral("Diet"));
    EXPECT_EQ(W().ShowMenu()->currentIndex(), 0);
    EXPECT_EQ(W().MethodPanel()->currentIndex(), 0);
    EXPECT_EQ(W().RatioMenu()->currentText(), QStringLiteral("Relative Risk"));
}

TEST_F(TwoWayTablesChoicesTest, TakingChoicesComputesNothingUntilTheWindowIsUpdated)
{
    auto* correspondence = OpenThrough<CorrespondenceWindow>("SummariseCorrespondence");
    ASSERT_NE(correspondence, nullptr);
    CorrespondenceWindow::Access map{*correspondence};
    const int analyses = map.Analyses();
    QJsonObject choices = correspondence->Choices();
    choices.insert(QStringLiteral("row"), QJsonObject{{QStringLiteral("heading"), QStringLiteral("Region")}});
    choices.insert(QStringLiteral("page"), QStringLiteral("scree"));
    EXPECT_EQ(correspondence->TakeChoices(choices), QStringList());
    EXPECT_EQ(map.Analyses(), analyses);
    // The scree tab shows, and its plot is the one copied.
    EXPECT_EQ(correspondence->CurrentPlot(), map.ScreePlot().get());
    correspondence->UpdateWindow();
    EXPECT_EQ(map.Analyses(), analyses + 1);
    EXPECT_EQ(correspondence->Choices(), choices);
}

class CategoricalChoicesTest : public AppHarness {
protected:
    void SetUp() override { data = ShowData(AnalysesTest::DataFromFixture("choices.txt")); }
    void TearDown() override { data.reset(); }

    WindowHandle<DataWindow> data;
};

TEST_F(CategoricalChoicesTest, TheLevelAndTheProbabilityTypedFollowTheirLabelsThroughANewLevelOrder)
{
    auto* first = OpenThrough<CategoricalWindow>("AnalyseCategorical");
    ASSERT_NE(first, nullptr);
    CategoricalWindow::Access w{*first};
    Choose(w.VariableMenu(), QStringLiteral("Diet"));
    emit w.StatsBox()->CellAction(1, Categorical::ProbabilityColumn, QStringLiteral("0.25"));
    const QString typedFor = w.StatsBox()->CellText(1, 0);
    PickLevel(w.ShowMenu(), 2);
    const QString success = w.ShowMenu()->currentText();
    const QJsonObject chosen = first->Choices();

    // Edit > Order turns the levels of Diet round.
    const int diet = data->Model().CategoricalID(QStringLiteral("Diet"));
    const std::vector<QString> labels = data->Model().Group()[static_cast<std::size_t>(diet)].Name;
    data->ReorderLevels(diet, {0, 3, 2, 1}, {QString(), labels[3], labels[2], labels[1]});

    auto* second = OpenThrough<CategoricalWindow>("AnalyseCategorical");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->TakeChoices(chosen), QStringList());
    second->UpdateWindow();
    CategoricalWindow::Access s{*second};
    EXPECT_EQ(s.ShowMenu()->currentText(), success);
    EXPECT_EQ(s.ShowMenu()->currentIndex(), 0);
    EXPECT_EQ(s.StatsBox()->CellText(3, 0), typedFor);
    EXPECT_EQ(s.StatsBox()->CellText(3, Categorical::ProbabilityColumn), QStringLiteral("0.2500"));
    EXPECT_EQ(second->Choices(), chosen) << Json(second->Choices()) << Json(chosen);
}

} // namespace AnalysisChoicesTesting
