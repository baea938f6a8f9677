// Opening a tab-separated table of n rows (8 numeric columns, 2 categorical columns of 20
// levels and an identifier column of distinct texts) into a classified data window, from
// text in memory and from a file as a user opens one.
// Peak memory (maximum resident set) is reported as a counter; run one size at a time
// (--benchmark_filter=/100000) to read it for that size.
#include "data/DataWindow.h"
#include "model/BuiltTable.h"
#include "model/ByteFinder.h"
#include "model/FileTable.h"
#include "model/ScanWidth.h"
#include "model/TextImport.h"
#include "model/TextSurvey.h"

#include "ForR.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>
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

QString FilePath(int rows) { return QDir::temp().filePath(QStringLiteral("tavrin-open-%1.txt").arg(rows)); }

// The file of the given rows, written unless it is already there.
QString WriteFile(int rows)
{
    const QString path = FilePath(rows);
    if (QFileInfo::exists(path)) return path;
    QFile file(path + QStringLiteral(".part"));
    if (!file.open(QIODevice::WriteOnly)) return QString();
    std::mt19937 random(19);
    std::normal_distribution<double> normal(50.0, 15.0);
    std::uniform_int_distribution<int> level(1, 20);
    file.write("Id\tGroup\tSite\tA\tB\tC\tD\tE\tF\tG\tH\n");
    QByteArray line;
    for (int r = 1; r <= rows; ++r) {
        line = "case" + QByteArray::number(r) + "\tgroup" + QByteArray::number(level(random)) + "\tsite" +
               QByteArray::number(level(random));
        for (int c = 0; c < 8; ++c) {
            // R's write.table: 15 significant digits, shortest form, exponents when shorter.
            const double x = c < 4 ? std::round(normal(random) * 100.0) / 100.0 : normal(random) * std::pow(10.0, -c);
            line += '\t';
            line += QByteArray::number(x, 'g', 15);
        }
        line += '\n';
        file.write(line);
    }
    file.close();
    QFile::rename(path + QStringLiteral(".part"), path);
    return path;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The page faults this process has taken so far (minor ones: pages of new memory mapped).
long PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void BM_ImportTable(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const QString text = Table(rows);
    for (auto _ : state) {
        DataWindow window;
        window.ImportData(text);
        benchmark::DoNotOptimize(window.Model().Observations());
    }
    state.counters["peak_MB"] = PeakMegabytes();
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ImportTable)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(3)->Complexity();

// A wide table, the widest a sheet takes: 16,000 columns of three rows, every column's
// width measured when the window is made.
void BM_ImportWide(benchmark::State& state)
{
    const int columns = static_cast<int>(state.range(0));
    QString text;
    for (int row = 0; row <= 3; ++row) {
        for (int c = 1; c <= columns; ++c) {
            if (c > 1) text += u'\t';
            text += row == 0 ? QStringLiteral("V%1").arg(c) : QString::number(row * 1000.5 + c, 'f', 1);
        }
        text += u'\n';
    }
    for (auto _ : state) {
        DataWindow window;
        window.ImportData(text);
        benchmark::DoNotOptimize(window.Model().Observations());
    }
}
BENCHMARK(BM_ImportWide)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(3);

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

// The reading of the same table's UTF-8 bytes with its lines ended by LF (0), CR-LF (1) or
// CR (2), as files from different systems end them.
void BM_ReadLineEnds(benchmark::State& state)
{
    QByteArray bytes = Table(static_cast<int>(state.range(0))).toUtf8();
    if (state.range(1) == 1) bytes.replace("\n", "\r\n");
    if (state.range(1) == 2) bytes.replace('\n', '\r');
    for (auto _ : state) {
        TextImport::Table table = TextImport::ReadBytes(bytes);
        benchmark::DoNotOptimize(table.Rows);
    }
    state.counters["text_MB"] = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReadLineEnds)->ArgsProduct({{1000000}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->Iterations(5);

// The two scans of every byte of a file alone, on the piece of it the reader takes at a time
// (256 KB, in the processor's cache): its survey, and the search for its fields' ends. Each 16
// bytes at a time (0) and, where the processor has AVX2, 32 (1).
template <class Scan>
void ScanPiece(benchmark::State& state, Scan scan)
{
    std::optional<ScanWidth::Narrow> narrow;
    if (state.range(0) == 0) narrow.emplace();
    else if (!ScanWidth::Wide()) {
        state.SkipWithError("this processor has no AVX2");
        return;
    }
    const QByteArray bytes = Table(10000).toUtf8().left(1 << 18);
    const std::string_view piece(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (auto _ : state) benchmark::DoNotOptimize(scan(piece));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
}
void BM_SurveyPiece(benchmark::State& state)
{
    ScanPiece(state, [](std::string_view piece) { return TextSurvey::Of(piece).breaks; });
}
BENCHMARK(BM_SurveyPiece)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
void BM_FindFieldEnds(benchmark::State& state)
{
    ScanPiece(state, [](std::string_view piece) {
        ByteFinder finder(piece, '\t', '\r', '\n');
        std::size_t fields = 0;
        for (std::size_t from = 0; from <= piece.size(); from = finder.Next(from) + 1) ++fields;
        return fields;
    });
}
BENCHMARK(BM_FindFieldEnds)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One column of distinct texts (an identifier), appended as the reader appends a file's
// cells: the column that bounds how fast a file with one can be read.
void BM_IdentifierColumn(benchmark::State& state)
{
    const auto rows = static_cast<std::size_t>(state.range(0));
    std::vector<std::string> texts;
    for (std::size_t r = 1; r <= rows; ++r) texts.push_back("case" + std::to_string(r));
    const std::vector<std::string_view> cells(texts.begin(), texts.end());
    for (auto _ : state) {
        CellColumn column;
        column.Reserve(rows);
        column.AppendUtf8Cells(cells.data(), cells.size(), 1);
        column.FinishAppending();
        benchmark::DoNotOptimize(column.Texts());
    }
}
BENCHMARK(BM_IdentifierColumn)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The file opened as a user opens it: read as a table (FileTable::Read), made into a sheet
// and its classified model, taken by a new data window; null when it cannot be read.
std::unique_ptr<DataWindow> Open(const QString& path)
{
    FileTable::Reading reading = FileTable::Read(QFile::encodeName(path));
    if (!reading.Failure.isEmpty() || reading.Stopped) return nullptr;
    BuiltTable built = BuiltTable::Build(std::move(reading.Table)).value();
    const QString widths = built.Widths;
    return std::make_unique<DataWindow>(DataDocument::FromTable(std::move(built)), widths);
}

// Opens the file once per iteration and checks the window holds the given rows.
void OpenTimed(benchmark::State& state, const QString& path, qint64 rows)
{
    long faults = 0;
    for (auto _ : state) {
        const long before = PageFaults();
        auto window = Open(path);
        if (!window) {
            state.SkipWithError("cannot read the file");
            return;
        }
        benchmark::DoNotOptimize(window->Model().Observations());
        // Closing the window is not part of opening the file.
        state.PauseTiming();
        faults += PageFaults() - before;
        const bool whole = window->Model().Observations() == rows;
        window.reset();
        state.ResumeTiming();
        if (!whole) {
            state.SkipWithError("wrong row count");
            return;
        }
    }
    // Per opening, as R's fread is counted (/proc/self/stat's minflt around the call).
    state.counters["page_faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}

// The file opened: 11 columns (3 text columns, an
// identifier of distinct texts and two of 20 levels; 8 numeric columns written as R writes
// them). The file is written once into the temporary folder, row by row, so that writing
// it adds nothing to the peak memory measured.
void BM_OpenFile(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const QString path = WriteFile(rows);
    Bench::LinkForR("open" + std::to_string(rows), QFileInfo(path).absoluteFilePath().toStdString());
    OpenTimed(state, path, rows);
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = PeakMegabytes();
}
// The processor time of the whole process, every thread's (the reader parses on several).
BENCHMARK(BM_OpenFile)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

// The file's reading as a table alone (FileTable::Read), without the sheet, its classified
// model and the window: the stage of BM_OpenFile whose lines are read on every core.
void BM_ReadFile(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const QString path = WriteFile(rows);
    for (auto _ : state) {
        FileTable::Reading reading = FileTable::Read(QFile::encodeName(path));
        if (reading.Table.Rows != rows) {
            state.SkipWithError("wrong row count");
            return;
        }
        benchmark::DoNotOptimize(reading.Table.Columns.data());
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ReadFile)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

// The same opening after the file was opened and closed once in this process, untimed: a
// second opening finds the memory the first freed, as a call of R's repeated after its first
// does. Against R's repeated call this times like with like; BM_OpenFile, the first opening
// in a fresh process, times like R's first call.
void BM_OpenFileAgain(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const QString path = WriteFile(rows);
    Bench::LinkForR("open" + std::to_string(rows), QFileInfo(path).absoluteFilePath().toStdString());
    Open(path).reset();
    OpenTimed(state, path, rows);
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_OpenFileAgain)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();

// One line of TAB-separated "1" cells, 50 million of them (100 MB): a single variable of
// one observation per cell, the file shape that once took 35 times its size. The file is
// written once, piece by piece; the program's own memory before the opening is reported
// beside the peak, which should stay within four times the file's size above it.
void BM_OpenOneLineFile(benchmark::State& state)
{
    const auto cells = static_cast<qint64>(state.range(0));
    const QString path = QDir::temp().filePath(QStringLiteral("tavrin-one-line-%1.txt").arg(cells));
    if (!QFileInfo::exists(path)) {
        QFile file(path + QStringLiteral(".part"));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the file");
            return;
        }
        const QByteArray piece = QByteArray("\t1").repeated(1 << 16);
        file.write("1");
        qint64 left = cells - 1;
        for (; left >= (1 << 16); left -= (1 << 16)) file.write(piece);
        // No line break at the end: with one, the line would be all heading.
        file.write(piece.left(2 * left));
        file.close();
        QFile::rename(path + QStringLiteral(".part"), path);
    }
    const double own = PeakMegabytes();
    OpenTimed(state, path, cells);
    const double file = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["file_MB"] = file;
    state.counters["own_MB"] = own;
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["peak_over_own_per_file"] = (PeakMegabytes() - own) / file;
}
BENCHMARK(BM_OpenOneLineFile)->Arg(50'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

#include "QtBenchMain.h"
