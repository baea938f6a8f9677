// The statistics, compare groups, categorical and continuous windows on data large enough to
// be derived beside the window: a cell typed while a derivation is held derives again, the
// result of the data before never shows, and what shows is what a window opened afresh on
// the edited data shows; the residuals of a result not yet shown are never offered; a
// window closed while its derivation is held leaves no work behind.
#include "analyses/CategoricalWindow.h"
#include "analyses/CompareGroupsWindow.h"
#include "analyses/ContinuousWindow.h"
#include "analyses/ProbabilityBox.h"
#include "analyses/StatsWindow.h"
#include "common/BesideWait.h"
#include "common/DataWindowAccess.h"
#include "beside/BesideWork.h"
#include "windowkit/ReportBox.h"
#include "windowkit/SnapshotWork.h"

#include "AnalysisWindowHarness.h"
#include "CategoricalWindowAccess.h"
#include "CompareGroupsWindowAccess.h"
#include "ContinuousWindowAccess.h"
#include "ControlReading.h"
#include "MenuItemsEnabled.h"
#include "StatsWindowAccess.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using AnalysesTest::Grid;
using BesideWait::WorkEnds;

// Named apart from the other tests' helpers, which share a unity build with these.
namespace OneVariableBeside {

constexpr int kRows = 60000;
static_assert(kRows >= SnapshotWork::BesideRows);

// A number Y (from the row number; 0 on the first row) and a group G, a or b by turns (a on
// the first row).
QString NumberAndGroup()
{
    QString text = QStringLiteral("Y\tG\n");
    for (int i = 0; i < kRows; ++i)
        text += QStringLiteral("%1\t%2\n").arg(i % 11 + (i % 3) * 2).arg(QLatin1String(i % 2 ? "b" : "a"));
    return text;
}

std::vector<std::string> Texts(std::initializer_list<const QLabel*> labels)
{
    std::vector<std::string> texts;
    for (const QLabel* label : labels) texts.push_back(label->text().toStdString());
    return texts;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }

// One window as the cases reach it.
struct Case {
    const char* name;
    const char* command;
    int editColumn; // the cell of the first row typed, and what
    const char* editText;
    bool keepsResiduals; // Edit > Residuals hands over the result showing
    std::function<BesideWork*(ChildWindow&)> working;
    std::function<void(ChildWindow&)> derive; // derives again from the data as they stand
    std::function<std::vector<std::string>(ChildWindow&)> shown;
    std::function<ReportBox*(ChildWindow&)> table; // where a table shows, if any
};

template <class Window>
typename Window::Access Reach(ChildWindow& window)
{
    return {static_cast<Window&>(window)};
}

const Case kCases[] = {
    {"Statistics", "SummariseStatistics", 0, "1000", false,
     [](ChildWindow& w) { return Reach<StatsWindow>(w).Working(); }, [](ChildWindow& w) { Reach<StatsWindow>(w).Refresh(); },
     [](ChildWindow& w) { return Grid(*Reach<StatsWindow>(w).StatsBox()); },
     [](ChildWindow& w) -> ReportBox* { return Reach<StatsWindow>(w).StatsBox(); }},
    {"CompareGroups", "AnalyseCompareGroups", 0, "1000", true,
     [](ChildWindow& w) { return Reach<CompareGroupsWindow>(w).Working(); },
     [](ChildWindow& w) { static_cast<CompareGroupsWindow&>(w).CompareGroups(); },
     [](ChildWindow& w) {
         auto a = Reach<CompareGroupsWindow>(w);
         std::vector<std::string> shown = Texts({a.ResultsText(), a.WilcoxonText(), a.RSText(), a.KWText()});
         Append(shown, Grid(*a.ANOVABox()));
         Append(shown, Grid(*a.CIBox()));
         return shown;
     },
     [](ChildWindow& w) -> ReportBox* { return Reach<CompareGroupsWindow>(w).ANOVABox(); }},
    {"Categorical", "AnalyseCategorical", 1, "b", false,
     [](ChildWindow& w) { return Reach<CategoricalWindow>(w).Working(); },
     [](ChildWindow& w) { static_cast<CategoricalWindow&>(w).ShowAnalysis(); },
     [](ChildWindow& w) { return Grid(*Reach<CategoricalWindow>(w).StatsBox()); },
     [](ChildWindow& w) -> ReportBox* { return Reach<CategoricalWindow>(w).StatsBox(); }},
    {"Continuous", "AnalyseContinuous", 0, "1000", true,
     [](ChildWindow& w) { return Reach<ContinuousWindow>(w).Working(); },
     [](ChildWindow& w) { static_cast<ContinuousWindow&>(w).ShowAnalysis(); },
     [](ChildWindow& w) {
         auto a = Reach<ContinuousWindow>(w);
         return Texts({a.ResultsText(), a.SignText(), a.SRText(), a.FisherText()});
     },
     [](ChildWindow&) -> ReportBox* { return nullptr; }},
};

} // namespace OneVariableBeside

namespace {

class OneVariableBesideTest : public AppHarness, public ::testing::WithParamInterface<OneVariableBeside::Case> {
protected:
    void TearDown() override
    {
        BesideWork::HoldSteps(false);
        window.reset();
        data.reset();
    }
    void Open()
    {
        data = ShowData(AnalysesTest::DataFromText(OneVariableBeside::NumberAndGroup()));
        window = OpenThrough<ChildWindow>(GetParam().command);
        ASSERT_NE(window.get(), nullptr);
    }
    bool ResidualsOffered() const
    {
        const std::vector<std::string> items = AnalysesTest::MenuItemsEnabled(*window);
        return std::find(items.begin(), items.end(), "EditResiduals+") != items.end();
    }

    WindowHandle<DataWindow> data;
    WindowHandle<ChildWindow> window;
};

} // namespace

TEST_P(OneVariableBesideTest, ACellTypedWhileTheResultIsDerivedDerivesAgainAndOnlyTheNewResultShows)
{
    const OneVariableBeside::Case& c = GetParam();
    Open();
    BesideWork& work = *c.working(*window);
    ASSERT_TRUE(WorkEnds(work));
    const std::vector<std::string> before = c.shown(*window);
    const bool residualsBefore = ResidualsOffered();
    EXPECT_EQ(residualsBefore, c.keepsResiduals);

    // Every table shown replaces the whole of the one before.
    int tablesShown = 0;
    if (ReportBox* table = c.table(*window))
        QObject::connect(table->model(), &QAbstractItemModel::modelReset, window.get(), [&] { ++tablesShown; });
    BesideWork::HoldSteps(true);
    c.derive(*window); // the same result, derived again: it never arrives
    ASSERT_TRUE(work.Running()) << OneVariableBeside::kRows << " rows are derived beside the window";
    ASSERT_TRUE(DataWindow::Access{*data}.Edit(0, c.editColumn, QString::fromLatin1(c.editText)));
    ASSERT_TRUE(work.Running());
    EXPECT_FALSE(ResidualsOffered()) << "the residuals of a result not shown yet";
    EXPECT_EQ(c.shown(*window), before) << "the window shows its last result meanwhile";
    BesideWork::HoldSteps(false);
    ASSERT_TRUE(WorkEnds(work));
    const std::vector<std::string> after = c.shown(*window);
    EXPECT_NE(after, before);
    EXPECT_EQ(ResidualsOffered(), c.keepsResiduals);
    if (c.table(*window)) {
        EXPECT_EQ(tablesShown, 1) << "the result of the data before the edit showed first";
    }

    WindowHandle<ChildWindow> fresh;
    fresh = OpenThrough<ChildWindow>(c.command);
    ASSERT_NE(fresh.get(), nullptr);
    ASSERT_TRUE(WorkEnds(*c.working(*fresh)));
    EXPECT_EQ(c.shown(*fresh), after);
    fresh.reset();
}

TEST_P(OneVariableBesideTest, AWindowClosedWhileItDerivesLeavesNoWorkBehind)
{
    Open();
    BesideWork::HoldSteps(true);
    GetParam().derive(*window);
    ASSERT_TRUE(GetParam().working(*window)->Running());
    window.reset();
    EXPECT_EQ(BesideWork::Pending(), 0);
    BesideWork::HoldSteps(false);
    QElapsedTimer timer;
    timer.start();
    while (BesideWork::StepsRunning() > 0 && timer.elapsed() < 60000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(BesideWork::StepsRunning(), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, OneVariableBesideTest, ::testing::ValuesIn(OneVariableBeside::kCases),
                         [](const ::testing::TestParamInfo<OneVariableBeside::Case>& info) { return std::string(info.param.name); });
