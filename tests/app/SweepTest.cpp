// Every window the menus open, on a small file of many levels, one after another
// (WindowSweep.h): it opens or says why not, with the many-level variable chosen in every
// popup that offers it, every tab page shown and its choices tried (as many steps as the
// cap here lets), and no window aborts the run. The timed and
// memory-bounded sweep on a million rows, each window in a process of its own, is
// bench/app_sweep.cpp. (Here the windows share the test's process: the toolkit's painting
// threads, started by earlier tests, would be missing from a forked child.)
#include "AppHarness.h"
#include "WindowSweep.h"

#include "../bench/LevelsData.h"

#include <QThread>
#include <QWidget>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

namespace {

using Sweep = AppHarness;

// The steps and processor seconds of each window here, to keep the run short under the
// sanitizers (uncapped, the sweep of every window takes ten times as long).
constexpr int kSteps = 6;
constexpr double kSeconds = 2;

TEST_F(Sweep, EveryWindowOpensOrSaysWhyOnAVariableOfManyLevels)
{
    auto owned = std::make_unique<DataWindow>();
    owned->ImportBytes(::Sweep::WithNumbers(Bench::LevelsData(3000, 600, 20)));
    DataWindow* data = ShowData(std::move(owned));
    const auto outcomes = ::Sweep::Run(app, frame, *data, {QStringLiteral("Id")}, messages, {.Steps = kSteps, .Seconds = kSeconds},
                                       [](const CommandTable::Entry& entry) { return !::Sweep::kMendedElsewhere.count(entry.name); },
                                       ::Sweep::Isolation::InProcess);
    int opened = 0;
    int capped = 0;
    for (const ::Sweep::Outcome& o : outcomes) {
        if (!o.Enabled) continue;
        EXPECT_TRUE(o.Opened || !o.Said.empty()) << o.Caption << " neither opened nor said why";
        opened += o.Opened;
        // A window the cap stopped says where; no other stops short.
        EXPECT_LE(o.Steps, kSteps) << o.Caption;
        if (o.CappedAfter >= 0) {
            EXPECT_EQ(o.CappedAfter, o.Steps) << o.Caption;
            EXPECT_TRUE(o.Steps == kSteps || o.StepsProcessor >= kSeconds) << o.Caption;
        }
        capped += o.CappedAfter >= 0;
    }
    // Each popup and page was visited: the sweep reached the windows' many-level cases.
    EXPECT_GE(opened, 20);
    EXPECT_GT(capped, 0);
}

// A step lasts until the result of the work it started beside the window shows, and its
// longest busy stretch is the window thread's alone: here 50 ms in the step, then 2 s on the
// pool while the thread waits in its loop, then 80 ms showing the result. The pool's stretch
// is long beside the thread's, so that a loaded machine's slower steps still tell them apart.
TEST_F(Sweep, AStepLastsUntilItsResultShowsAndCountsOnlyTheWindowThreadsStretches)
{
    QWidget window;
    BesideWork work(&window);
    bool shown = false;
    ::Sweep::Outcome outcome;
    outcome.Name = "probe";
    ::Sweep::TimedStep(outcome, window, [&] {
        QThread::msleep(50);
        work.Start<int>(QStringLiteral("Sleeping"), [](BesideWork::Run&) { QThread::msleep(2000); return 1; },
                        [&](int&) { QThread::msleep(80); shown = true; });
    });
    ASSERT_EQ(outcome.Taken.size(), 1u);
    const ::Sweep::StepRecord& step = outcome.Taken.front();
    EXPECT_TRUE(shown);
    EXPECT_GE(step.Wall, 2.13);
    EXPECT_GE(step.Longest, 0.08);
    EXPECT_LT(step.Longest, 1.0) << "the pool's work was counted as the window thread's";
    EXPECT_EQ(outcome.Longest, step.Longest);
}

// The walk of a window's pages tries each item of each fixed popup on each page and goes
// back, ticks each check box and back, and reaches the drawing choices that draw every row
// again (Join Points, Andrews), leaves popups of levels alone; a cap stops the window where
// it is hit and says so.
TEST_F(Sweep, TheWalkTriesEveryChoiceOnEveryPageAndSaysWhereItsCapStoppedIt)
{
    auto owned = std::make_unique<DataWindow>();
    owned->ImportBytes(::Sweep::WithNumbers(Bench::LevelsData(200, 20, 4)));
    DataWindow* data = ShowData(std::move(owned));
    const QStringList windows = {QStringLiteral("AnalyseRegression"), QStringLiteral("VisualiseScatterplot"),
                                 QStringLiteral("VisualiseStarPlot")};
    auto chosen = [&](const CommandTable::Entry& entry) { return windows.contains(QString::fromLatin1(entry.name)); };
    const auto outcomes = ::Sweep::Run(app, frame, *data, {QStringLiteral("Id")}, messages, {}, chosen, ::Sweep::Isolation::InProcess);
    ASSERT_EQ(outcomes.size(), 3u);
    std::map<std::string, std::set<std::string>> labels;
    for (const ::Sweep::Outcome& o : outcomes) {
        EXPECT_TRUE(o.Opened) << o.Caption;
        EXPECT_EQ(o.CappedAfter, -1) << o.Caption;
        for (const ::Sweep::StepRecord& r : o.Taken) labels[o.Name].insert(r.Label);
    }
    // Regression's Fit popup sits beside its pages: every item is tried on every page, and back.
    int pages = 0;
    for (const std::string& label : labels["AnalyseRegression"]) {
        if (label.rfind("page ", 0) != 0) continue;
        const std::string page = "[" + label.substr(5) + "] ";
        ++pages;
        for (const char* item : {"= Quadratic", "= Cubic", "= Quartic", "= Linear (0,0)", "= Linear (back)"})
            EXPECT_TRUE(labels["AnalyseRegression"].count(page + item)) << page << item;
    }
    EXPECT_GE(pages, 2);
    auto any = [&](const char* name, const std::string& part) {
        for (const std::string& label : labels[name])
            if (label.find(part) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(any("VisualiseScatterplot", "= Join Points"));
    EXPECT_TRUE(any("VisualiseStarPlot", "= Andrews"));
    EXPECT_TRUE(any("VisualiseStarPlot", "tick ") && any("VisualiseStarPlot", "(back)"));

    // A popup of a variable's levels is no choice of the computation: the two-sample
    // window's two level popups are left as they are, on every page.
    const auto levels = ::Sweep::Run(app, frame, *data, {QStringLiteral("G")}, messages, {},
                                     [](const CommandTable::Entry& entry) { return std::string_view(entry.name) == "VisualiseQuantilePlot"; },
                                     ::Sweep::Isolation::InProcess);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_TRUE(levels[0].Opened);
    const std::regex level("= G[0-9]");
    for (const ::Sweep::StepRecord& r : levels[0].Taken) EXPECT_FALSE(std::regex_search(r.Label, level)) << r.Label;

    const auto capped = ::Sweep::Run(app, frame, *data, {QStringLiteral("Id")}, messages, {.Steps = 4},
                                     [](const CommandTable::Entry& entry) { return std::string_view(entry.name) == "AnalyseRegression"; },
                                     ::Sweep::Isolation::InProcess);
    ASSERT_EQ(capped.size(), 1u);
    EXPECT_EQ(capped[0].Steps, 4);
    EXPECT_EQ(capped[0].CappedAfter, 4);
}

} // namespace
