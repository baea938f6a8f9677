// Reading text tables into a data window's sheet.
#include "DataFixture.h"

#include "data/SheetModel.h"
#include "data/TextImport.h"
#include "numerics/Arrays.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

using DataTest::Load;

namespace {

using Rows = std::vector<QStringList>;

struct ImportCase {
    const char* what;
    QString text;
    QStringList headings;
    Rows rows;
    int originalVariables;
};

Rows SheetRows(const SheetModel& sheet)
{
    Rows rows;
    for (int r = 0; r < sheet.RowCount(); ++r) {
        rows.emplace_back();
        for (int c = 0; c < sheet.ColumnCount(); ++c) rows.back() << sheet.Cell(r, c);
    }
    return rows;
}

QStringList Headings(const SheetModel& sheet)
{
    QStringList h;
    for (int c = 0; c < sheet.ColumnCount(); ++c) h << sheet.Heading(c);
    return h;
}

void Check(const ImportCase& c, const DataWindow& data)
{
    EXPECT_EQ(Headings(*data.Sheet), c.headings) << c.what;
    EXPECT_EQ(SheetRows(*data.Sheet), c.rows) << c.what;
    EXPECT_EQ(data.OriginalVariables, c.originalVariables) << c.what;
    EXPECT_EQ(data.Observations, static_cast<int>(c.rows.size())) << c.what;
    EXPECT_TRUE(data.DataHasChanged) << c.what;
}

TEST(Import, TextTables)
{
    const std::vector<ImportCase> cases = {
        {"LF", "a,b\n1,2\n3,4", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, 2},
        {"CR", "a,b\r1,2\r3,4", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, 2},
        {"CR-LF", "a,b\r\n1,2\r\n3,4\r\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, 2},
        {"blank first line, line of commas", "\nx,y\n,,\n5,6", {"x", "y"}, {{"5", "6"}}, 2},
        {"star cells are missing, a star heading stays", "*,b\n*,2\n3,*", {"*", "b"}, {{"", "2"}, {"3", ""}}, 2},
        {"spaces", "Height Weight\n170 65", {"Height", "Weight"}, {{"170", "65"}}, 2},
        {"second line without space: one field per line", "My height\n170\n180", {"My height"}, {{"170"}, {"180"}}, 1},
        {"single spaced line", "1 2 3 4", {"X"}, {{"1 2 3 4"}}, 1},
        {"single comma line", "1,2,3,4", {"X"}, {{"1"}, {"2"}, {"3"}, {"4"}}, 1},
        {"single line of spaces", "   ", {"X"}, {}, 1},
        {"nested list", "{{x,y},{1,2},{3,4}}", {"x", "y"}, {{"1", "2"}, {"3", "4"}}, 2},
        {"flat list", "{1, 2, 3}", {"X"}, {{"1"}, {"2"}, {"3"}}, 1},
        {"tabs keep commas in cells", "a\tb\n1,5\tx, y", {"a", "b"}, {{"1,5", "x, y"}}, 2},
        {"runs of spaces collapse, fields trimmed", "a,b\n5 ,  6", {"a", "b"}, {{"5", "6"}}, 2},
        {"surplus field adds an unnamed column", "a,b\n1,2,3\n4", {"a", "b", ""}, {{"1", "2", "3"}, {"4", "", ""}}, 3},
        {"leading TAB keeps the empty first cell", "a\tb\n\t2\n1\t2", {"a", "b"}, {{"", "2"}, {"1", "2"}}, 2},
        {"quoted fields hold delimiters, quotes and line breaks",
         "name,note\n\"Smith, J\",\"said \"\"hi\"\"\"\n\"two\nlines\",x",
         {"name", "note"}, {{"Smith, J", "said \"hi\""}, {"two\nlines", "x"}}, 2},
        {"quotes that protect nothing are dropped", "a,b\n5\",\"x\"", {"a", "b"}, {{"5", "x"}}, 2},
        {"an unclosed quote protects nothing", "a,b\n\"1,2", {"a", "b"}, {{"1", "2"}}, 2},
        {"a quoted star is text", "a\n\"*\"\n*", {"a"}, {{"*"}, {""}}, 1},
        {"all blank lines", "\n , \n,,\n", {""}, {}, 0},
    };
    for (const ImportCase& c : cases) {
        auto data = Load(c.text);
        Check(c, *data);
    }
}

QString Fixture(const char* name)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/data/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

TEST(Import, Files)
{
    Check({"crlf.csv", "", {"Height", "Weight", "Sex"}, {{"170", "65", "M"}, {"", "70", "F"}, {"182", "", "M"}}, 3},
          *Load(Fixture("crlf.csv")));
    Check({"tabs_and_quotes.txt", "", {"Name", "Score", "Note"}, {{"", "5", "fine, really"}, {"Smith, J", "7", "said \"hi\""}}, 3},
          *Load(Fixture("tabs_and_quotes.txt")));
    Check({"nested.txt", "", {"x", "y"}, {{"1", "2"}, {"3", "4"}}, 2}, *Load(Fixture("nested.txt")));
    Check({"ragged.csv", "", {"a", "b", ""}, {{"1", "2", "3"}, {"4", "", ""}}, 3}, *Load(Fixture("ragged.csv")));
}

TEST(Import, EmptyTextsGiveAnEmptyWindow)
{
    for (const char* name : {"empty.txt", "only_breaks.txt"}) {
        auto data = Load(Fixture(name));
        EXPECT_EQ(data->Observations, 0) << name;
        EXPECT_EQ(data->OriginalVariables, 0) << name;
        EXPECT_EQ(UBound(data->Variable), 0) << name;
    }
}

TEST(Import, BinaryFileGivesSomeSheetWithoutFault)
{
    auto data = Load(Fixture("binary.bin"));
    EXPECT_EQ(data->Observations, data->Sheet->RowCount());
    EXPECT_EQ(UBound(data->Variable), data->Sheet->ColumnCount());
}

// A text without the delimiter in most lines (one column of numbers, which reads as
// comma-delimited) is split line by line, not by searching the rest of the text for each
// line: 200 000 rows read in a fraction of a second, not in time that grows with the
// square of the rows.
TEST(Import, ManyLinesWithoutTheDelimiterReadInLinearTime)
{
    QString text = QStringLiteral("V");
    text.reserve(1000000);
    for (int i = 0; i < 200000; ++i) text += QStringLiteral("\n12.5");
    QElapsedTimer clock;
    clock.start();
    const TextImport::Table table = TextImport::Read(text);
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_EQ(table.Rows, 200000);
    EXPECT_EQ(table.ColumnCount, 1);
}

TEST(Import, NotEmpty)
{
    EXPECT_FALSE(TextImport::NotEmpty(u" \t,,\u00A0"));
    EXPECT_TRUE(TextImport::NotEmpty(u" ,a"));
}

} // namespace
