// Session files: the first byte picks whether the rest is the whole file (an archive) or
// the manifest, put into an archive beside a small table, so that the manifest's reader is
// reached by most inputs rather than stopped at the archive's checksums. Whatever the bytes,
// the reading gives a refusal with its reason and nothing else, or a session whose every
// table has the columns its manifest lists and whose every window names a document there is.
#include "FuzzSupport.h"

#include "../common/ZipBytes.h"
#include "session/SessionArchive.h"

#include <QFile>
#include <QTemporaryDir>

#include <new>

namespace {

void Check(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const QByteArray bytes =
        data[0] & 1 ? rest : ZipBytes::Archive({{"manifest.json", rest}, {"data1.csv", "a,b\n1,x\n2,y\nNA,\"NA\"\n"}});
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.tavrin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) return;
    file.close();
    Session::Reading reading;
    try {
        reading = Session::Read(QFile::encodeName(path));
    } catch (const std::bad_alloc&) {
        // The opening tells the user there is not enough memory; nothing is half made.
        return;
    }
    if (!reading.Failure.isEmpty()) {
        if (!reading.Tables.empty() || !reading.Manifest.Documents.empty() || !reading.Manifest.Windows.empty())
            Fuzz::Finding("refused-with-content", ".tavrin", "a refused session kept what it read\n");
        return;
    }
    const std::vector<Session::Document>& documents = reading.Manifest.Documents;
    if (reading.Tables.size() != documents.size()) Fuzz::Finding("tables", ".tavrin", "the tables and documents differ in number\n");
    for (std::size_t i = 0; i < reading.Tables.size() && i < documents.size(); ++i) {
        const BuiltTable& table = reading.Tables[i];
        if (!table.Sheet || table.Sheet->ColumnCount() != static_cast<int>(documents[i].State.Columns.size()))
            Fuzz::Finding("columns", ".tavrin", "a table's columns differ from its manifest's\n");
        for (const SliceCondition& condition : documents[i].State.Slice)
            if (condition.Column < 0 || condition.Column > static_cast<int>(documents[i].State.Columns.size()))
                Fuzz::Finding("slice", ".tavrin", "a slice condition names a column there is not\n");
        if (documents[i].State.Colour < 0 || documents[i].State.Colour > static_cast<int>(documents[i].State.Columns.size()))
            Fuzz::Finding("colour", ".tavrin", "the colouring names a column there is not\n");
    }
    for (const Session::Window& window : reading.Manifest.Windows)
        if (window.Document && (*window.Document < 0 || *window.Document >= static_cast<int>(documents.size())))
            Fuzz::Finding("window", ".tavrin", "a window names a document there is not\n");
    // What was read writes as the same manifest.
    if (Session::ReadManifest(Session::WriteManifest(reading.Manifest)).Manifest != reading.Manifest)
        Fuzz::Finding("manifest-round-trip", ".tavrin", "the manifest read does not read back as written\n");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return Fuzz::Run(data, size, 65536, Check); }
