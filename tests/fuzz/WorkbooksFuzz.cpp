// Spreadsheets: the first byte picks .xlsx or .ods and whether the rest is the whole file
// (an archive) or the XML of its sheet, put into an archive with the parts around it, so
// that the XML readers are reached by most inputs rather than stopped at the archive's
// checksums. Whatever the bytes, the reading gives a table of the opening's shape or a
// refusal, and nothing else; and where the scanner of sheets reads the workbook alone (given
// it a few bytes at a time), its table or refusal is Qt's XML reader's to the cell.
#include "ForeignFuzz.h"

#include "../common/TableText.h"
#include "../common/ZipBytes.h"
#include "formats/Workbook.h"


namespace {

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
        CompareReaders(ForeignFuzz::ReadAndCheck(ZipBytes::Archive({{"content.xml", rest}}), extension), extension);
        return;
    }
    // The rest is the sheet, and its strings and styles too, so that each reader sees it.
    const QString path = ForeignFuzz::ReadAndCheck(
        ZipBytes::Archive({{"xl/workbook.xml",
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
