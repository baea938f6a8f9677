// Opening a tab-separated table of n rows (8 numeric columns, 2 categorical columns of 20
// levels and an identifier column of distinct texts) into a classified data window.
// Peak memory (maximum resident set) is reported as a counter; run one size at a time
// (--benchmark_filter=/100000) to read it for that size.
#include "data/DataWindow.h"
#include "data/TextImport.h"

#include <benchmark/benchmark.h>

#include <random>
#include <sys/resource.h>

namespace {

QString Table(int rows)
{
    std::mt19937 random(20261214);
    std::uniform_real_distribution<double> uniform(0.0, 1000.0);
    QString text = QStringLiteral("Id\tA\tB\tC\tD\tE\tF\tG\tH\tGroup\tSite\n");
    text.reserve(rows * 80);
    for (int r = 1; r <= rows; ++r) {
        text += QStringLiteral("ID%1").arg(r, 7, 10, QChar(u'0'));
        for (int c = 0; c < 8; ++c) {
            text += u'\t';
            text += QString::number(uniform(random), 'f', 3);
        }
        text += QStringLiteral("\tLevel%1\tSite%2\n").arg(random() % 20).arg(random() % 20);
    }
    return text;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ImportTable(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const QString text = Table(rows);
    for (auto _ : state) {
        DataWindow window;
        window.ImportData(text);
        benchmark::DoNotOptimize(window.Observations);
    }
    state.counters["peak_MB"] = PeakMegabytes();
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ImportTable)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3)->Complexity();

// The text reading alone, without the window and the classification.
void BM_ReadText(benchmark::State& state)
{
    const QString text = Table(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TextImport::Table table = TextImport::Read(text);
        benchmark::DoNotOptimize(table.Rows);
    }
}
BENCHMARK(BM_ReadText)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

#include "QtBenchMain.h"
