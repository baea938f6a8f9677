// Tables given as counts: 1,000 rows of two variables of 10 levels each whose counts add up
// to 1,000,000,000, the counts named with Edit > Counts. The two-way tables window's
// chi-square page and the categorical window's frequency table, as every activation
// recomputes them, and the two computations alone. The counts are weights, never rows: the
// process's memory (VmHWM, VmRSS) stays that of 1,000 rows, which the counters show.
#include "analyses/CategoricalWindow.h"
#include "analyses/ChiSquareWindow.h"
#include "analyses/GoodnessOfFit.h"
#include "analyses/TwoWayChiSquare.h"
#include "data/DataWindow.h"
#include "model/GroupCounts.h"
#include "SharedWindows.h"
#include "WindowMeasures.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int Rows = 1000;
constexpr long long Counted = 1000000000;

// R and G of 10 levels each, every pair ten times; each row counted about a million times, a
// row in fifty counted 0, the last row taking what makes the sum a thousand million.
QString DataText()
{
    QString text = QStringLiteral("R\tG\tFreq\n");
    long long sum = 0;
    for (int i = 0; i < Rows; ++i) {
        long long count = i % 50 == 7 ? 0 : 1000000 + (i % 13) * 7919 - 40000;
        if (i == Rows - 1) count = Counted - sum;
        sum += count;
        text += QStringLiteral("r%1\tg%2\t%3\n").arg(i % 10).arg((i / 10) % 10).arg(count);
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(DataText());
        before = Bench::StatusMegabytes("VmRSS");
        data->ChooseCounts(3);
        twoWay = std::make_unique<ChiSquareWindow>(*data);
        twoWay->Open();
        categorical = std::make_unique<CategoricalWindow>(*data);
        categorical->Open();
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<ChiSquareWindow> twoWay;
    std::unique_ptr<CategoricalWindow> categorical;
    double before = 0; // VmRSS, MB, before the counts were named
};

void Measured(benchmark::State& state, const Fixture& f)
{
    state.counters["counted"] = f.data->Doc().CountedTotal();
    state.counters["rssBeforeCountsMB"] = f.before;
    state.counters["rssMB"] = Bench::StatusMegabytes("VmRSS");
    state.counters["peakMB"] = Bench::StatusMegabytes("VmHWM");
}

void BM_CountedTwoWayWindow(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) f.twoWay->UpdateWindow();
    Measured(state, f);
}
BENCHMARK(BM_CountedTwoWayWindow)->Unit(benchmark::kMillisecond);

void BM_CountedChiSquareTable(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) benchmark::DoNotOptimize(TwoWay::ChiSquareTable(f.data->Model(), 1, 2));
    Measured(state, f);
}
BENCHMARK(BM_CountedChiSquareTable)->Unit(benchmark::kMicrosecond);

void BM_CountedFrequencyWindow(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) f.categorical->UpdateWindow();
    Measured(state, f);
}
BENCHMARK(BM_CountedFrequencyWindow)->Unit(benchmark::kMillisecond);

void BM_CountedFrequencyTable(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) {
        std::vector<double> counts;
        Numerics::GroupCounts(f.data->Model(), 1, 0, counts, RowWeight::Counted);
        std::vector<QString> labels;
        f.data->Model().Names(1, labels);
        std::vector<double> probabilities;
        benchmark::DoNotOptimize(Categorical::GoodnessOfFitTable(labels, counts, probabilities));
    }
    Measured(state, f);
}
BENCHMARK(BM_CountedFrequencyTable)->Unit(benchmark::kMicrosecond);

} // namespace

#include "QtBenchMain.h"
