// The statistics window's refresh of one variable by a By variable of 200 levels over
// 100,000 rows: the seventeen summaries of every level, their column order and the list box
// filled with 18 x 201 cells. Also the table computation alone, without the list box.
#include "../tests/analyses/StatsWindowAccess.h"
#include "windowkit/ReportBox.h"
#include "analyses/StatsTables.h"
#include "analyses/StatsWindow.h"
#include "data/DataWindow.h"
#include "LevelledData.h"
#include "SharedWindows.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Rows = 100000;
constexpr int Levels = 200;

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(Bench::LevelledData(Rows, Levels, 7, 100));
        stats = std::make_unique<StatsWindow>(*data);
        stats->Open();
        StatsWindow::Access{*stats}.GroupMenu()->setCurrentIndex(StatsWindow::Access{*stats}.GroupMenu()->findText(QStringLiteral("G")));
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<StatsWindow> stats;
};

void BM_RefreshByLevels(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) f.stats->UpdateWindow();
    state.counters["columns"] = StatsWindow::Access{*f.stats}.StatsBox()->columnCount();
}
BENCHMARK(BM_RefreshByLevels)->Unit(benchmark::kMillisecond);

void BM_TableByLevels(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    const Stats::Choice choice = f.stats->CurrentChoice();
    for (auto _ : state) benchmark::DoNotOptimize(Stats::StatisticsTable(f.data->Model(), choice));
}
BENCHMARK(BM_TableByLevels)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
