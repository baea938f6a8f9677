// The two-sample plots window's slowest tabs, one redraw each: the Rank tab at the 0.05
// level with 1,000 values in each sample (the exact Smirnov critical distance computed
// anew), and the Glimmet tab's whole multiplier search over 500 observations.
#include "../tests/plots/qq/QQWindowAccess.h"
#include "BesideEnded.h"
#include "data/DataWindow.h"
#include "plot/PlotClass.h"
#include "plots/qq/QQWindow.h"

#include <QComboBox>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "SharedWindows.h"

namespace {

// Y of two levels, `perLevel` values each, the second shifted a little.
QString TwoLevels(int perLevel, unsigned seed)
{
    std::mt19937_64 rng(seed);
    std::normal_distribution<double> noise(50, 10);
    QString text = QStringLiteral("Y\tG\n");
    for (int i = 0; i < 2 * perLevel; ++i) {
        const bool second = i % 2 == 1;
        text += QString::number(noise(rng) + (second ? 2 : 0), 'f', 4) +
                (second ? QStringLiteral("\tb\n") : QStringLiteral("\ta\n"));
    }
    return text;
}

template <int PerLevel>
struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(TwoLevels(PerLevel, 17));
        window = std::make_unique<QQWindow>(*data);
        window->Open();
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<QQWindow> window;
};

void BM_TwoSampleRank(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture<1000>>();
    QQWindow::Access{*f.window}.SmirnovMenu()->setCurrentIndex(QQWindow::Access{*f.window}.SmirnovMenu()->findText(QStringLiteral("0.05")));
    QQWindow::Access{*f.window}.PlotPanel()->setCurrentIndex(3);
    for (auto _ : state) {
        f.window->DrawPlot();
        Bench::UntilBesideEnded();
    }
    state.counters["shapes"] = f.window->CurrentPlot()->Vectors.Count();
}
BENCHMARK(BM_TwoSampleRank)->Unit(benchmark::kMillisecond);

void BM_TwoSampleGlimmet(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture<250>>();
    QQWindow::Access{*f.window}.PlotPanel()->setCurrentIndex(4);
    for (auto _ : state) {
        f.window->DrawPlot();
        Bench::UntilBesideEnded();
    }
    state.counters["symbols"] = static_cast<double>(f.window->CurrentPlot()->SObs.size() - 1);
}
BENCHMARK(BM_TwoSampleGlimmet)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
