// Every format opens to R's reading of the same file (tests/fixtures/foreign, made by
// make-fixtures.R): the same headings, the same cells, labelled values as their labels,
// missing values empty, numbers to the last bit. A damaged file of each kind is refused
// with a reason and gives no table.
#include "formats/ForeignFile.h"

#include "common/TestFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <charconv>
#include <vector>

namespace {

const QString folder = QStringLiteral(TAVRIN_FIXTURES "/foreign/");

// One file of each format, all holding the same table.
constexpr const char* fixtures[] = {"people.sav", "people.zsav", "people.por", "people.dta",
                                    "people.xpt", "people.sas7bdat", "people.xlsx", "people.ods"};

// R's write.csv of texts: every field quoted, "" a quote.
std::vector<std::vector<QString>> ReadQuotedCsv(const QString& path)
{
    const QString text = QString::fromUtf8(TestFiles::Bytes(path));
    std::vector<std::vector<QString>> rows(1);
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            rows.back().push_back(field);
            field.clear();
        } else if (c == u'\n') {
            rows.back().push_back(field);
            field.clear();
            rows.emplace_back();
        }
    }
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

FileTable::Reading ReadFixture(const QString& path, const ForeignRead::SheetChoice& choose = {})
{
    return ForeignFile::Read(QFile::encodeName(path), ForeignFile::FormatOf(path), -1, {}, choose);
}

// The cell as R read it: empty for missing; a number to the last bit; else the same text.
void ExpectCell(const CellColumn& column, int row, const QString& expected)
{
    if (expected.isEmpty()) {
        EXPECT_EQ(column.KindAt(row), CellColumn::Kind::Empty) << column.Text(row).toStdString();
        return;
    }
    if (column.KindAt(row) == CellColumn::Kind::Fixed || column.KindAt(row) == CellColumn::Kind::Scientific) {
        const QByteArray bytes = expected.toLatin1();
        double value = 0.0;
        const auto [end, error] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
        ASSERT_TRUE(error == std::errc() && end == bytes.constData() + bytes.size()) << expected.toStdString() << " is no number";
        EXPECT_EQ(column.Value(row), value) << expected.toStdString();
        return;
    }
    EXPECT_EQ(column.Text(row).toStdString(), expected.toStdString());
}

// The file read as R read it (its .expected.csv): the same headings, cells and rows.
void ExpectAsRReadsIt(const QString& path)
{
    const FileTable::Reading reading = ReadFixture(path);
    ASSERT_TRUE(reading.Failure.isEmpty()) << reading.Failure.toStdString();
    const TextImport::Table& table = reading.Table;
    const std::vector<std::vector<QString>> expected = ReadQuotedCsv(path + QStringLiteral(".expected.csv"));
    ASSERT_GE(expected.size(), 2u);
    const std::size_t columns = expected[0].size();
    ASSERT_EQ(table.Headings.size(), columns);
    ASSERT_EQ(table.Columns.size(), columns);
    EXPECT_EQ(table.OriginalVariables, static_cast<int>(columns));
    EXPECT_TRUE(table.Classify);
    ASSERT_EQ(table.Rows, static_cast<int>(expected.size() - 1));
    for (std::size_t c = 0; c < columns; ++c) {
        SCOPED_TRACE(expected[0][c].toStdString());
        EXPECT_EQ(table.Headings[c].toStdString(), expected[0][c].toStdString());
        ASSERT_EQ(table.Columns[c].Size(), table.Rows);
        for (int row = 0; row < table.Rows; ++row) {
            SCOPED_TRACE(row);
            ExpectCell(table.Columns[c], row, expected[static_cast<std::size_t>(row) + 1][c]);
        }
    }
}

} // namespace

TEST(ForeignFile, EveryFormatOpensAsRReadsIt)
{
    for (const char* file : fixtures) {
        SCOPED_TRACE(file);
        ExpectAsRReadsIt(folder + QLatin1String(file));
    }
}

// The edges of each format, made by make-edge-fixtures.R: date-times before 1970 and before
// 1960 to the millisecond; numbers past a transport file's range, which R reads as Inf;
// a Stata long string; a sheet's table written from C5, blank headings beside a merge, and
// R's row names under a heading cell holding an empty text (which the opening names
// "row.names", as it names a text file's).
TEST(ForeignFile, TheEdgesOfEachFormatOpenAsRReadsThem)
{
    for (const char* file : {"before1970.sav", "before1970.dta", "before1970.xpt", "before1970.sas7bdat", "before1970.xlsx",
                             "beyond.xpt", "longtext.dta", "offset.xlsx", "merged.xlsx", "rownames.xlsx"}) {
        SCOPED_TRACE(file);
        ExpectAsRReadsIt(folder + QLatin1String(file));
    }
}

TEST(ForeignFile, AWorkbookOfSeveralSheetsOpensTheOneChosen)
{
    for (const char* file : {"people.xlsx", "people.ods"}) {
        SCOPED_TRACE(file);
        const QString path = folder + QLatin1String(file);
        QStringList asked;
        const FileTable::Reading chosen = ReadFixture(path, [&asked](const QStringList& names) {
            asked = names;
            return std::optional<int>(1);
        });
        EXPECT_EQ(asked, (QStringList{QStringLiteral("people"), QStringLiteral("other")}));
        ASSERT_TRUE(chosen.Failure.isEmpty()) << chosen.Failure.toStdString();
        ASSERT_EQ(chosen.Table.Headings, (std::vector<QString>{QStringLiteral("x"), QStringLiteral("y")}));
        ASSERT_EQ(chosen.Table.Rows, 2);
        EXPECT_EQ(chosen.Table.Columns[0].Value(1), 20.0);
        EXPECT_EQ(chosen.Table.Columns[1].Text(0), QStringLiteral("p"));

        const FileTable::Reading cancelled = ReadFixture(path, [](const QStringList&) { return std::optional<int>(); });
        EXPECT_TRUE(cancelled.Stopped);
        EXPECT_TRUE(cancelled.Failure.isEmpty());
        EXPECT_EQ(cancelled.Table.Rows, 0);
    }
}

TEST(ForeignFile, ADamagedFileOfEachKindIsRefusedWithAReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* file : fixtures) {
        const QByteArray whole = TestFiles::Bytes(folder + QLatin1String(file));
        ASSERT_FALSE(whole.isEmpty());
        QByteArray garbage(static_cast<qsizetype>(whole.size()), '\0');
        for (qsizetype i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 131 + 7) % 251);
        const std::pair<const char*, QByteArray> damages[] = {
            {"truncated", whole.left(whole.size() / 2)},
            {"garbage", garbage},
            {"empty", QByteArray()},
        };
        for (const auto& [damage, bytes] : damages) {
            SCOPED_TRACE(std::string(file) + " " + damage);
            const QString path = dir.filePath(QLatin1String(file));
            ASSERT_TRUE(TestFiles::Write(path, bytes));
            const FileTable::Reading reading = ReadFixture(path);
            // In the file's terms, never the library's ("Unable to read from file").
            EXPECT_TRUE(reading.Failure.startsWith(QLatin1String("It is damaged"))) << reading.Failure.toStdString();
            EXPECT_FALSE(reading.Stopped);
            EXPECT_EQ(reading.Table.Rows, 0);
            EXPECT_TRUE(reading.Table.Columns.empty());
        }
    }
}

TEST(ForeignFile, ALengthPastTheFilesEndIsDamageNotAShortageOfMemory)
{
    // A Stata long string (strL) whose length runs far past the end of the file.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes = TestFiles::Bytes(folder + QStringLiteral("longtext.dta"));
    // "GSO", the string's number (4 bytes) and observation (8), its type, then its length.
    const qsizetype gso = bytes.indexOf("GSO");
    ASSERT_GE(gso, 0);
    ASSERT_EQ(static_cast<unsigned char>(bytes[gso + 15]), 0x82u); // a text
    for (int k = 0; k < 4; ++k) bytes[gso + 16 + k] = static_cast<char>(k == 3 ? 0x7f : 0xff);
    const QString path = dir.filePath(QStringLiteral("longtext.dta"));
    ASSERT_TRUE(TestFiles::Write(path, bytes));
    const FileTable::Reading reading = ReadFixture(path);
    EXPECT_EQ(reading.Failure.toStdString(), "It is damaged or is not a Stata data file (a length it gives runs past the end of the file)");
    EXPECT_EQ(reading.Table.Rows, 0);
}

TEST(ForeignFile, AFileWhoseCellsWouldNotFitIsRefusedWithTheSizes)
{
    for (const char* file : fixtures) {
        SCOPED_TRACE(file);
        const QString path = folder + QLatin1String(file);
        const FileTable::Reading reading = ForeignFile::Read(QFile::encodeName(path), ForeignFile::FormatOf(path), 100, {}, {});
        EXPECT_TRUE(reading.Failure.startsWith(QStringLiteral("It needs about"))) << reading.Failure.toStdString();
        EXPECT_EQ(reading.Table.Rows, 0);
    }
}

TEST(ForeignFile, TheNameTellsTheFormatAndATextFileIsNone)
{
    EXPECT_EQ(ForeignFile::FormatOf(QStringLiteral("a/b/Survey.SAV")), ForeignFile::Format::Sav);
    EXPECT_EQ(ForeignFile::FormatOf(QStringLiteral("x.zsav")), ForeignFile::Format::Sav);
    EXPECT_EQ(ForeignFile::FormatOf(QStringLiteral("x.sas7bdat")), ForeignFile::Format::Sas7bdat);
    EXPECT_EQ(ForeignFile::FormatOf(QStringLiteral("x.Xlsx")), ForeignFile::Format::Xlsx);
    EXPECT_EQ(ForeignFile::FormatOf(QStringLiteral("x.csv")), ForeignFile::Format::None);
    EXPECT_EQ(ForeignFile::FormatOf(QStringLiteral("sav")), ForeignFile::Format::None);
}
