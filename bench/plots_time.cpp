// The time plot window's redraw, extraction included, over a series of 100,000 values: one
// benchmark per tab.
#include "../tests/plots/time/TimeWindowAccess.h"
#include "BesideEnded.h"
#include "plots/time/TimeWindow.h"
#include "data/DataWindow.h"
#include "plots/time/Series.h"
#include "plots/time/SeriesMeasures.h"
#include "ForR.h"
#include "EventStep.h"
#include "SharedWindows.h"

#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

// The fixture generates a series as text, hands that same text to the R export and to the import,
// and opens one window on it. The tab benchmarks run through one function that selects a tab and
// times redraws, each up to the end of its work beside the window. They share the window, so the
// tab must be chosen before each loop. The last benchmark extracts the series once, outside its
// loop, and leaves the tabs alone.
QString Series(int rows)
{
    std::mt19937_64 rng(11);
    std::normal_distribution<double> noise(0, 1);
    QString text = QStringLiteral("Day\tY\n");
    double level = 0;
    for (int i = 1; i <= rows; ++i) {
        // Each value keeps 0.9 of the one before, so the correlation at lag k is about 0.9^k: 0.35
        // at lag 10 and 0.005 at lag 50. The level settles at a standard deviation of 1 / sqrt(1 -
        // 0.81) = 2.3.
        level = 0.9 * level + noise(rng);
        text += QString::number(i) + '\t' + QString::number(100 + level, 'g', 10) + '\n';
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        const QString text = Series(100000);
        Bench::SaveForR("series", [&] { return text.toStdString(); });
        data = std::make_unique<DataWindow>();
        data->ImportData(text);
        window = std::make_unique<TimeWindow>(*data);
        window->resize(window->sizeHint());
        window->Open();
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<TimeWindow> window;
};

void TabRedraw(benchmark::State& state, int tab)
{
    auto& f = Bench::Shared<Fixture>();
    TimeWindow::Access{*f.window}.ShowPanel()->setCurrentIndex(tab);
    for (auto _ : state) {
        Bench::StartAsAnEvent(*f.window);
        f.window->DrawPlot();
        Bench::UntilBesideEnded();
    }
    // Fixed text, so it has to be changed together with the row count the fixture passes to
    // Series.
    state.SetLabel("100000 values");
}

void BM_TimePlotRedraw1e5(benchmark::State& state) { TabRedraw(state, 0); }
BENCHMARK(BM_TimePlotRedraw1e5)->Unit(benchmark::kMillisecond);
void BM_LagRedraw1e5(benchmark::State& state) { TabRedraw(state, 1); }
BENCHMARK(BM_LagRedraw1e5)->Unit(benchmark::kMillisecond);
void BM_CorrelogramRedraw1e5(benchmark::State& state) { TabRedraw(state, 2); }
BENCHMARK(BM_CorrelogramRedraw1e5)->Unit(benchmark::kMillisecond);
void BM_VariancePlotRedraw1e5(benchmark::State& state) { TabRedraw(state, 3); }
BENCHMARK(BM_VariancePlotRedraw1e5)->Unit(benchmark::kMillisecond);
void BM_SpectrumRedraw1e5(benchmark::State& state) { TabRedraw(state, 4); }
BENCHMARK(BM_SpectrumRedraw1e5)->Unit(benchmark::kMillisecond);

// The autocorrelations alone, lags 1 to 50 of the same 100,000 values (R: acf).
void BM_Autocorrelations1e5Lag50(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture>();
    const std::vector<double> y = TimeSeries::Extract(f.data->Model(), 1, 2, "Y", "None").Response;
    for (auto _ : state) {
        Bench::StartAsAnEvent(*f.window);
        // DoNotOptimize keeps the compiler from dropping a result that nothing else reads.
        benchmark::DoNotOptimize(TimeSeries::Autocorrelations(y, 50));
    }
    state.SetLabel(std::to_string(y.size() - 1) + " values, lags 1 to 50");
}
BENCHMARK(BM_Autocorrelations1e5Lag50)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
