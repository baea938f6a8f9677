// Reading text tables into a data window's sheet.
#include "common/OnOneCore.h"
#include "DataFixture.h"

#include "common/DataWindowAccess.h"
#include "model/DecimalComma.h"
#include "model/FileBytes.h"
#include "model/FileTable.h"
#include "model/SheetModel.h"
#include "model/TextDecoding.h"
#include "model/TextImport.h"
#include "numerics/Arrays.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>

#include <gtest/gtest.h>

using DataTest::Kinds;
using DataTest::Load;
using DataTest::Numbers;
using namespace Qt::StringLiterals;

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

void Check(const ImportCase& c, DataWindow& data)
{
    EXPECT_EQ(Headings(*data.Model().Sheet()), c.headings) << c.what;
    EXPECT_EQ(SheetRows(*data.Model().Sheet()), c.rows) << c.what;
    EXPECT_EQ(data.Model().OriginalVariables(), c.originalVariables) << c.what;
    EXPECT_EQ(data.Model().Observations(), static_cast<int>(c.rows.size())) << c.what;
    EXPECT_TRUE(DataWindow::Access{data}.SaveOffered()) << c.what;
}

TEST(Import, TextTables)
{
    const std::vector<ImportCase> cases = {
        {"LF", "a,b\n1,2\n3,4", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, 2},
        {"CR", "a,b\r1,2\r3,4", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, 2},
        {"CR-LF", "a,b\r\n1,2\r\n3,4\r\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, 2},
        // CR, LF and CR-LF each end a line, in any mixture.
        {"one CR-LF line in an LF text", "x,y\n1,2\n3,4\n5,6\r\n", {"x", "y"}, {{"1", "2"}, {"3", "4"}, {"5", "6"}}, 2},
        {"LF lines appended to a CR-LF text", "a,b\r\n1,2\r\n3,4\n5,6\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}, {"5", "6"}}, 2},
        {"CR lines then LF lines", "a,b\r1,2\r3,4\n5,6", {"a", "b"}, {{"1", "2"}, {"3", "4"}, {"5", "6"}}, 2},
        {"a CR inside an unquoted cell ends its line", "x,y\n1,2\n3\r4,5\n", {"x", "y"}, {{"1", "2"}, {"3", ""}, {"4", "5"}}, 2},
        {"a CR after a line with an empty quoted field ends its line", "x,y\n\"\",1\n2,3\r4,5\n", {"x", "y"},
         {{"", "1"}, {"2", "3"}, {"4", "5"}}, 2},
        {"blank CR-LF and LF lines", "\r\n\n\ra,b\r\n\r\n1,2\n\n3,4\r\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}, 2},
        {"a CR-LF quoted in an LF text stays in its cell", "a,b\n\"two\r\nlines\",x\n1,2", {"a", "b"}, {{"two\r\nlines", "x"}, {"1", "2"}}, 2},
        {"an LF quoted in a CR-LF text stays in its cell", "a,b\r\n\"two\nlines\",x\r\n1,2\r\n", {"a", "b"}, {{"two\nlines", "x"}, {"1", "2"}}, 2},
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
        // A heading one field shorter than every data line names the last columns (R's row names).
        {"row labels before the columns", "a,b\nr1,1,2\nr2,3,4", {"row.names", "a", "b"}, {{"r1", "1", "2"}, {"r2", "3", "4"}}, 3},
        {"every line closed by a delimiter: no row labels", "a,b\n1,2,\n3,4,", {"a", "b", ""}, {{"1", "2", ""}, {"3", "4", ""}}, 3},
        {"a quoted empty last field is a cell", "a,b\n1,2,\"\"\n3,4,\"\"", {"row.names", "a", "b"}, {{"1", "2", ""}, {"3", "4", ""}}, 3},
        {"data lines two fields longer: no row labels", "a\n1,2,3\n4,5,6", {"a", "", ""}, {{"1", "2", "3"}, {"4", "5", "6"}}, 3},
        {"leading TAB keeps the empty first cell", "a\tb\n\t2\n1\t2", {"a", "b"}, {{"", "2"}, {"1", "2"}}, 2},
        {"quoted fields hold delimiters, quotes and line breaks",
         "name,note\n\"Smith, J\",\"said \"\"hi\"\"\"\n\"two\nlines\",x",
         {"name", "note"}, {{"Smith, J", "said \"hi\""}, {"two\nlines", "x"}}, 2},
        {"quotes that protect nothing are dropped", "a,b\n5\",\"x\"", {"a", "b"}, {{"5", "x"}}, 2},
        {"an unclosed quote protects nothing", "a,b\n\"1,2", {"a", "b"}, {{"1", "2"}}, 2},
        {"stray quotes never merge rows", "part,size\nbolt,\"12\nnut,\"13\nwasher,14",
         {"part", "size"}, {{"bolt", "12"}, {"nut", "13"}, {"washer", "14"}}, 2},
        {"a closing quote followed by text protects nothing", "a,b\n\"x\"y,1\n\"z\" ,2",
         {"a", "b"}, {{"xy", "1"}, {"z", "2"}}, 2},
        {"a quoted field spans lines when its quote closes before a delimiter", "a\tb\n\"one\ttwo\nthree\"\t4\n5\t\"6\"",
         {"a", "b"}, {{"one\ttwo\nthree", "4"}, {"5", "6"}}, 2},
        {"an empty quoted field keeps its line", "a,b\n\"\",\n1,2", {"a", "b"}, {{"", ""}, {"1", "2"}}, 2},
        {"a byte-order mark before the first heading is dropped", u"\uFEFFa,b\n1,2"_s, {"a", "b"}, {{"1", "2"}}, 2},
        {"a quoted star is text", "a\n\"*\"\n*", {"a"}, {{"*"}, {""}}, 1},
        {"quoted fields between spaces", "\"name\" \"v\"\n\"x y\" 1\n\"z  w\" 2\n\"q\" 3",
         {"name", "v"}, {{"x y", "1"}, {"z  w", "2"}, {"q", "3"}}, 2},
        {"an empty quoted field between spaces", "a b c\n\"x\" \"\" 1", {"a", "b", "c"}, {{"x", "", "1"}}, 3},
        {"an empty quoted field begins a space-delimited line", "a b c\n\"\" 1 \"p\"\n  \"\" 2 \"q\"\n\"\" \"\" 3",
         {"a", "b", "c"}, {{"", "1", "p"}, {"", "2", "q"}, {"", "", "3"}}, 3},
        {"an empty quoted field ends a space-delimited line of row labels", "a b\n\"r1\" \"x\" \"\"\n\"r2\" \"\" \"y\" \n",
         {"row.names", "a", "b"}, {{"r1", "x", ""}, {"r2", "", "y"}}, 3},
        // A quote escaped by a backslash, as R writes it, is a quote; a file that doubles its
        // quotes may end a text with a backslash, before its closing quote.
        {"a backslash pair before the closing quote", "a b\n\"x\\\\\" \"\\\"\"", {"a", "b"}, {{"x\\\\", "\""}}, 2},
        {"a text ending in a backslash where quotes are doubled", "path,n\n\"C:\\dir\\\",1\n\"say \"\"hi\"\"\\\",2",
         {"path", "n"}, {{"C:\\dir\\", "1"}, {"say \"hi\"\\", "2"}}, 2},
        {"NA is missing in every column, quoted it is a text", "g,v\nNA,1\n\"NA\",NA\nx,\"NA\"\nna,N/A",
         {"g", "v"}, {{"", "1"}, {"NA", ""}, {"x", "NA"}, {"na", "N/A"}}, 2},
        {"NA and a star on a single line", "1,NA,*,\"NA\"", {"X"}, {{"1"}, {""}, {""}, {"NA"}}, 1},
        {"all blank lines", "\n , \n,,\n", {""}, {}, 0},
        // R's write.csv2: semicolons between fields, a decimal comma in numbers.
        {"semicolons, as R's write.csv2 writes them", "\"\";\"a\";\"b\"\n\"1\";1,5;\"x, y\"\n\"2\";-0,25;\"z;w\"",
         {"row.names", "a", "b"}, {{"1", "1.5", "x, y"}, {"2", "-0.25", "z;w"}}, 3},
        {"semicolons unquoted", "a;b\n1,5;2\n3;4,75\n", {"a", "b"}, {{"1.5", "2"}, {"3", "4.75"}}, 2},
        {"semicolons: an infinity is a number beside decimal commas", "a;b\n1,5;Inf\n-Inf;2,5\n", {"a", "b"},
         {{"1.5", "Inf"}, {"-Inf", "2.5"}}, 2},
        {"semicolons: a column with a text keeps its decimal commas", "g;v\n1,5;2\nx;3", {"g", "v"}, {{"1,5", "2"}, {"x", "3"}}, 2},
        {"semicolons: a number with a point keeps its column's texts", "a;v\n1.5;1,5\n2,5;2", {"a", "v"}, {{"1.5", "1.5"}, {"2,5", "2"}}, 2},
        // A comma in the first line is a heading's own when the next line has as many
        // semicolons (R's read.csv2); a comma-separated heading holding a semicolon has a
        // next line of fewer.
        {"a heading's comma, the next line as many semicolons", "Preis, netto;Menge\n1,5;2\n", {"Preis, netto", "Menge"},
         {{"1.5", "2"}}, 2},
        {"a first line holding a comma, the next as many semicolons", "a;b,c\n1;2,3", {"a", "b,c"}, {{"1", "2.3"}}, 2},
        {"a first line holding a comma, the next fewer semicolons", "a;b,c\n1,2\n3,4", {"a;b", "c"}, {{"1", "2"}, {"3", "4"}}, 2},
        {"a first line holding a comma, the next more semicolons", "a;b,c\n1;2;3,4", {"a;b", "c"}, {{"1;2;3", "4"}}, 2},
        {"a first line holding a TAB is TAB-separated", "a;b\tc\n1,5\t2", {"a;b", "c"}, {{"1,5", "2"}}, 2},
        {"a single line of semicolons", "1;2;x", {"X"}, {{"1"}, {"2"}, {"x"}}, 1},
        // Cells of eight bytes or more are read eight at a time: a character just past the
        // digits (":" to "?") is no digit.
        {"times and other digits with punctuation are texts", "t,u\n12:30:45,1234567:\n1;2<3=4>,12345678?9\n00:00:00,23:59:59",
         {"t", "u"}, {{"12:30:45", "1234567:"}, {"1;2<3=4>", "12345678?9"}, {"00:00:00", "23:59:59"}}, 2},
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

// Tables as R writes them (tests/fixtures/data/make-r-exports.R): with its row names, the
// heading line is one field shorter, and the headings stand over their own columns with R's
// name for the row labels, "row.names", over them, as over write.csv's empty heading.
TEST(Import, TablesWrittenByR)
{
    const QStringList withLabels = {"row.names", "speed", "dist"};
    const Rows labelled = {{"1", "4", "2"}, {"2", "4", "10"}, {"3", "7", "4"}};
    const Rows unlabelled = {{"4", "2"}, {"4", "10"}, {"7", "4"}};
    const std::vector<ImportCase> cases = {
        {"write-table.txt", "", withLabels, labelled, 3},
        {"write-table-unquoted.txt", "", withLabels, labelled, 3},
        {"write-table-tabs.txt", "", withLabels, labelled, 3},
        {"write-csv.csv", "", withLabels, labelled, 3},
        {"write-csv-unquoted.csv", "", withLabels, labelled, 3},
        {"console.txt", "", withLabels, labelled, 3},
        {"write-table-no-row-names.txt", "", {"speed", "dist"}, unlabelled, 2},
        {"write-table-no-row-names-unquoted.txt", "", {"speed", "dist"}, unlabelled, 2},
        {"write-csv-no-row-names.csv", "", {"speed", "dist"}, unlabelled, 2},
        {"write-table-text-row-names.txt", "", {"row.names", "plant", "height"}, {{"north", "oak", "12.5"}, {"south", "elm", "8"}}, 3},
        {"console-text-row-names.txt", "", {"row.names", "plant", "height"}, {{"north", "oak", "12.5"}, {"south", "elm", "8.0"}}, 3},
    };
    for (const ImportCase& c : cases) {
        const QString file = QStringLiteral("r-exports/") + QString::fromLatin1(c.what);
        Check(c, *Load(Fixture(file.toLatin1().constData())));
    }
}

// Data frames whose texts hold spaces, written by R with its quotes and NA, separated by
// spaces (write.table's default), commas and TABs (tests/fixtures/data/make-r-quoted.R):
// each reads as R's read.table reads it, the row names under the heading R gives them, and a
// quote inside a text, which R writes \", a quote of the text.
TEST(Import, QuotedTablesWrittenByRReadAsRReadsThem)
{
    for (const char* name : {"survey", "UScereal", "quotes"}) {
        const QStringList lines = Fixture(("r-quoted/" + std::string(name) + "-expected.tsv").c_str()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_GT(lines.size(), 1) << name;
        QStringList headings = lines.front().split(u'\t');
        if (headings.front().isEmpty()) headings.front() = QStringLiteral("row.names");
        Rows rows;
        for (qsizetype k = 1; k < lines.size(); ++k) rows.push_back(lines[k].split(u'\t'));
        for (const char* separator : {"space", "comma", "tab"}) {
            const std::string file = "r-quoted/" + std::string(name) + "-" + separator + ".txt";
            Check({file.c_str(), "", headings, rows, static_cast<int>(headings.size())}, *Load(Fixture(file.c_str())));
        }
    }
    // survey's Sex, NA in one row, has its two levels.
    auto survey = Load(Fixture("r-quoted/survey-space.txt"));
    const DataModel& model = survey->Model();
    QStringList sexes = DataTest::Labels(model, model.CategoricalID(QStringLiteral("Sex")));
    sexes.sort();
    EXPECT_EQ(sexes, QStringList({"Female", "Male"}));
}

// The lines of a TAB-separated fixture: its first line split, then each other's.
std::vector<QStringList> TabLines(const char* name)
{
    std::vector<QStringList> lines;
    for (const QString& line : Fixture(name).split(u'\n', Qt::SkipEmptyParts)) lines.push_back(line.split(u'\t'));
    return lines;
}

// R's write.table without row names writes a data frame whose first column holds an empty
// text with lines that begin "" (tests/fixtures/data/make-r-empty-first.R): the empty text
// keeps its column, as R's read.table reads it, and the numbers after it theirs.
TEST(Import, EmptyTextsFirstOnALineWrittenByRKeepTheirColumn)
{
    for (const char* name : {"lead", "spaced"}) {
        std::vector<QStringList> lines = TabLines(("r-empty-first/" + std::string(name) + "-expected.tsv").c_str());
        ASSERT_GT(lines.size(), 1u) << name;
        const QStringList headings = lines.front();
        const Rows rows(lines.begin() + 1, lines.end());
        const std::string file = "r-empty-first/" + std::string(name) + ".txt";
        Check({file.c_str(), "", headings, rows, static_cast<int>(headings.size())}, *Load(Fixture(file.c_str())));
    }
    auto spaced = Load(Fixture("r-empty-first/spaced.txt"));
    const std::vector<std::optional<double>> b = Numbers(spaced->Model(), 2);
    ASSERT_EQ(b, (std::vector<std::optional<double>>{std::nullopt, 2.5, 3.0}));
    const double rMean = Fixture("r-empty-first/spaced-mean-b.txt").trimmed().toDouble();
    EXPECT_EQ((*b[1] + *b[2]) / 2, rMean);
}

// R's write.csv2, as R writes a table where the decimal mark is a comma
// (tests/fixtures/data/make-r-csv2.R), read cell by cell as R's read.csv2 reads it: texts
// holding commas, semicolons, quotes and line breaks; numbers with a decimal comma, negative,
// tiny and of fifteen digits, read as the same doubles; a column of texts that all read as
// such numbers made numbers, one that mixes them with other texts kept as written.
TEST(Import, SemicolonFilesWrittenByRReadAsRReadsThem)
{
    const QStringList columns = {"name", "x", "n", "commas", "mixed", "pointed"};
    for (const char* name : {"frame", "frame-no-row-names"}) {
        SCOPED_TRACE(name);
        const std::vector<QStringList> lines = TabLines(("r-csv2/" + std::string(name) + "-expected.tsv").c_str());
        ASSERT_GT(lines.size(), 1u);
        const QStringList& kinds = lines.front();
        auto data = Load(Fixture(("r-csv2/" + std::string(name) + ".csv").c_str()));
        const DataModel& model = data->Model();
        const SheetModel& sheet = *model.Sheet();
        const bool labelled = kinds.size() > columns.size();
        EXPECT_EQ(Headings(sheet), labelled ? QStringList{"row.names"} + columns : columns);
        ASSERT_EQ(sheet.ColumnCount(), kinds.size());
        ASSERT_EQ(sheet.RowCount(), static_cast<int>(lines.size()) - 1);
        for (int c = 0; c < sheet.ColumnCount(); ++c) {
            SCOPED_TRACE(Headings(sheet)[c].toStdString());
            if (kinds[c] == u"number") {
                ASSERT_GT(model.NumericOfColumn(c + 1), 0);
                const std::vector<std::optional<double>> values = Numbers(model, c + 1);
                for (int r = 0; r < sheet.RowCount(); ++r) {
                    const QString expected = lines[static_cast<std::size_t>(r) + 1][c];
                    if (expected.isEmpty()) EXPECT_FALSE(values[static_cast<std::size_t>(r)].has_value()) << "row " << r + 1;
                    else EXPECT_EQ(values[static_cast<std::size_t>(r)], expected.toDouble()) << "row " << r + 1;
                }
                continue;
            }
            for (int r = 0; r < sheet.RowCount(); ++r)
                EXPECT_EQ(sheet.Cell(r, c), QString(lines[static_cast<std::size_t>(r) + 1][c]).replace(u"\\n"_s, u"\n"_s))
                    << "row " << r + 1;
        }
    }
}

// What a number with a decimal comma is, as R's read.csv2 reads one.
TEST(Import, DecimalCommaNumbers)
{
    for (const char* number : {"1,5", "-2,25", "+3", ",5", "5,", "1,5e-10", "2E+3", "007", "0,0"})
        EXPECT_TRUE(DecimalComma::IsNumber(number)) << number;
    for (const char* other : {"", ",", "-", "1.5", "1,2,3", "1,5e", "e5", "1,5 kg", " 1", "NA", "1;5", "--1"})
        EXPECT_FALSE(DecimalComma::IsNumber(other)) << other;
}

TEST(Import, EmptyTextsGiveAnEmptyWindow)
{
    for (const char* name : {"empty.txt", "only_breaks.txt"}) {
        auto data = Load(Fixture(name));
        EXPECT_EQ(data->Model().Observations(), 0) << name;
        EXPECT_EQ(data->Model().OriginalVariables(), 0) << name;
        EXPECT_EQ(UBound(data->Model().Variable()), 0) << name;
    }
}

TEST(Import, BinaryFileGivesSomeSheetWithoutFault)
{
    auto data = Load(Fixture("binary.bin"));
    EXPECT_EQ(data->Model().Observations(), data->Model().Sheet()->RowCount());
    EXPECT_EQ(UBound(data->Model().Variable()), data->Model().Sheet()->ColumnCount());
}

// The table read from the text, failing when the reading searches more than three times
// its characters for line breaks and delimiters: once for the line break, once for the
// delimiter, and the first lines once more to choose it. Counted, not timed, so a loaded
// machine cannot fail it; a search that runs on into the rest of the text fails at once.
TextImport::Table ReadInLinearWork(const QString& text)
{
    const long long before = TextImport::SearchedCharacters();
    TextImport::Table table = TextImport::Read(text);
    EXPECT_LE(TextImport::SearchedCharacters() - before, 3LL * text.size());
    return table;
}

// A text without the delimiter in most lines (one column of numbers, which reads as
// comma-delimited) is split line by line, not by searching the rest of the text for each
// line: 200 000 rows read in work that grows with the rows, not with their square.
TEST(Import, ManyLinesWithoutTheDelimiterReadInLinearTime)
{
    QString text = QStringLiteral("V");
    text.reserve(1000000);
    for (int i = 0; i < 200000; ++i) text += QStringLiteral("\n12.5");
    const TextImport::Table table = ReadInLinearWork(text);
    EXPECT_EQ(table.Rows, 200000);
    EXPECT_EQ(table.ColumnCount, 1);
}

// Texts whose numeric columns must read as the numbers written: the sheet keeps every
// text, the model holds the values and the kinds.
struct TypedCase {
    const char* what;
    QByteArray bytes;
    QStringList headings;
    Rows rows;
    QStringList kinds;
    std::vector<std::vector<std::optional<double>>> numbers; // per numeric column, in order
};

void CheckTyped(const TypedCase& c)
{
    // The bytes as a file opens (UTF-8 read where it lies, anything else decoded first),
    // and their decoded text as a paste reads it.
    auto data = std::make_unique<DataWindow>();
    data->ImportBytes(c.bytes);
    auto pasted = Load(TextDecoding::Decode(c.bytes));
    EXPECT_EQ(SheetRows(*pasted->Model().Sheet()), SheetRows(*data->Model().Sheet())) << c.what;
    EXPECT_EQ(Headings(*pasted->Model().Sheet()), Headings(*data->Model().Sheet())) << c.what;
    EXPECT_EQ(Headings(*data->Model().Sheet()), c.headings) << c.what;
    EXPECT_EQ(SheetRows(*data->Model().Sheet()), c.rows) << c.what;
    EXPECT_EQ(Kinds(data->Model()), c.kinds) << c.what;
    std::size_t k = 0;
    for (int col = 1; col <= UBound(data->Model().Variable()); ++col) {
        if (data->Model().NumericOfColumn(col) == 0) continue;
        ASSERT_LT(k, c.numbers.size()) << c.what;
        EXPECT_EQ(Numbers(data->Model(), col), c.numbers[k]) << c.what << " column " << col;
        ++k;
    }
    EXPECT_EQ(k, c.numbers.size()) << c.what;
}

QByteArray FixtureBytes(const char* name)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/data/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

QByteArray Utf16(const QString& text, bool little)
{
    QByteArray bytes = little ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
    for (const QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes += little ? QByteArray{&low, 1} + QByteArray{&high, 1} : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    return bytes;
}

TEST(Import, TypedTables)
{
    const std::optional<double> NA;
    const std::vector<std::optional<double>> rColumnX = {1e-05, -8e-04, 0.5, NA, 3e10};
    const std::vector<std::optional<double>> rColumnY = {NA, 2, 3.25, 4, 5};
    // R writes a missing value as NA, unquoted: an empty cell in every column.
    const Rows rRows = {{"1e-05", "", "a"}, {"-8e-04", "2", ""}, {"0.5", "3.25", "b"}, {"", "4", "a"}, {"3e+10", "5", "b"}};
    const std::vector<TypedCase> cases = {
        {"R's write.table, TAB-separated", FixtureBytes("r-exponents.txt"), {"x", "y", "g"}, rRows, {"N", "N", "C"}, {rColumnX, rColumnY}},
        {"R's write.table, quoted and comma-separated", FixtureBytes("r-exponents.csv"), {"x", "y", "g"}, rRows, {"N", "N", "C"}, {rColumnX, rColumnY}},
        {"exponents in both cases and signs", "v\n3E+10\n-2.5e-3\n+1e2\n.5E1", {"v"}, {{"3E+10"}, {"-2.5e-3"}, {"+1e2"}, {".5E1"}}, {"N"}, {{3e10, -2.5e-3, 100, 5}}},
        {"missing-value markers first are passed over", "a,b,c\nNA,n/a,?\n.,NaN,*\n7,x,2.5",
         {"a", "b", "c"}, {{"", "n/a", "?"}, {".", "NaN", ""}, {"7", "x", "2.5"}}, {"N", "C", "N"}, {{NA, NA, 7}, {NA, NA, 2.5}}},
        {"a column of markers only is categorical", "m\nN/A\n?", {"m"}, {{"N/A"}, {"?"}}, {"C"}, {}},
        {"a quoted NA is a marker in a numeric column", "v\n\"NA\"\n4", {"v"}, {{"NA"}, {"4"}}, {"N"}, {{NA, 4}}},
        {"a quoted star is a marker in a numeric column", "v\n\"*\"\n4", {"v"}, {{"*"}, {"4"}}, {"N"}, {{NA, 4}}},
        {"underflow reads zero, overflow missing", "v\n1e-400\n-2e-324\n1e400\n4.9e-324",
         {"v"}, {{"1e-400"}, {"-2e-324"}, {"1e400"}, {"4.9e-324"}}, {"N"}, {{0.0, -0.0, NA, 4.9406564584124654e-324}}},
        {"UTF-16 little endian", Utf16(u"Ort\tWert\nZürich\t1e-05\nÅsa\t2\n"_s, true),
         {"Ort", "Wert"}, {{u"Zürich"_s, "1e-05"}, {u"Åsa"_s, "2"}}, {"C", "N"}, {{1e-05, 2}}},
        {"UTF-16 big endian", Utf16(u"Ort\tWert\nZürich\t1e-05\nÅsa\t2\n"_s, false),
         {"Ort", "Wert"}, {{u"Zürich"_s, "1e-05"}, {u"Åsa"_s, "2"}}, {"C", "N"}, {{1e-05, 2}}},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFOrt,Wert\nZ\xC3\xBCrich,3\n", {"Ort", "Wert"}, {{u"Zürich"_s, "3"}}, {"C", "N"}, {{3}}},
        {"UTF-8 with one Latin-1 byte keeps every correct letter",
         "Ort,Wert\nZ\xC3\xBCrich,1\nK\xF6ln,2\nS\xC3\xA3o Paulo,3\n\xE2\x82\xAC,4\n\xF0\x9F\x98\x80,5\n",
         {"Ort", "Wert"}, {{u"Zürich"_s, "1"}, {u"Köln"_s, "2"}, {u"São Paulo"_s, "3"}, {u"€"_s, "4"}, {u"\U0001F600"_s, "5"}},
         {"C", "N"}, {{1, 2, 3, 4, 5}}},
        {"truncated and overlong UTF-8 sequences read byte by byte", "a\n\xC3\n\xC0\xAF\n\xE2\x82\n",
         {"a"}, {{u"Ã"_s}, {u"À¯"_s}, {u"â\u0082"_s}}, {"C"}, {}},
    };
    for (const TypedCase& c : cases) CheckTyped(c);
}

// Classification, the sheet's values and sorting agree on exponent cells.
TEST(Import, ExponentCellsSortByValue)
{
    auto data = Load("v\n1e-05\n-8e-04\n3E+10\n\"NA\"\n2");
    data->DataBox_SortColumn(0);
    QStringList sorted;
    for (int r = 0; r < data->Model().Sheet()->RowCount(); ++r) sorted << data->Model().Sheet()->Cell(r, 0);
    EXPECT_EQ(sorted, QStringList({"-8e-04", "1e-05", "2", "3E+10", "NA"}));
}

// One wide heading line, then many blank lines, then one data line: the blank lines cost
// nothing and the sheet holds only the cells read.
TEST(Import, WideLineThenManyBlankLines)
{
    QString text;
    for (int k = 0; k < 10000; ++k) text += QStringLiteral("h%1,").arg(k);
    text.chop(1);
    text += QString(100000, u'\n');
    text += QStringLiteral("1,2,3");
    const TextImport::Table table = ReadInLinearWork(text);
    EXPECT_EQ(table.Rows, 1);
    EXPECT_EQ(table.ColumnCount, 10000);
    std::size_t reserved = 0;
    for (const auto& column : table.Columns) reserved += column.Capacity();
    EXPECT_LE(reserved, 2u * 10000u);
}

// A table large enough to be read a block of rows at a time, the columns side by side:
// texts repeated and distinct, numbers, stars, short lines, blank lines and a line that
// widens the table part way through read as the same rules read a small table.
TEST(Import, LargeTableReadsAsASmallOneWould)
{
    constexpr int rows = 30000;
    constexpr int widenedAt = 20000;
    QString text = QStringLiteral("id,x,g,y\n");
    Rows expected;
    for (int r = 1; r <= rows; ++r) {
        QStringList cells = {u"id%1"_s.arg(r), QString::number(r * 0.25), u"g%1"_s.arg(r % 7), QString::number(r % 11)};
        if (r % 17 == 0) cells[2] = QStringLiteral("*");
        if (r % 13 == 0) cells = cells.mid(0, 2);
        if (r == widenedAt) cells << QStringLiteral("a") << QString() << QStringLiteral("5");
        text += cells.join(u',') + u'\n';
        if (r % 101 == 0) text += QStringLiteral(" \n\n");
        for (QString& cell : cells)
            if (cell == u"*") cell.clear();
        while (cells.size() < 4) cells << QString();
        expected.push_back(cells);
    }
    for (QStringList& cells : expected)
        while (cells.size() < 7) cells << QString();
    const TextImport::Table table = TextImport::Read(text);
    ASSERT_EQ(table.Rows, rows);
    ASSERT_EQ(table.ColumnCount, 7);
    EXPECT_EQ(table.OriginalVariables, 7);
    EXPECT_EQ(table.Headings[3], u"y"_s);
    EXPECT_TRUE(table.Headings[4].isEmpty());
    for (int r = 0; r < rows; ++r) {
        QStringList cells;
        for (int k = 0; k < 7; ++k) cells << table.Columns[static_cast<std::size_t>(k)].Text(r);
        ASSERT_EQ(cells, expected[static_cast<std::size_t>(r)]) << "row " << r + 1;
    }
    // Each column's texts are numbered in order of first appearance, whichever thread
    // read them.
    const CellColumn& groups = table.Columns[2];
    EXPECT_EQ(groups.TextOfCode(1), u"g1"_s);
    EXPECT_EQ(groups.TextOfCode(7), u"g0"_s);
    EXPECT_EQ(table.Columns[0].Texts(), rows);
}

// A file is read whole, however its size compares with the pieces the system reads, and
// when it is large enough (9 MB) for its buffer to ask for large pages.
TEST(Import, FileBytesAreReadWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("table.txt"));
    QByteArray written;
    for (int r = 0; r < 800000; ++r) written += "row\t" + QByteArray::number(r) + "\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(written), written.size());
    file.close();
    QByteArray bytes = "left over";
    QString reason = QStringLiteral("left over");
    ASSERT_TRUE(FileBytes::Read(path, bytes, reason));
    EXPECT_EQ(bytes, written);
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_FALSE(FileBytes::Read(folder.filePath(QStringLiteral("missing.txt")), bytes, reason));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(reason, QStringLiteral("No such file or directory"));
}

// Everything a reading gives, cell by cell, for comparing two readings.
QStringList Everything(const TextImport::Table& table)
{
    QStringList all = {table.Refusal, table.Widths, QString::number(table.Rows), QString::number(table.ColumnCount),
                       QString::number(table.OriginalVariables), table.Classify ? u"classify"_s : u"not"_s};
    for (const QString& heading : table.Headings) all << u"heading "_s + heading;
    for (const CellColumn& column : table.Columns) {
        all << u"column of %1, room for %2"_s.arg(column.Size()).arg(column.Capacity());
        for (int r = 0; r < column.Size(); ++r) all << column.Text(r);
    }
    return all;
}

// The text with the last field of its first line quoted, so that it is read through the
// search that minds quoted bytes, with the same fields.
QString LastHeadingQuoted(const QString& text)
{
    const auto lineEnd = text.indexOf(QRegularExpression(u"[\r\n]"_s));
    auto fieldBegin = lineEnd;
    while (fieldBegin > 0 && !u" ,\t"_s.contains(text[fieldBegin - 1])) --fieldBegin;
    return text.left(fieldBegin) + u'"' + text.mid(fieldBegin, lineEnd - fieldBegin) + u'"' + text.mid(lineEnd);
}

// A text in which nothing is quoted has each line's fields found in one pass with its line
// break; the same text with one heading quoted is read by the general search. Both read
// alike: blanks trimmed, empty fields kept, line breaks of every kind, fields and lines
// longer than the pass's 64-byte steps, blank lines, and lines too wide for a sheet.
TEST(Import, UnquotedTextsReadAsQuotedOnesDo)
{
    const QString longField = QString(150, u'x');
    const QString wideTabs = QString(TextImport::MaxColumns, u'\t');
    QString spacedRow;
    for (std::size_t k = 0; k < TextImport::MaxColumns; ++k) spacedRow += u"1 "_s;
    const std::vector<std::pair<const char*, QString>> cases = {
        {"TAB: blanks around fields, empty fields, stars", u"a\tb\n 1 \t*\t\n\t 2\n\t\t\n*\t3 \n"_s},
        {"comma: blanks, a blank line of commas", u" a ,b\n1 ,2\n,,,\n , \n3,\n"_s},
        {"space: blanks at the line ends", u"a b\n 1 2 \n3 4 \n 5 6\n 7\n \n"_s},
        {"space: row labels with a blank after", u"a b\nr1 1 2 \nr2 3 4 \n"_s},
        {"CR-LF, CR and LF mixed, blank lines", u"a,b\r\n\r\r\n1,2\r\r\n3,4\n\n5,6\r"_s},
        {"no break at the end", u"a\tb\n1\t2"_s},
        {"the non-breaking space is blank", u"a,b\n\u00A0\n1,\u00A0\n"_s},
        {"long fields and lines", u"a\tb\n"_s + longField + u"\t"_s + longField + u"\n1\t2\n"_s + longField + u"\n"_s},
        {"a line too wide", u"a\tb\n1\t2\n"_s + wideTabs + u"3\n"_s},
        {"a blank line of many delimiters", u"a,b\n"_s + QString(2 * TextImport::MaxColumns, u',') + u"\n1,2\n"_s},
        {"a space-delimited line as wide as a sheet, a blank after", u"a b\n"_s + spacedRow + u"\n"_s},
        {"a space-delimited line wider than a sheet", u"a b\n"_s + spacedRow + u"2\n"_s},
    };
    for (const auto& [what, text] : cases) {
        const QString quoted = LastHeadingQuoted(text);
        ASSERT_NE(quoted, text) << what;
        EXPECT_EQ(Everything(TextImport::Read(text)), Everything(TextImport::Read(quoted))) << what;
    }
}

// The text read a block at a time as a file is read: into a buffer of step bytes, after
// those the last block left unread, the buffer doubled when they fill more than half of it;
// nothing when its first block does not suit.
std::optional<TextImport::Table> ReadInBlocks(std::string_view text, std::size_t step, const TextImport::Progress& progress = {})
{
    TextImport::BlockReading reading(TextSurvey::Of(text), text.size(), progress);
    std::string block;
    std::size_t room = step;
    for (std::size_t next = 0;;) {
        if (block.size() > room / 2) room *= 2;
        const std::string_view fresh = text.substr(next, room - block.size());
        next += fresh.size();
        block += fresh;
        const bool last = fresh.empty();
        const std::size_t read = reading.Read(block, last);
        if (reading.Unsuited()) return std::nullopt;
        if (last || reading.Ended()) break;
        block.erase(0, read);
    }
    return reading.Finish();
}

// A text read a block at a time reads as the whole text does, wherever the blocks end: in
// a field, between a CR and its LF, in a line that widens the table or is too wide for a
// sheet. A text whose first block holds its first lines suits.
TEST(Import, TextsReadInBlocksReadAsWholeTexts)
{
    std::string wide = "a,b\n1,2\n";
    for (std::size_t k = 0; k <= TextImport::MaxColumns; ++k) wide += "1,";
    wide += "\n3,4\n";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"TAB, CR-LF, row labels, stars, blanks, a long field",
         "\r\n\r\na\tb\r\nr1\t 1 \t*\r\n\r\nr2\t\t2\r\nr3\t" + std::string(150, 'x') + "\t3\r\n"},
        {"comma, CR alone, no break at the end", "a,b\r1,2\r,,\r3,4"},
        {"line breaks of every kind, a CR at the end", "a,b\n1,2\r\n3,4\r5,6\n\r7,8\r"},
        {"space-delimited, blanks at the line ends", "a b\n 1 2 \n3 4\n 5 6 \n"},
        {"one column", "v\n1\n2.5\n\nx\n"},
        {"a line that widens the table", "a,b\n1,2\n3,4,5,6\n7\n"},
        {"a line too wide for a sheet", wide},
        {"semicolons, decimal commas", "a;b;c\n1,5;x;2\n-2,25;y,z;3\n"},
        {"semicolons after a heading's comma", "Preis, netto;Menge\r\n\r\n1,5;2\r\n3;4,5\r\n"},
        {"commas after a heading's semicolon", "a;b,c\n\n1,2\n3;4,5\n"},
    };
    for (const auto& [what, text] : cases) {
        const QStringList whole = Everything(TextImport::ReadUtf8(text));
        // Every block size up to past the first lines, and a few around the text's size.
        std::vector<std::size_t> steps = {text.size() / 3, text.size() / 2, text.size() - 1, text.size(), text.size() + 1};
        for (std::size_t step = 1; step <= std::min<std::size_t>(text.size(), 64); ++step) steps.push_back(step);
        for (const std::size_t step : steps) {
            const std::optional<TextImport::Table> blocks = ReadInBlocks(text, step);
            if (step >= text.size()) {
                ASSERT_TRUE(blocks.has_value()) << what;
            }
            if (blocks) {
                ASSERT_EQ(Everything(*blocks), whole) << what << ", blocks of " << step;
            }
        }
    }
    // Texts of random lines of the bytes that matter, runs of spaces made single.
    std::mt19937 random(62);
    const std::string alphabet = "a1* \t,;\r\n";
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const auto length = std::uniform_int_distribution<std::size_t>(1, 200)(random);
        while (text.size() < length) {
            const char c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
            if (c != ' ' || text.empty() || text.back() != ' ') text += c;
        }
        const QStringList whole = Everything(TextImport::ReadUtf8(text));
        for (const std::size_t step : {std::size_t{1}, std::size_t{2}, std::size_t{7}, length / 2, length}) {
            const std::optional<TextImport::Table> blocks = ReadInBlocks(text, step);
            if (blocks) {
                ASSERT_EQ(Everything(*blocks), whole) << testing::PrintToString(text) << ", blocks of " << step;
            }
        }
    }
    // Enough rows for the columns to take them a block of rows at a time while the text's
    // blocks are read.
    std::string large = "id,x,g\n";
    for (int r = 1; r <= 30000; ++r) large += "id" + std::to_string(r) + "," + std::to_string(r * 0.25) + ",g" + std::to_string(r % 7) + "\r\n";
    for (const std::size_t step : {4093, 65536, 333333}) {
        const std::optional<TextImport::Table> blocks = ReadInBlocks(large, step);
        ASSERT_TRUE(blocks.has_value()) << step;
        EXPECT_EQ(Everything(*blocks), Everything(TextImport::ReadUtf8(large))) << step;
    }
#ifdef __linux__
    // Confined to one core, the rows go to the columns in smaller blocks and at once; the
    // progress is told as often as on several cores, not once per smaller block.
    int reports = 0;
    const auto count = [&](double) {
        ++reports;
        return true;
    };
    const QStringList everything = Everything(TextImport::ReadUtf8(large, count));
    const int reportsOnSeveral = reports;
    std::optional<TextImport::Table> oneCore;
    QStringList oneCoreWhole;
    OnOneCore([&] {
        oneCore = ReadInBlocks(large, 65536);
        reports = 0;
        oneCoreWhole = Everything(TextImport::ReadUtf8(large, count));
    });
    ASSERT_TRUE(oneCore.has_value());
    EXPECT_EQ(Everything(*oneCore), everything);
    EXPECT_EQ(oneCoreWhole, everything);
    EXPECT_EQ(reports, reportsOnSeveral);
#endif
    // A text to be resolved first (a quote, a run of spaces) or decoded does not suit; one
    // whose first lines a block does not hold is not begun.
    for (const char* text : {"a,\"b\"\n1,2\n", "a  b\n1 2\n", "a,b\n\xC3\xA9,2\n"})
        EXPECT_FALSE(TextImport::BlockReading::Suits(TextSurvey::Of(text))) << text;
    for (const char* head : {"a\tb\n1\t2", "a b\n1 2\n3"})
        EXPECT_TRUE(TextImport::BlockReading::Begins(head)) << head;
    for (const char* head : {"a\tb\t1\t2", "a b\n1 2", "\n\n", "{1,2}\n", "a\t\"b\"\n1\t2\n"})
        EXPECT_FALSE(TextImport::BlockReading::Begins(head)) << head;
}

#ifdef __linux__
// A file read in blocks of fewer cells than the columns take at a time on several cores
// tells its progress as the cells go to the columns, about every 65,000 of them, on one core
// and on several alike (on several, it once told nothing until the end); told to stop, the
// reading ends at once with no table.
TEST(Import, BlocksOfAFileTellTheirProgress)
{
    std::string text = "id\tx\tg\n";
    for (int r = 1; r <= 100000; ++r) text += "id" + std::to_string(r) + "\t" + std::to_string(r) + ".25\tg" + std::to_string(r % 5) + "\n";
    // Blocks of about 10,000 lines: 30,000 cells each, 300,000 in all.
    constexpr std::size_t step = 200000;
    const QStringList whole = Everything(TextImport::ReadUtf8(text));
    const auto check = [&](const char* cores) {
        int reports = 0;
        const std::optional<TextImport::Table> read = ReadInBlocks(text, step, [&](double) {
            ++reports;
            return true;
        });
        ASSERT_TRUE(read.has_value()) << cores;
        EXPECT_EQ(Everything(*read), whole) << cores;
        EXPECT_GE(reports, 3) << cores;
        int asked = 0;
        const std::optional<TextImport::Table> stopped = ReadInBlocks(text, step, [&](double) {
            ++asked;
            return false;
        });
        ASSERT_TRUE(stopped.has_value()) << cores;
        EXPECT_TRUE(stopped->Stopped) << cores;
        EXPECT_EQ(asked, 1) << cores;
    };
    check("several cores");
    OnOneCore([&] { check("one core"); });
}
#endif

// Rows of a text column and a number column, CR-LF ended, from row first on, until the
// text holds at least size bytes.
void AppendRows(QByteArray& text, qint64 size, int first = 1)
{
    for (int r = first; text.size() < size; ++r) text += "r" + QByteArray::number(r) + "\t" + QByteArray::number(r) + ".5\r\n";
}

// Files large enough to be read a piece at a time: one whose CR-LF pair is split by the
// first piece's end, one with a line longer than many pieces, and that one rewritten while
// its lines are read (so read again). Each reads as its bytes read whole.
TEST(Import, FilesLargerThanABlockReadAsTheirBytes)
{
    constexpr qint64 piece = FileTable::PieceBytes;
    QByteArray split = "name\tvalue\r\n";
    AppendRows(split, piece - 100);
    split += "pad\t" + QByteArray(piece - 1 - split.size() - 4, 'x') + "\r\n";
    ASSERT_EQ(split.at(piece - 1), '\r');
    AppendRows(split, FileTable::LargeFileBytes + 2000, 1000000);
    QByteArray longLine = "name\tvalue\n";
    AppendRows(longLine, 1000000);
    longLine += "long\t" + QByteArray(FileTable::LargeFileBytes + 100000, 'y') + "\n";
    AppendRows(longLine, longLine.size() + 2000, 1000000);

    // Space-delimited, its only pair of spaces cut in two by the end of the first piece the
    // survey reads (256 KB): the pair is seen, so the text is resolved and read whole.
    QByteArray spaced = "name value\n";
    for (int r = 1; spaced.size() < (qint64{1} << 18) - 100; ++r) spaced += "r" + QByteArray::number(r) + " " + QByteArray::number(r) + ".5\n";
    const qint64 pair = (qint64{1} << 18) - 1;
    spaced += "pad" + QByteArray(pair - spaced.size() - 3, 'x') + "  7\n";
    ASSERT_EQ(spaced.mid(pair - 1, 3), "x  ");
    for (int r = 1000000; spaced.size() < FileTable::LargeFileBytes + 2000; ++r)
        spaced += "r" + QByteArray::number(r) + " " + QByteArray::number(r) + ".5\n";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("large.txt"));
    const QByteArray name = QFile::encodeName(path);
    auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    for (const QByteArray* bytes : {&split, &longLine, &spaced}) {
        write(*bytes);
        const FileTable::Reading reading = FileTable::Read(name);
        EXPECT_TRUE(reading.Failure.isEmpty());
        EXPECT_EQ(Everything(reading.Table), Everything(TextImport::ReadBytes(*bytes)));
    }
    // The first two reports are the survey's, one per 8 MB and one at the end; the third is
    // the lines'.
    int reports = 0;
    const FileTable::Reading reread = FileTable::Read(name, [&](double) {
        if (++reports == 3) write(split);
        return true;
    });
    EXPECT_GE(reports, 3);
    EXPECT_TRUE(reread.Failure.isEmpty());
    EXPECT_EQ(reread.Stamp, DiskStamp::Of(name));
    EXPECT_EQ(Everything(reread.Table), Everything(TextImport::ReadBytes(split)));
}

// The double a text names, to the nearest (std::from_chars rounds correctly), and the double
// R wrote for it as a hexadecimal fraction ("-0x1.8p+1", "Inf").
double Nearest(std::string_view text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
double FromHexadecimal(std::string_view text)
{
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    double value = std::numeric_limits<double>::infinity();
    if (text.substr(0, 2) == "0x") std::from_chars(text.data() + 2, text.data() + text.size(), value, std::chars_format::hex);
    return negative ? -value : value;
}

// Number texts that are hard to read to the nearest double (tests/fixtures/data/
// make-r-hard-numbers.R: R's 15 digits, 16 and 17 across the range of doubles, subnormals,
// powers of ten past those a double holds exactly, exact halves between two doubles), each
// beside the double R reads for it. Read whole and a block at a time, every cell holds R's
// double to the last bit, but for the few texts R's reader rounds away from the nearest
// double (and the one just below the largest's half step, which R reads as infinite), which
// hold the nearest.
TEST(Import, HardNumbersReadAsRReadsThem)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/data/r-hard-numbers.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    std::vector<std::string_view> written;
    std::vector<double> expected;
    int awayFromR = 0;
    for (std::size_t line = text.find('\n') + 1; line < text.size();) {
        const std::size_t tab = text.find('\t', line);
        const std::size_t end = text.find('\n', tab);
        written.push_back(text.substr(line, tab - line));
        const double r = FromHexadecimal(text.substr(tab + 1, end - tab - 1));
        const double nearest = Nearest(written.back());
        awayFromR += std::bit_cast<std::uint64_t>(r) != std::bit_cast<std::uint64_t>(nearest);
        expected.push_back(nearest);
        line = end + 1;
    }
    ASSERT_GT(written.size(), 7000u);
    // R's double is the nearest for all but a handful: the rest are checked against R's.
    EXPECT_LE(awayFromR, 3);
    std::optional<TextImport::Table> blocks = ReadInBlocks(text, 4096);
    ASSERT_TRUE(blocks);
    for (const TextImport::Table& table : {TextImport::ReadBytes(bytes), *blocks}) {
        ASSERT_EQ(table.Rows, static_cast<int>(written.size()));
        const auto numbers = table.Columns[0].Numbers();
        ASSERT_TRUE(numbers);
        for (std::size_t row = 0; row < written.size(); ++row)
            EXPECT_EQ(std::bit_cast<std::uint64_t>((*numbers)[row + 1]), std::bit_cast<std::uint64_t>(expected[row]))
                << written[row];
    }
}

TEST(Import, NotEmpty)
{
    EXPECT_FALSE(TextImport::NotEmpty(u" \t,,\u00A0"));
    EXPECT_TRUE(TextImport::NotEmpty(u" ,a"));
}

} // namespace
