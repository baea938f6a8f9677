// Sorting a data window's sheet of n rows by a heading click: the selection-sort order
// found through a tournament tree, the sheet rewritten, the model rebuilt. And the sort
// undone: the history keeps the permutation and the level orders, not the table; Undo puts
// the rows back and rebuilds the model. Its counters: the history's bytes after the sort,
// and the peak of the process's resident memory during a sort and its Undo above what it
// held with the table alone (Linux: the peak is reset through /proc/self/clear_refs and
// read as VmHWM).
#include "data/DataWindow.h"

#include <benchmark/benchmark.h>

#include <QFile>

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

// A figure of /proc/self/status in bytes ("VmRSS", "VmHWM"); -1 where there is none.
double Status(const QByteArray& key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed().split(' ').first().toDouble() * 1024;
    return -1;
}

void ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

void BM_SortUndone(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    DataWindow window;
    window.ImportData(Table(rows));
    ResetPeak();
    const double held = Status("VmRSS");
    window.DataBox_SortColumn(0);
    const double history = static_cast<double>(window.Doc().HistoryKept());
    window.Undo();
    const double peak = Status("VmHWM");
    for (auto _ : state) {
        state.PauseTiming();
        window.DataBox_SortColumn(0);
        state.ResumeTiming();
        window.Undo();
    }
    state.counters["history_MB"] = history / (1 << 20);
    state.counters["peak_beyond_table_MB"] = held < 0 || peak < 0 ? -1 : (peak - held) / (1 << 20);
}
BENCHMARK(BM_SortUndone)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);


} // namespace

#include "QtBenchMain.h"
