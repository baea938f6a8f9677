// The law of large numbers as it animates: one step (the whole plot redrawn with the curve
// through 150 points) and one fresh sample of 150 draws, over 100,000 rows of a continuous
// and of a categorical variable.
#include "../tests/demos/teaching/LargeWindowAccess.h"
#include "data/DataWindow.h"

#include <QComboBox>

#include <benchmark/benchmark.h>

#include <random>

#include "SharedWindows.h"

namespace {

struct Fixture {
    Fixture()
    {
        std::mt19937_64 rng(3);
        std::normal_distribution<double> normal(50, 10);
        QString text = QStringLiteral("X\tG\n");
        for (int i = 0; i < 100000; ++i)
            text += QString::number(normal(rng), 'f', 3) + QStringLiteral("\tg%1\n").arg(i % 20);
        data.ImportData(text);
        window = new LargeWindow(data);
        window->Open();
    }
    ~Fixture() { delete window; }
    DataWindow data;
    LargeWindow* window = nullptr;
};

void BM_LargeNumbersStep(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) f.window->DrawPlot(LargeWindow::Draws);
}
BENCHMARK(BM_LargeNumbersStep)->Unit(benchmark::kMillisecond);

void BM_LargeNumbersSample(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    LargeWindow::Access{*f.window}.VariableMenu()->setCurrentIndex(static_cast<int>(state.range(0)));
    for (auto _ : state) f.window->ResetPlot();
}
BENCHMARK(BM_LargeNumbersSample)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
