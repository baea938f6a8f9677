// What a hostile workbook could inflate is bounded: a sheet's empty rows and columns
// repeated to its edge are only counted, a value repeated past the memory there is is
// refused with the sizes, and XML nested without end, entities that multiply and a text
// without end are refused with the reason, each quickly.
#include "formats/ForeignFile.h"

#include "formats/WorkbookParts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

using WorkbookParts::Part;
using WorkbookParts::WriteZip;
using WorkbookParts::Xlsx;
using WorkbookParts::XlsxSheet;

// The qualified call matters: inside this function the bare name means the function itself, so
// dropping the namespace would make it recurse.
QByteArray OdsContent(const QByteArray& rows) { return WorkbookParts::OdsContent("<table:table table:name=\"S\">" + rows + "</table:table>"); }

// A heading row h, k, then one data row: the number 0.1 and a text. The text:s element stands for
// two spaces and the annotation is a note attached to the cell, so the cell must read "a  b" with
// both spaces kept and "note" left out. The rows under test are appended after these two.
const QByteArray headingAndRow = "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>h</text:p></table:table-cell>"
                                 "<table:table-cell office:value-type=\"string\"><text:p>k</text:p></table:table-cell></table:table-row>"
                                 "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"0.1\"/>"
                                 "<table:table-cell office:value-type=\"string\"><text:p>a<text:s text:c=\"2\"/>b</text:p>"
                                 "<office:annotation><text:p>note</text:p></office:annotation></table:table-cell></table:table-row>";

} // namespace

// Each case is zipped into a file of its own, whose extension picks the format, and read back. A
// case with a refusal must give that reason and no rows; the one without must give the table of
// headingAndRow unchanged.
TEST(WorkbookBounds, WhatAHostileWorkbookInflatesIsBounded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A hundred elements opened and not closed. The expected reason is the nesting, so the reader
    // has to give up on the depth before it meets the missing end tags.
    QByteArray deep;
    for (int i = 0; i < 100; ++i) deep += "<x>";
    // The entities grow by eight at each step: a is 10 characters, b is 80 and c is 640. That is
    // far below the bound on a text, so the refusal expected is for the declaration itself, not
    // for the size it expands to.
    const QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
                              "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>";
    // The available field is the memory in bytes handed to the reader; -1 sets no limit, so those
    // cases must be decided by some other bound. The rows field counts data rows below the
    // headings and is compared for a table that reads; refused cases are checked against 0
    // directly.
    struct Case {
        const char* what;
        const char* file;
        std::vector<Part> parts;
        std::int64_t available;
        const char* refusal; // a part of the reason; none when the table reads
        int rows;
    };
    // The sizes are picked so that one bound decides each case. In edge.ods the 2 real rows and
    // 1048574 empty ones reach 1048576, yet 1 data row is expected. A thousand million rows in
    // rows.ods pass 268435456, so the row bound answers although memory is short as well. The
    // hundred million in memory.ods are under that bound, but even at one byte each they exceed 64
    // MiB (67108864), so memory answers. The text in long.xlsx is one character over its limit.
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
        // Refused before any of its rows is placed: the row bound first, then the memory.
        {"a row of values repeated past the rows a sheet holds", "rows.ods",
         {{"content.xml", OdsContent(headingAndRow + "<table:table-row table:number-rows-repeated=\"1000000000\">"
                                                     "<table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
                                                     "</table:table-row>")}},
         std::int64_t{64} << 20, "a sheet holds at most 268435456", 0},
        {"a row of values repeated past the memory there is", "memory.ods",
         {{"content.xml", OdsContent(headingAndRow + "<table:table-row table:number-rows-repeated=\"100000000\">"
                                                     "<table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
                                                     "</table:table-row>")}},
         std::int64_t{64} << 20, "It needs about", 0},
        {"a column repeat no count holds", "columns.ods",
         {{"content.xml", OdsContent(headingAndRow + "<table:table-row><table:table-cell table:number-columns-repeated="
                                                     "\"99999999999999999999\" office:value-type=\"float\" office:value=\"1\"/>"
                                                     "</table:table-row>")}},
         -1, "A repeat count table:number-columns-repeated=\"99999999999999999999\" is out of range", 0},
        {"a row number no count holds", "rownumber.xlsx",
         Xlsx(XlsxSheet("<row r=\"1\"><c t=\"inlineStr\"><is><t>h</t></is></c></row><row r=\"99999999999999999999\">"
                        "<c><v>1</v></c></row>")),
         -1, "A row's number 99999999999999999999 is not a row's", 0},
        {"a cell past the rows a sheet holds", "farcell.xlsx",
         Xlsx(XlsxSheet("<row><c t=\"inlineStr\"><is><t>h</t></is></c></row><row><c r=\"A300000000\"><v>1</v></c></row>")), -1,
         "It holds 300000000 rows; a sheet holds at most 268435456", 0},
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
        // Matched as a part of the reason, since the full message may carry sizes or a longer
        // wording. The table checks below are skipped because a refused file has no columns to
        // index.
        if (c.refusal) {
            EXPECT_TRUE(reading.Failure.contains(QLatin1String(c.refusal))) << reading.Failure.toStdString();
            EXPECT_EQ(reading.Table.Rows, 0);
            continue;
        }
        ASSERT_TRUE(reading.Failure.isEmpty()) << reading.Failure.toStdString();
        EXPECT_EQ(reading.Table.Rows, c.rows);
        // Asserted, not expected, because the next lines index two columns. It also shows that the
        // 16384 repeated empty cells of the edge case added no headings.
        ASSERT_EQ(reading.Table.Headings, (std::vector<QString>{QStringLiteral("h"), QStringLiteral("k")}));
        // Compared exactly: the value must be the same double that the literal 0.1 gives, with no
        // tolerance.
        EXPECT_EQ(reading.Table.Columns[0].Value(0), 0.1);
        EXPECT_EQ(reading.Table.Columns[1].Text(0), QStringLiteral("a  b"));
    }
}

// A progress callback that returns false asks the reader to stop. The outcome must be told apart
// from a refusal: Stopped is set, Failure stays empty and no columns are left behind.
TEST(WorkbookBounds, ACancelStopsTheReadingAndLeavesNoTable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray rows = "<row><c t=\"inlineStr\"><is><t>x</t></is></c></row>";
    QByteArray cells = "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>x</text:p></table:table-cell></table:table-row>";
    // Enough rows, 40000 under one heading, that the reader reports progress at least once before
    // it finishes; with no report there would be nothing to cancel.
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
        // The first call makes reports 1 and returns false, which cancels. A second call would
        // return true and leave reports at 2, so the count of exactly 1 below proves that the
        // reader did not ask again after being told to stop.
        const FileTable::Reading reading = ForeignFile::Read(QFile::encodeName(path), ForeignFile::FormatOf(path), -1,
                                                             [&reports](double) { return ++reports > 1; }, {});
        EXPECT_EQ(reports, 1);
        EXPECT_TRUE(reading.Stopped);
        EXPECT_TRUE(reading.Failure.isEmpty());
        EXPECT_EQ(reading.Table.Rows, 0);
        EXPECT_TRUE(reading.Table.Columns.empty());
    }
}

TEST(WorkbookBounds, ATextIsBoundedByItsCharactersNotItsBytes)
{
    // 600,000 characters of two bytes each: within the bound of 1,048,576 characters, shared
    // or inline alike, though its UTF-8 is longer than that.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray wide;
    // One accented letter, two bytes in UTF-8, so the text takes 1200000 bytes: a bound wrongly
    // applied to bytes would refuse it.
    for (int i = 0; i < 600000; ++i) wide += "\xc3\xa9";
    // Shared string 0 is the heading and 1 is the wide text; the cells of type "s" below refer to
    // them by these indexes.
    const QByteArray strings = "<sst><si><t>h</t></si><si><t>" + wide + "</t></si></sst>";
    // Both sheets take their heading from the shared strings. They differ in the data cell, which
    // points to the wide text in one and carries it inline in the other, so both ways of reading a
    // text meet the bound.
    const std::pair<const char*, QByteArray> sheets[] = {
        {"shared", XlsxSheet("<row><c t=\"s\"><v>0</v></c></row><row><c t=\"s\"><v>1</v></c></row>")},
        {"inline", XlsxSheet("<row><c t=\"s\"><v>0</v></c></row><row><c t=\"inlineStr\"><is><t>" + wide + "</t></is></c></row>")},
    };
    for (const auto& [what, sheet] : sheets) {
        SCOPED_TRACE(what);
        const QString path = dir.filePath(QStringLiteral("wide.xlsx"));
        ASSERT_TRUE(WriteZip(path, WorkbookParts::Xlsx(sheet, strings)));
        const FileTable::Reading reading = ForeignFile::Read(QFile::encodeName(path), ForeignFile::FormatOf(path), -1, {}, {});
        ASSERT_TRUE(reading.Failure.isEmpty()) << reading.Failure.toStdString();
        ASSERT_EQ(reading.Table.Rows, 1);
        // QString counts UTF-16 units, and this letter is one unit, so the size equals the number
        // of characters.
        EXPECT_EQ(reading.Table.Columns[0].Text(0).size(), 600000);
    }
}

TEST(WorkbookBounds, ARowRepeatedPastTheBoundsIsRefusedBeforeItIsPlaced)
{
    // 823 bytes that stand for a thousand million rows: refused as soon as the row is read,
    // with memory to spare, the progress never asked again.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("repeated.ods"));
    ASSERT_TRUE(WriteZip(path, {{"content.xml", OdsContent(headingAndRow + "<table:table-row table:number-rows-repeated=\"1000000000\">"
                                                                           "<table:table-cell office:value-type=\"float\" "
                                                                           "office:value=\"1\"/></table:table-row>")}}));
    int reports = 0;
    // The callback lets three reports pass and cancels at the fourth, so a reader that went on
    // placing rows would be cut short instead of working through them all. With 16 GiB on offer,
    // the reason must be the row bound and not the memory.
    const FileTable::Reading reading = ForeignFile::Read(QFile::encodeName(path), ForeignFile::Format::Ods, std::int64_t{16} << 30,
                                                         [&reports](double) { return ++reports < 4; }, {});
    EXPECT_EQ(reading.Failure.toStdString(), "It holds more than 268435456 rows; a sheet holds at most 268435456");
    // No report at all is also accepted, as the refusal may come before the first one.
    EXPECT_LE(reports, 1);
    EXPECT_FALSE(reading.Stopped);
}

TEST(WorkbookBounds, TwoPartsOfOneNameAreDamageInTheWorkbooksTerms)
{
    // Written under two names, then given one: the archive's directory and its parts agree.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("twice.xlsx"));
    std::vector<Part> parts = Xlsx(XlsxSheet("<row><c><v>1</v></c></row>"));
    parts.push_back({"xl/worksheets/sheet1.xmq", XlsxSheet("<row><c><v>2</v></c></row>")});
    ASSERT_TRUE(WriteZip(path, parts));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // A zip stores each name twice, in the part's own header and in the central directory. Finding
    // exactly two shows that the replacement changes both and touches nothing else.
    ASSERT_EQ(bytes.count("sheet1.xmq"), 2);
    bytes.replace("sheet1.xmq", "sheet1.xml");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    // Closing flushes what was written, which the reader needs because it opens the file again by
    // its path.
    file.close();
    const FileTable::Reading reading = ForeignFile::Read(QFile::encodeName(path), ForeignFile::Format::Xlsx, -1, {}, {});
    EXPECT_EQ(reading.Failure.toStdString(), "It is damaged or is not an Excel workbook (Two of its parts have the same name)");
    EXPECT_EQ(reading.Table.Rows, 0);
}
