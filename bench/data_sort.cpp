// Sorting a data window's sheet of n rows by a heading click: the selection sort's order,
// found from a radix sort of the rows' keys (a text column's distinct texts sorted once),
// the rows moved (each column's codes and numbers and the
// model's arrays by observation, never a text; nothing classified anew). And the sort
// undone and done again: the history keeps the permutation alone. Its counters: the
// history's bytes after the sort, and the peak of the process's resident memory during a
// sort and its Undo above what it held with the table alone (Linux: the peak is reset
// through /proc/self/clear_refs and read as VmHWM). With an identifier of distinct
// 30-character texts beside the numbers: a sort, its Undo and its Redo timed apart at a
// million rows, the same by the identifiers shuffled, and a typed cell and a hundred sorts at 400,000 rows undone back to the
// table as opened, with the history's bytes a row a sort.
#include "data/DataWindow.h"

#include <benchmark/benchmark.h>

#include "document/DataDocument.h"
#include "model/SheetModel.h"

#include <QAbstractItemView>
#include <QFile>
#include <QUndoStack>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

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


// id: distinct 30-character texts; g: 20 levels; x: numbers.
QString IdentifiedTable(int rows)
{
    std::mt19937 random(11);
    QString text = QStringLiteral("id\tg\tx\n");
    text.reserve(static_cast<qsizetype>(rows) * 48);
    for (int r = 0; r < rows; ++r)
        text += QStringLiteral("observation-%1\tlevel%2\t%3\n").arg(r, 18, 10, QChar(u'0')).arg(random() % 20).arg(random() % 1000000);
    return text;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A sort by x (then by g, in turn, so that every sort moves the rows), its Undo and its
// Redo, each timed alone (seconds, the mean over the iterations).
void BM_SortIdentified(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    DataWindow window;
    window.ImportData(IdentifiedTable(rows));
    double sort = 0.0;
    double undo = 0.0;
    double redo = 0.0;
    int column = 2;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        window.DataBox_SortColumn(column);
        sort += Seconds(start);
        start = std::chrono::steady_clock::now();
        window.Undo();
        undo += Seconds(start);
        start = std::chrono::steady_clock::now();
        window.Redo();
        redo += Seconds(start);
        column = 3 - column;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["sort_s"] = sort / n;
    state.counters["undo_s"] = undo / n;
    state.counters["redo_s"] = redo / n;
    state.counters["history_MB"] = static_cast<double>(window.Doc().HistoryKept()) / (1 << 20);
}
BENCHMARK(BM_SortIdentified)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same table with its identifiers shuffled, so that a sort by them moves every row.
QString ShuffledIdentifiedTable(int rows)
{
    std::mt19937 random(13);
    std::vector<int> ids(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) ids[static_cast<std::size_t>(r)] = r;
    std::shuffle(ids.begin(), ids.end(), random);
    QString text = QStringLiteral("id\tg\tx\n");
    text.reserve(static_cast<qsizetype>(rows) * 48);
    for (int r = 0; r < rows; ++r)
        text += QStringLiteral("observation-%1\tlevel%2\t%3\n")
                    .arg(ids[static_cast<std::size_t>(r)], 18, 10, QChar(u'0'))
                    .arg(random() % 20)
                    .arg(random() % 1000000);
    return text;
}

// A sort by the distinct identifiers, its Undo and its Redo, each timed alone (seconds, the
// mean over the iterations).
void BM_SortDistinctTexts(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    DataWindow window;
    window.ImportData(ShuffledIdentifiedTable(rows));
    double sort = 0.0;
    double undo = 0.0;
    double redo = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        window.DataBox_SortColumn(0);
        sort += Seconds(start);
        start = std::chrono::steady_clock::now();
        window.Undo();
        undo += Seconds(start);
        start = std::chrono::steady_clock::now();
        window.Redo();
        redo += Seconds(start);
        // Back to the shuffled rows for the next sort.
        window.Undo();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["sort_s"] = sort / n;
    state.counters["undo_s"] = undo / n;
    state.counters["redo_s"] = redo / n;
}
BENCHMARK(BM_SortDistinctTexts)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

std::vector<QStringList> Cells(const SheetModel& sheet)
{
    std::vector<QStringList> columns(static_cast<std::size_t>(sheet.ColumnCount()));
    for (int c = 0; c < sheet.ColumnCount(); ++c)
        for (int r = 0; r < sheet.RowCount(); ++r) columns[static_cast<std::size_t>(c)] << sheet.Cell(r, c);
    return columns;
}

// 99 typed into x on row 1, the x heading clicked 100 times (by x, then g, in turn), then
// Undo until there is nothing left to undo. Counters: the steps undone (101 when none was
// let go of), whether the cells are the table's as opened and the document no longer
// unsaved (1), and the history's bytes a row a sort.
void BM_TypedCellAndHundredSorts(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    constexpr int sorts = 100;
    for (auto _ : state) {
        state.PauseTiming();
        DataWindow window;
        window.ImportData(IdentifiedTable(rows));
        const std::vector<QStringList> opened = Cells(window.Doc().Sheet());
        state.ResumeTiming();
        auto* view = window.findChild<QAbstractItemView*>();
        view->model()->setData(view->model()->index(0, 2), QStringLiteral("99"), Qt::EditRole);
        for (int i = 0; i < sorts; ++i) window.DataBox_SortColumn(i % 2 == 0 ? 2 : 1);
        const double kept = static_cast<double>(window.Doc().HistoryKept());
        int undone = 0;
        while (window.UndoStack().canUndo() && undone <= sorts) {
            window.Undo();
            ++undone;
        }
        state.PauseTiming();
        state.counters["undone"] = undone;
        state.counters["as_opened"] = Cells(window.Doc().Sheet()) == opened && !window.Doc().Unsaved() ? 1 : 0;
        state.counters["history_bytes_a_row_a_sort"] = kept / rows / sorts;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TypedCellAndHundredSorts)->Arg(400000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

#include "QtBenchMain.h"
