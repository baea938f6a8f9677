// Spreadsheets: the first byte picks .xlsx or .ods and whether the rest is the whole file
// (an archive) or the XML of its sheet, put into an archive with the parts around it, so
// that the XML readers are reached by most inputs rather than stopped at the archive's
// checksums. Whatever the bytes, the reading gives a table of the opening's shape or a
// refusal, and nothing else; and where the scanner of sheets reads the workbook alone (given
// it a few bytes at a time), its table or refusal is Qt's XML reader's to the cell.
#include "ForeignFuzz.h"

#include "../common/TableText.h"
#include "formats/Workbook.h"

#include <zip.h>

namespace {

QByteArray Archive(const std::vector<std::pair<const char*, QByteArray>>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* target = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!target) return QByteArray();
    zip_source_keep(target);
    zip_t* archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(target);
        return QByteArray();
    }
    for (const auto& [name, bytes] : parts) {
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        if (source && zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) zip_source_free(source);
    }
    QByteArray out;
    if (zip_close(archive) != 0) {
        zip_discard(archive);
    } else if (zip_source_open(target) == 0) {
        char block[4096];
        for (zip_int64_t got; (got = zip_source_read(target, block, sizeof block)) > 0;) out.append(block, static_cast<qsizetype>(got));
        zip_source_close(target);
    }
    zip_source_free(target);
    return out;
}

void CompareReaders(const QString& path, const char* extension)
{
    if (path.isEmpty()) return;
    ForeignRead::Request request;
    request.Name = QFile::encodeName(path);
    request.Available = std::int64_t{512} << 20;
    request.Choose = [](const QStringList& names) { return std::optional<int>(static_cast<int>(names.size()) - 1); };
    const auto read = path.endsWith(QLatin1String(".ods")) ? Workbook::ReadOds : Workbook::ReadXlsx;
    const TextImport::Table alone = read(request, XmlReading::ScannedOnly);
    if (alone.Refusal.contains(QLatin1String("left to the full reader"))) return;
    const std::string scanned = TableText::Describe(alone);
    const std::string safe = TableText::Describe(read(request, XmlReading::Safe));
    if (scanned != safe) Fuzz::Finding("scanned-differs", extension, "the scanner read\n" + scanned + "where Qt's reader read\n" + safe);
}

void Check(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const bool ods = data[0] & 1;
    const bool whole = data[0] & 2;
    const char* extension = ods ? ".ods" : ".xlsx";
    if (whole) {
        CompareReaders(ForeignFuzz::ReadAndCheck(rest, extension), extension);
        return;
    }
    if (ods) {
        CompareReaders(ForeignFuzz::ReadAndCheck(Archive({{"content.xml", rest}}), extension), extension);
        return;
    }
    // The rest is the sheet, and its strings and styles too, so that each reader sees it.
    const QString path = ForeignFuzz::ReadAndCheck(
        Archive({{"xl/workbook.xml",
                  "<workbook xmlns:r=\"r\"><workbookPr date1904=\"0\"/><sheets><sheet name=\"a\" r:id=\"rId1\"/>"
                  "<sheet name=\"b\" r:id=\"rId2\"/></sheets></workbook>"},
                 {"xl/_rels/workbook.xml.rels",
                  "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
                  "<Relationship Id=\"rId2\" Target=\"/xl/worksheets/sheet1.xml\"/></Relationships>"},
                 {"xl/worksheets/sheet1.xml", rest},
                 {"xl/sharedStrings.xml", rest},
                 {"xl/styles.xml", rest}}),
        extension);
    CompareReaders(path, extension);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return Fuzz::Run(data, size, 65536, Check); }
