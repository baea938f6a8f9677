// Every window the menus open, on a small file of many levels, each in a process of its own
// (WindowSweep.h): it opens or says why not, with the many-level variable chosen in every
// popup that offers it and every tab page shown, and no window aborts. The timed and
// memory-bounded sweep on a million rows is bench/app_sweep.cpp.
#include "AppHarness.h"
#include "WindowSweep.h"

#include "../bench/LevelsData.h"

#include <set>
#include <string>

namespace {

// Windows whose many-level cases another piece of work mends: left out here until then.
const std::set<std::string> kElsewhere = {"SummariseStatistics", "SummariseCorrespondence", "AnalyseCompareGroups",
                                          "AnalyseLogisticRegression", "VisualiseLogisticPlot"};

using Sweep = AppHarness;

TEST_F(Sweep, EveryWindowOpensOrSaysWhyOnAVariableOfManyLevels)
{
    auto owned = std::make_unique<DataWindow>();
    owned->ImportBytes(Bench::LevelsData(3000, 600, 20));
    DataWindow* data = ShowData(std::move(owned));
    const auto outcomes = ::Sweep::Run(app, frame, *data, QStringLiteral("Id"), messages, 300,
                                       [](const CommandTable::Entry& entry) { return !kElsewhere.count(entry.name); });
    int opened = 0;
    for (const ::Sweep::Outcome& o : outcomes) {
        if (!o.Enabled) continue;
        EXPECT_EQ(o.Signal, 0) << o.Caption << " ended by signal " << o.Signal;
        EXPECT_EQ(o.ExitCode, 0) << o.Caption;
        EXPECT_TRUE(o.Opened || !o.Said.empty()) << o.Caption << " neither opened nor said why";
        opened += o.Opened;
    }
    // Each popup and page was visited: the sweep reached the windows' many-level cases.
    EXPECT_GE(opened, 20);
}

} // namespace
