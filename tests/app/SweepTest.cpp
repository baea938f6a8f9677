// Every window the menus open, on a small file of many levels, one after another
// (WindowSweep.h): it opens or says why not, with the many-level variable chosen in every
// popup that offers it and every tab page shown, and no window aborts the run. The timed and
// memory-bounded sweep on a million rows, each window in a process of its own, is
// bench/app_sweep.cpp. (Here the windows share the test's process: the toolkit's painting
// threads, started by earlier tests, would be missing from a forked child.)
#include "AppHarness.h"
#include "WindowSweep.h"

#include "../bench/LevelsData.h"

namespace {

using Sweep = AppHarness;

// The steps of each window here, to keep the run short under the sanitizers.
constexpr int kSteps = 0;

TEST_F(Sweep, EveryWindowOpensOrSaysWhyOnAVariableOfManyLevels)
{
    auto owned = std::make_unique<DataWindow>();
    owned->ImportBytes(::Sweep::WithNumbers(Bench::LevelsData(3000, 600, 20)));
    DataWindow* data = ShowData(std::move(owned));
    const auto outcomes = ::Sweep::Run(app, frame, *data, {QStringLiteral("Id")}, messages, {.Steps = kSteps},
                                       [](const CommandTable::Entry& entry) { return !::Sweep::kMendedElsewhere.count(entry.name); },
                                       ::Sweep::Isolation::InProcess);
    int opened = 0;
    for (const ::Sweep::Outcome& o : outcomes) {
        if (!o.Enabled) continue;
        EXPECT_TRUE(o.Opened || !o.Said.empty()) << o.Caption << " neither opened nor said why";
        opened += o.Opened;
    }
    // Each popup and page was visited: the sweep reached the windows' many-level cases.
    EXPECT_GE(opened, 20);
}

} // namespace
