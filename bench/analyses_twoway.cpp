// The two-way tables window's chi-square page over 1,000,000 rows of two variables of 20
// levels each, as every activation recomputes it: the table filled from the data window,
// both level orders, the expected counts and the test, and the list box filled with 21 x 25
// cells. Also the table computation alone, without the list box.
#include "../tests/analyses/ChiSquareWindowAccess.h"
#include "analyses/ChiSquareWindow.h"
#include "analyses/TwoWayChiSquare.h"
#include "data/DataWindow.h"
#include "windowkit/ReportBox.h"

#include <QCoreApplication>

#include "SharedWindows.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int Rows = 1000000;
constexpr int Levels = 20;

// R and G each one of 20 levels, R leaning on G; one value in a hundred missing.
QString DataText()
{
    std::mt19937_64 rng(11);
    std::uniform_int_distribution<int> level(1, Levels);
    std::bernoulli_distribution follow(0.3);
    QString text = QStringLiteral("R\tG\n");
    text.reserve(Rows * 8);
    for (int i = 0; i < Rows; ++i) {
        const int g = level(rng);
        const int r = follow(rng) ? g : level(rng);
        text += (i % 100 == 0 ? QString() : QStringLiteral("r%1").arg(r)) + u'\t' + QStringLiteral("g%1").arg(g) + u'\n';
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(DataText());
        window = std::make_unique<ChiSquareWindow>(*data);
        window->Open();
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<ChiSquareWindow> window;
};

void BM_ChiSquareRefresh(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) f.window->UpdateWindow();
    state.counters["rows"] = ChiSquareWindow::Access{*f.window}.StatsBox()->rowCount();
    state.counters["columns"] = ChiSquareWindow::Access{*f.window}.StatsBox()->columnCount();
}
BENCHMARK(BM_ChiSquareRefresh)->Unit(benchmark::kMillisecond);

void BM_ChiSquareTable(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) benchmark::DoNotOptimize(TwoWay::ChiSquareTable(f.data->Model(), 1, 2));
}
BENCHMARK(BM_ChiSquareTable)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
