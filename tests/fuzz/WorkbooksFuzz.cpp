// Spreadsheets: the first byte picks .xlsx or .ods and whether the rest is the whole file
// (an archive) or the XML of its sheet, put into an archive with the parts around it, so
// that the XML readers are reached by most inputs rather than stopped at the archive's
// checksums. Whatever the bytes, the reading gives a table of the opening's shape or a
// refusal, and nothing else.
#include "ForeignFuzz.h"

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

void Check(const std::uint8_t* data, std::size_t size)
{
    if (size < 1) return;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const bool ods = data[0] & 1;
    const bool whole = data[0] & 2;
    if (whole) {
        ForeignFuzz::ReadAndCheck(rest, ods ? ".ods" : ".xlsx");
        return;
    }
    if (ods) {
        ForeignFuzz::ReadAndCheck(Archive({{"content.xml", rest}}), ".ods");
        return;
    }
    // The rest is the sheet, and its strings and styles too, so that each reader sees it.
    ForeignFuzz::ReadAndCheck(
        Archive({{"xl/workbook.xml",
                  "<workbook xmlns:r=\"r\"><workbookPr date1904=\"0\"/><sheets><sheet name=\"a\" r:id=\"rId1\"/>"
                  "<sheet name=\"b\" r:id=\"rId2\"/></sheets></workbook>"},
                 {"xl/_rels/workbook.xml.rels",
                  "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
                  "<Relationship Id=\"rId2\" Target=\"/xl/worksheets/sheet1.xml\"/></Relationships>"},
                 {"xl/worksheets/sheet1.xml", rest},
                 {"xl/sharedStrings.xml", rest},
                 {"xl/styles.xml", rest}}),
        ".xlsx");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return Fuzz::Run(data, size, 65536, Check); }
