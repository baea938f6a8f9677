/*
 * Builds small workbooks in memory and writes them to disk as ZIP archives. Row markup passes
 * through XlsxSheet to Xlsx, which adds the parts that lead to the sheet; table markup passes
 * through OdsContent, and the caller puts the result in a part of its own naming. WriteZip then
 * stores the list under the part names. Markup is joined as given, neither escaped nor checked, so
 * a test can build a malformed workbook on purpose.
 */
#pragma once
// Workbooks as a test makes them: parts of XML written into a ZIP archive, the .xlsx parts
// around a sheet and the .ods content around its tables.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <zip.h>

#include <vector>

namespace WorkbookParts {

struct Part {
    const char* name;
    QByteArray bytes;
};

inline bool WriteZip(const QString& path, const std::vector<Part>& parts)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    for (const Part& part : parts) {
        // The 0 tells libzip not to free the bytes. It does not copy them either and reads them in
        // zip_close, so the parts must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, part.bytes.constData(), static_cast<zip_uint64_t>(part.bytes.size()), 0);
        if (!source || zip_file_add(archive, part.name, source, ZIP_FL_OVERWRITE) < 0) {
            // zip_file_add takes over the source when it succeeds. After a failure it still
            // belongs to this function and must be freed before the archive is dropped.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // Compression and writing happen here, so a full disk or an unwritable path shows in this
    // result.
    return zip_close(archive) == 0;
}

// An .xlsx of one sheet, with shared texts and styles when given.
inline std::vector<Part> Xlsx(const QByteArray& sheet, const QByteArray& strings = {}, const QByteArray& styles = {})
{
    std::vector<Part> parts{{"xl/workbook.xml",
                             "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                             "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
                            {"xl/_rels/workbook.xml.rels",
                             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                             "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                            {"xl/worksheets/sheet1.xml", sheet}};
    if (!strings.isEmpty()) parts.push_back({"xl/sharedStrings.xml", strings});
    if (!styles.isEmpty()) parts.push_back({"xl/styles.xml", styles});
    return parts;
}

inline QByteArray XlsxSheet(const QByteArray& rows)
{
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + rows +
           "</sheetData></worksheet>";
}

// The content of an .ods holding the tables given.
inline QByteArray OdsContent(const QByteArray& tables)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>" +
           tables + "</office:spreadsheet></office:body></office:document-content>";
}

} // namespace WorkbookParts
