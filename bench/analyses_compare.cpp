// The compare groups window's recomputation over 100,000 rows by 200 levels: the one-way
// analysis of variance, 19,900 pairwise intervals and the Kruskal-Wallis test, with both
// list boxes filled.
#include "../tests/analyses/CompareGroupsWindowAccess.h"
#include "analyses/CompareGroupsWindow.h"
#include "data/DataWindow.h"
#include "LevelledData.h"
#include "SharedWindows.h"
#include "windowkit/ReportBox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Rows = 100000;
constexpr int Levels = 200;

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(Bench::LevelledData(Rows, Levels, 5));
        window = std::make_unique<CompareGroupsWindow>(*data);
        window->Open();
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<CompareGroupsWindow> window;
};

void BM_CompareGroupsByLevels(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) f.window->UpdateWindow();
    state.counters["intervals"] = CompareGroupsWindow::Access{*f.window}.CIBox()->rowCount() - 1;
}
BENCHMARK(BM_CompareGroupsByLevels)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
