// What a hostile workbook could inflate is bounded: a sheet's empty rows and columns
// repeated to its edge are only counted, a value repeated past the memory there is is
// refused with the sizes, and XML nested without end, entities that multiply and a text
// without end are refused with the reason, each quickly.
#include "formats/ForeignFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include <vector>

namespace {

struct Part {
    const char* name;
    QByteArray bytes;
};

bool WriteZip(const QString& path, const std::vector<Part>& parts)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) return false;
    for (const Part& part : parts) {
        zip_source_t* source = zip_source_buffer(archive, part.bytes.constData(), static_cast<zip_uint64_t>(part.bytes.size()), 0);
        if (!source || zip_file_add(archive, part.name, source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

QByteArray OdsContent(const QByteArray& rows)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
           "<table:table table:name=\"S\">" +
           rows + "</table:table></office:spreadsheet></office:body></office:document-content>";
}

std::vector<Part> Xlsx(const QByteArray& sheet)
{
    return {{"xl/workbook.xml",
             "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
             "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
             "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
            {"xl/_rels/workbook.xml.rels",
             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
            {"xl/worksheets/sheet1.xml", sheet}};
}

QByteArray XlsxSheet(const QByteArray& rows)
{
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + rows +
           "</sheetData></worksheet>";
}

const QByteArray headingAndRow = "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>h</text:p></table:table-cell>"
                                 "<table:table-cell office:value-type=\"string\"><text:p>k</text:p></table:table-cell></table:table-row>"
                                 "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"0.1\"/>"
                                 "<table:table-cell office:value-type=\"string\"><text:p>a<text:s text:c=\"2\"/>b</text:p>"
                                 "<office:annotation><text:p>note</text:p></office:annotation></table:table-cell></table:table-row>";

} // namespace

TEST(WorkbookBounds, WhatAHostileWorkbookInflatesIsBounded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray deep;
    for (int i = 0; i < 100; ++i) deep += "<x>";
    const QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
                              "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>";
    struct Case {
        const char* what;
        const char* file;
        std::vector<Part> parts;
        std::int64_t available;
        const char* refusal; // a part of the reason; none when the table reads
        int rows;
    };
    const Case cases[] = {
        {"empty rows and columns to the sheet's edge are counted only", "edge.ods",
         {{"content.xml", OdsContent(headingAndRow +
                                     "<table:table-row table:number-rows-repeated=\"1048574\">"
                                     "<table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>")}},
         -1, nullptr, 1},
        {"a value repeated past the memory there is", "repeated.ods",
         {{"content.xml", OdsContent(headingAndRow +
                                     "<table:table-row table:number-rows-repeated=\"1000000\">"
                                     "<table:table-cell table:number-columns-repeated=\"1000\" office:value-type=\"float\" "
                                     "office:value=\"1\"/></table:table-row>")}},
         std::int64_t{4} << 20, "It needs about", 0},
        {"more columns than a sheet holds", "wide.ods",
         {{"content.xml", OdsContent(headingAndRow + "<table:table-row><table:table-cell table:number-columns-repeated=\"20000\" "
                                                     "office:value-type=\"float\" office:value=\"1\"/></table:table-row>")}},
         -1, "at most 16384 columns", 0},
        {"XML nested without end", "deep.xlsx", Xlsx(XlsxSheet(deep)), -1, "nested more than", 0},
        {"entities that multiply", "laughs.xlsx", Xlsx(laughs + XlsxSheet("<row><c t=\"inlineStr\"><is><t>&c;</t></is></c></row>")), -1,
         "document type declaration", 0},
        {"a text without end", "long.xlsx",
         Xlsx(XlsxSheet("<row><c t=\"inlineStr\"><is><t>" + QByteArray((1 << 20) + 1, 'a') + "</t></is></c></row>")), -1,
         "more than 1048576 characters", 0},
        {"a workbook without its parts", "bare.xlsx", {{"x.txt", "x"}}, -1, "It is damaged or is not an Excel workbook", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QLatin1String(c.file));
        ASSERT_TRUE(WriteZip(path, c.parts));
        const FileTable::Reading reading =
            ForeignFile::Read(QFile::encodeName(path), ForeignFile::FormatOf(path), c.available, {}, {});
        if (c.refusal) {
            EXPECT_TRUE(reading.Failure.contains(QLatin1String(c.refusal))) << reading.Failure.toStdString();
            EXPECT_EQ(reading.Table.Rows, 0);
            continue;
        }
        ASSERT_TRUE(reading.Failure.isEmpty()) << reading.Failure.toStdString();
        EXPECT_EQ(reading.Table.Rows, c.rows);
        ASSERT_EQ(reading.Table.Headings, (std::vector<QString>{QStringLiteral("h"), QStringLiteral("k")}));
        EXPECT_EQ(reading.Table.Columns[0].Value(0), 0.1);
        EXPECT_EQ(reading.Table.Columns[1].Text(0), QStringLiteral("a  b"));
    }
}

TEST(WorkbookBounds, ACancelStopsTheReadingAndLeavesNoTable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray rows = "<row><c t=\"inlineStr\"><is><t>x</t></is></c></row>";
    QByteArray cells = "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>x</text:p></table:table-cell></table:table-row>";
    for (int r = 0; r < 40000; ++r) {
        rows += "<row><c><v>1</v></c></row>";
        cells += "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/></table:table-row>";
    }
    const std::pair<const char*, std::vector<Part>> files[] = {{"long.xlsx", Xlsx(XlsxSheet(rows))},
                                                               {"long.ods", {{"content.xml", OdsContent(cells)}}}};
    for (const auto& [file, parts] : files) {
        SCOPED_TRACE(file);
        const QString path = dir.filePath(QLatin1String(file));
        ASSERT_TRUE(WriteZip(path, parts));
        int reports = 0;
        const FileTable::Reading reading = ForeignFile::Read(QFile::encodeName(path), ForeignFile::FormatOf(path), -1,
                                                             [&reports](double) { return ++reports > 1; }, {});
        EXPECT_EQ(reports, 1);
        EXPECT_TRUE(reading.Stopped);
        EXPECT_TRUE(reading.Failure.isEmpty());
        EXPECT_EQ(reading.Table.Rows, 0);
        EXPECT_TRUE(reading.Table.Columns.empty());
    }
}
