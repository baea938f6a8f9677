// The probability demonstrations at their heaviest: the rank-sum chart at nA = nB = 15
// (226 bars, redrawn and rendered at every step of a live resize), a t quantile far in the
// tail with one degree of freedom (every keystroke of the calculator), and one Generate of
// the sampling variability sheet on a 100,000-row source with samples of 100 (1000 samples
// of 100 draws, and the new data window's table classified).
#include "data/DataWindow.h"
#include "../tests/common/DataWindowAccess.h"
#include "model/Extraction.h"
#include "model/SheetModel.h"
#include "../tests/demos/DiscreteProbWindowAccess.h"
#include "demos/ProbabilityConversions.h"
#include "demos/SamplingStatistics.h"

#include <QSlider>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <random>

namespace {

void DrawWilcoxon(benchmark::State& state)
{
    DiscreteProbWindow window;
    DiscreteProbWindow::Access controls{window};
    window.show();
    controls.ProbabilityPanel()->setCurrentIndex(3);
    controls.NaSlider()->setValue(15);
    controls.NbSlider()->setValue(15);
    for (auto _ : state) window.DrawWilcoxon();
    state.counters["barWidth"] = controls.BarWidth(); // 390 / 226 on the designed canvas
}
BENCHMARK(DrawWilcoxon)->Unit(benchmark::kMillisecond);

void TQuantileFarInTheTail(benchmark::State& state)
{
    ProbabilityConversions::Setting setting;
    setting.Page = ProbabilityConversions::Distribution::Students;
    setting.First = 1;
    for (auto _ : state) benchmark::DoNotOptimize(ProbabilityConversions::StatisticText(1e-10, setting));
}
BENCHMARK(TQuantileFarInTheTail)->Unit(benchmark::kMicrosecond);

void GenerateMeans(benchmark::State& state)
{
    std::mt19937 random(20261214);
    std::normal_distribution<double> normal(50, 10);
    QString text = QStringLiteral("X\n");
    for (int i = 0; i < 100000; ++i) text += QString::number(normal(random), 'g', 6) + QLatin1Char('\n');
    DataWindow source;
    source.ImportData(text);
    for (auto _ : state) {
        const std::vector<double> values =
            Extraction::Numerical(source.Model(), source.Model().ContinuousID(QStringLiteral("X")), {}).Values;
        SamplingStatistics::Table table = SamplingStatistics::Means(values, QStringLiteral("X"), 100);
        const int rows = static_cast<int>(table.Columns.front().size());
        DataWindow generated(
            DataDocument::FromCells(std::move(table.Headings), table.Columns, rows, static_cast<int>(table.Columns.size())));
        benchmark::DoNotOptimize(generated.Model().Observations());
    }
}
BENCHMARK(GenerateMeans)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
