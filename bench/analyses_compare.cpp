// The compare groups window's recomputation over 100,000 rows by 200 levels: the one-way
// analysis of variance, 19,900 pairwise intervals and the Kruskal-Wallis test, with both
// list boxes filled.
#include "analyses/CompareGroupsWindow.h"
#include "data/DataWindow.h"
#include "SharedWindows.h"
#include "windowkit/ReportBox.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int Rows = 100000;
constexpr int Levels = 200;

// Y normal around a level mean, G one of 200 levels.
QString DataText()
{
    std::mt19937_64 rng(5);
    std::normal_distribution<double> noise(0, 10);
    std::uniform_int_distribution<int> level(1, Levels);
    QString text = QStringLiteral("Y\tG\n");
    text.reserve(Rows * 16);
    for (int i = 0; i < Rows; ++i) {
        const int g = level(rng);
        text += QString::number(100 + g * 0.5 + noise(rng), 'f', 3) + u'\t' +
                QStringLiteral("L%1").arg(g, 3, 10, QLatin1Char('0')) + u'\n';
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(DataText());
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
    state.counters["intervals"] = f.window->CIBox->rowCount() - 1;
}
BENCHMARK(BM_CompareGroupsByLevels)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
