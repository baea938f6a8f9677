// A session of one million-row document (11 columns: nine of numbers, one of 30 group
// labels and one of 500,000 distinct 12-character texts) saved and opened again, against
// saving the document's data alone (File > Save's writer) and opening that file (File >
// Open's reader, the sheet and model built). The session writes the same table through the
// same saver into a ZIP archive beside its manifest, and reads it back through the same
// reader; the aim is at most twice the data's own times. Counters: the file's bytes.
#include "session/SessionArchive.h"

#include <benchmark/benchmark.h>

#include "data/DataText.h"
#include "document/DocumentState.h"
#include "model/FileTable.h"
#include "model/SheetModel.h"
#include "platform/qt/FileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <random>

namespace {

constexpr int rows = 1000000;
constexpr int columns = 11;

// The document, built once as an opening builds it.
const BuiltTable& Document()
{
    static const std::unique_ptr<BuiltTable> built = [] {
        std::mt19937 random(11);
        std::uniform_real_distribution<double> uniform(0.0, 1000.0);
        QByteArray text = "id,group";
        for (int c = 1; c <= columns - 2; ++c) text += ",x" + QByteArray::number(c);
        text += '\n';
        for (int r = 0; r < rows; ++r) {
            // 500,000 distinct texts, each twice.
            text += "id" + QByteArray::number(100000000 + r % 500000) + ",g" + QByteArray::number(random() % 30);
            for (int c = 1; c <= columns - 2; ++c) text += ',' + QByteArray::number(uniform(random), 'g', 8);
            text += '\n';
        }
        return std::make_unique<BuiltTable>(BuiltTable::Build(TextImport::ReadUtf8(std::string_view(text.constData(), text.size()))).value());
    }();
    return *built;
}

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

Session::Manifest Manifest()
{
    Session::Manifest manifest;
    Session::Document document;
    document.Table = Session::TableEntry(0);
    document.Title = QStringLiteral("million.csv");
    document.State.Columns.resize(columns);
    document.State.Columns[0].Categorical = document.State.Columns[1].Categorical = true;
    document.Place = QRect(0, 0, 400, 400);
    manifest.Documents.push_back(document);
    return manifest;
}

void BM_SaveData(benchmark::State& state)
{
    const BuiltTable& built = Document();
    const QString path = Folder().filePath(QStringLiteral("million.csv"));
    for (auto _ : state) {
        DataText::SaveLines lines(*built.Sheet);
        const QString reason = Platform::ReplaceFile(path, [&lines](QByteArray& block) { return lines.Next(block); });
        if (!reason.isEmpty()) state.SkipWithError(reason.toStdString().c_str());
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveSession(benchmark::State& state)
{
    const BuiltTable& built = Document();
    const QString path = Folder().filePath(QStringLiteral("million.tavrin"));
    const Session::Manifest manifest = Manifest();
    for (auto _ : state) {
        const QString reason = Session::Write(path, manifest, {built.Sheet.get()});
        if (!reason.isEmpty()) state.SkipWithError(reason.toStdString().c_str());
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_SaveSession)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenData(benchmark::State& state)
{
    const QByteArray name = QFile::encodeName(Folder().filePath(QStringLiteral("million.csv")));
    for (auto _ : state) {
        FileTable::Reading reading = FileTable::Read(name);
        std::optional<BuiltTable> built = BuiltTable::Build(std::move(reading.Table));
        if (!built || built->Model.Observations() != rows) state.SkipWithError("the data did not open whole");
    }
}
BENCHMARK(BM_OpenData)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenSession(benchmark::State& state)
{
    const QByteArray name = QFile::encodeName(Folder().filePath(QStringLiteral("million.tavrin")));
    for (auto _ : state) {
        Session::Reading reading = Session::Read(name);
        if (!reading.Failure.isEmpty() || reading.Tables.size() != 1 || reading.Tables[0].Model.Observations() != rows)
            state.SkipWithError("the session did not open whole");
    }
}
BENCHMARK(BM_OpenSession)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

#include "QtBenchMain.h"
