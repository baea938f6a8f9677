// Sorting a data window's sheet of n rows by a heading click: the selection-sort order
// found through a tournament tree, the sheet rewritten, the model rebuilt.
#include "data/DataWindow.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

QString Table(int rows)
{
    std::mt19937 random(7);
    QString text = QStringLiteral("X\tG\n");
    for (int r = 0; r < rows; ++r) text += QStringLiteral("%1\tL%2\n").arg(random() % 1000).arg(random() % 30);
    return text;
}

void BM_SortByHeading(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    DataWindow window;
    window.ImportData(Table(rows));
    int column = 0;
    for (auto _ : state) {
        window.DataBox_SortColumn(column);
        column = 1 - column;
    }
    state.SetComplexityN(rows);
}
BENCHMARK(BM_SortByHeading)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

#include "QtBenchMain.h"
