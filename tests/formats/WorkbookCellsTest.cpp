// Cells of each kind a workbook holds, read as R reads them (openxlsx's read.xlsx, which
// corrects the 1900 system's 29 February 1900 and reads a boolean as TRUE or FALSE), by
// the scanner and by Qt's reader alike: the two share the cell, date and row code, so that
// comparing them with each other cannot catch a fault there. The workbooks are written
// here, part by part; R's readings are given beside each.
#include "formats/Workbook.h"

#include "formats/WorkbookParts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

using WorkbookParts::Part;

// The headings, then each row's cells as the sheet shows them (an empty cell as "").
using Grid = std::vector<std::vector<QString>>;

Grid GridOf(const TextImport::Table& table)
{
    Grid grid(1);
    for (const QString& heading : table.Headings) grid[0].push_back(heading);
    for (int row = 0; row < table.Rows; ++row) {
        grid.emplace_back();
        for (const CellColumn& column : table.Columns) grid.back().push_back(column.Text(row));
    }
    return grid;
}

std::string Show(const Grid& grid)
{
    std::string text;
    for (const auto& row : grid) {
        for (const QString& cell : row) text += "[" + cell.toStdString() + "]";
        text += "\n";
    }
    return text;
}

const QByteArray mainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

QByteArray InlineText(const char* place, const QByteArray& text)
{
    return QByteArray("<c r=\"") + place + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

QByteArray OdsText(const QByteArray& text)
{
    return "<table:table-cell office:value-type=\"string\"><text:p>" + text + "</text:p></table:table-cell>";
}

QByteArray OdsNumber(const QByteArray& value)
{
    return "<table:table-cell office:value-type=\"float\" office:value=\"" + value + "\"/>";
}

QByteArray OdsRow(const QByteArray& cells, const QByteArray& attributes = {})
{
    return "<table:table-row" + attributes + ">" + cells + "</table:table-row>";
}

} // namespace

TEST(WorkbookCells, EachKindOfCellReadsAsRReadsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Styles 1 and 2: the built-in formats 14 (a day) and 17 (mmm-yy).
    const QByteArray styles = "<styleSheet xmlns=\"" + mainNs +
                              "\"><cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\" applyNumberFormat=\"1\"/>"
                              "<xf numFmtId=\"17\" applyNumberFormat=\"1\"/></cellXfs></styleSheet>";
    const QByteArray kinds = WorkbookParts::XlsxSheet(
        "<row r=\"1\">" + InlineText("A1", "day") + InlineText("B1", "month") + InlineText("C1", "flag") + InlineText("D1", "text") +
        "</row><row r=\"2\"><c r=\"A2\" s=\"1\"><v>1</v></c><c r=\"B2\" s=\"2\"><v>45322</v></c><c r=\"C2\" t=\"b\"><v>1</v></c>" +
        InlineText("D2", "caf&#xe9;") + "</row><row r=\"3\"><c r=\"A3\" s=\"1\"><v>59</v></c><c r=\"C3\" t=\"b\"><v>0</v></c></row>"
        "<row r=\"4\"><c r=\"A4\" s=\"1\"><v>61</v></c></row>");
    // Blank headings, one of whose names a heading holds already.
    const QByteArray blanks = WorkbookParts::XlsxSheet("<row r=\"1\">" + InlineText("A1", "X2") + InlineText("C1", "c") +
                                                       "</row><row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"B2\"><v>2</v></c>"
                                                       "<c r=\"C2\"><v>3</v></c><c r=\"D2\"><v>4</v></c></row>");
    const QByteArray odsCells = WorkbookParts::OdsContent(
        "<table:table table:name=\"S\">" + OdsRow(OdsText("a") + OdsText("b") + OdsText("c") + OdsText("d")) +
        OdsRow(OdsNumber("1") + "<table:table-cell table:number-columns-repeated=\"2\"/>" + OdsNumber("4")) +
        OdsRow("<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\"/>"
               "<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"false\"/>"
               "<table:table-cell office:value-type=\"date\" office:date-value=\"1969-12-31T12:00:00\"/>"
               "<table:table-cell office:value-type=\"date\" office:date-value=\"1969-12-31T23:59:58.5\"/>") +
        "</table:table>");
    // Days a month lacks are kept as written, not moved into the next month; the leap days
    // a year has are dates.
    const QByteArray odsDays = WorkbookParts::OdsContent(
        "<table:table table:name=\"S\">" + OdsRow(OdsText("d")) +
        OdsRow("<table:table-cell office:value-type=\"date\" office:date-value=\"2023-02-30T00:00:00\"/>") +
        OdsRow("<table:table-cell office:value-type=\"date\" office:date-value=\"2023-02-29T08:00:00\"/>") +
        OdsRow("<table:table-cell office:value-type=\"date\" office:date-value=\"1900-02-29T00:00:00\"/>") +
        OdsRow("<table:table-cell office:value-type=\"date\" office:date-value=\"2023-04-31T00:00:00\"/>") +
        OdsRow("<table:table-cell office:value-type=\"date\" office:date-value=\"2024-02-29T00:00:00\"/>") +
        OdsRow("<table:table-cell office:value-type=\"date\" office:date-value=\"2000-02-29T12:00:00\"/>") +
        OdsRow("<table:table-cell office:value-type=\"date\" office:date-value=\"2023-12-31T00:00:00\"/>") +
        "</table:table>");
    // A table written from C5: empty rows and columns before it, as a sheet writes them.
    const QByteArray fromC5 = WorkbookParts::OdsContent(
        "<table:table table:name=\"S\">" +
        OdsRow("<table:table-cell table:number-columns-repeated=\"1024\"/>", " table:number-rows-repeated=\"4\"") +
        OdsRow("<table:table-cell table:number-columns-repeated=\"2\"/>" + OdsText("p") + OdsText("q")) +
        OdsRow("<table:table-cell table:number-columns-repeated=\"2\"/>" + OdsNumber("1.5") + OdsText("a")) +
        OdsRow("<table:table-cell table:number-columns-repeated=\"1024\"/>", " table:number-rows-repeated=\"1048570\"") +
        "</table:table>");
    // Empty rows between rows of values, one alone and one standing for three: each keeps its
    // place as a row of missing cells, and the rows below it theirs.
    const QByteArray emptyRow = OdsRow("<table:table-cell table:number-columns-repeated=\"2\"/>");
    const QByteArray gaps = WorkbookParts::OdsContent(
        "<table:table table:name=\"S\">" + OdsRow(OdsText("x") + OdsText("y")) + OdsRow(OdsNumber("1") + OdsText("a")) +
        emptyRow + OdsRow(OdsNumber("2") + OdsText("b")) +
        OdsRow("<table:table-cell table:number-columns-repeated=\"2\"/>", " table:number-rows-repeated=\"3\"") +
        OdsRow(OdsNumber("3") + OdsText("c")) + emptyRow + OdsRow(OdsNumber("4") + OdsText("d")) + "</table:table>");
    struct Case {
        const char* what;
        const char* file;
        std::vector<Part> parts;
        Grid expected;
    };
    const Case cases[] = {
        // read.xlsx(detectDates = TRUE): 1900-01-01, 1900-02-28, 1900-03-01; convertToDate(45322):
        // 2024-01-31; TRUE, FALSE. (read.xlsx leaves an inline string's character reference
        // as written; XML makes it the character.)
        {"days of format 14 and 17, booleans, a character reference", "kinds.xlsx", WorkbookParts::Xlsx(kinds, {}, styles),
         {{"day", "month", "flag", "text"},
          {"1900-01-01", "2024-01-31", "TRUE", QStringLiteral("caf\u00e9")},
          {"1900-02-28", "", "FALSE", ""},
          {"1900-03-01", "", "", ""}}},
        // read.xlsx names a blank heading "X" and its column's number, leaving it equal to
        // one there is; here the made name takes a suffix, the written one kept.
        {"blank headings", "blanks.xlsx", WorkbookParts::Xlsx(blanks), {{"X2", "X2.1", "c", "X4"}, {"1", "2", "3", "4"}}},
        {"booleans, cells repeated empty, date-times before 1970", "cells.ods", {{"content.xml", odsCells}},
         {{"a", "b", "c", "d"}, {"1", "", "", "4"}, {"TRUE", "FALSE", "1969-12-31 12:00:00", "1969-12-31 23:59:58.500"}}},
        {"a table from C5", "offset.ods", {{"content.xml", fromC5}}, {{"p", "q"}, {"1.5", "a"}}},
        {"empty rows between values, one repeated", "gaps.ods", {{"content.xml", gaps}},
         {{"x", "y"}, {"1", "a"}, {"", ""}, {"2", "b"}, {"", ""}, {"", ""}, {"", ""}, {"3", "c"}, {"", ""}, {"4", "d"}}},
        {"days a month lacks", "days.ods", {{"content.xml", odsDays}},
         {{"d"},
          {"2023-02-30 00:00:00"},
          {"2023-02-29 08:00:00"},
          {"1900-02-29 00:00:00"},
          {"2023-04-31 00:00:00"},
          {"2024-02-29 00:00:00"},
          {"2000-02-29 12:00:00"},
          {"2023-12-31 00:00:00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(QLatin1String(c.file));
        ASSERT_TRUE(WorkbookParts::WriteZip(path, c.parts));
        for (const XmlReading reading : {XmlReading::Scanned, XmlReading::Safe}) {
            ForeignRead::Request request;
            request.Name = QFile::encodeName(path);
            const TextImport::Table table = path.endsWith(QLatin1String(".ods")) ? Workbook::ReadOds(request, reading) : Workbook::ReadXlsx(request, reading);
            ASSERT_TRUE(table.Refusal.isEmpty()) << table.Refusal.toStdString();
            EXPECT_EQ(Show(GridOf(table)), Show(c.expected));
        }
    }
}
