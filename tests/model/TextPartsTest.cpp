// A text with nothing quoted is read in parts side by side, cut at line starts: the table
// must be the one a reading of its lines in turn gives, wherever the cuts fall and however
// many threads read the parts.
#include "common/OnOneCore.h"
#include "model/CellColumn.h"
#include "model/ImportParts.h"
#include "model/TextImport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>


namespace {

// Everything a table holds, numbers by their bits and each column's distinct texts in their
// order, so that two readings compare whole.
std::string Whole(const TextImport::Table& table)
{
    std::string out = "refusal: " + table.Refusal.toStdString() + " stopped: " + std::to_string(table.Stopped) +
                      " rows: " + std::to_string(table.Rows) + " columns: " + std::to_string(table.ColumnCount) + "/" +
                      std::to_string(table.OriginalVariables) + " classify: " + std::to_string(table.Classify) +
                      " widths: " + table.Widths.toStdString() + "\n";
    for (std::size_t c = 0; c < table.Columns.size(); ++c) {
        const CellColumn& column = table.Columns[c];
        out += "[" + (c < table.Headings.size() ? table.Headings[c].toStdString() : std::string("?")) + "] unequal " +
               std::to_string(column.TextsUnequal()) + " texts";
        for (int code = 1; code <= column.Texts(); ++code) out += " " + column.TextOfCode(code).toStdString();
        out += "\n";
        for (int row = 0; row < column.Size(); ++row) {
            out += " " + std::to_string(static_cast<int>(column.KindAt(row))) + ":" + column.Text(row).toStdString();
            if (column.Codes()) out += "#" + std::to_string(column.Code(row));
            if (column.Numbers()) {
                char bits[24];
                std::snprintf(bits, sizeof bits, "=%016llx",
                              static_cast<unsigned long long>(std::bit_cast<std::uint64_t>((*column.Numbers())[static_cast<std::size_t>(row) + 1])));
                out += bits;
            }
        }
        out += "\n";
    }
    return out;
}

// The text read with its parts cut at most every bytes bytes.
std::string ReadInPartsOf(const std::string& text, std::size_t bytes, const TextImport::Progress& progress = {})
{
    const TextImport::LoweredPartBytes lowered(bytes);
    return Whole(TextImport::ReadUtf8(text, progress));
}

// The whole text in one part, on one thread: the lines read in turn.
std::string ReadInTurn(const std::string& text) { return ReadInPartsOf(text, std::numeric_limits<std::size_t>::max()); }

// A random text of the shapes that matter: numbers of every form (shortest ones, and
// others kept as text), texts differing only in case, empty and missing cells, lines
// shorter and longer than the heading, blank lines, every kind of line break, and the last
// line with or without its break.
std::string RandomText(std::mt19937& random)
{
    static const char* const cells[] = {"1",   "-0",  "2.5", "1e-05", "-8e-04", "3e+10", "1.50", "007", "1E5", "0.1",
                                        "123456789012345678", "a",   "A",   "b b", "NA",  "*",  "",    "x1",  "-", "1,5"};
    static const char* const breaks[] = {"\n", "\r\n", "\r"};
    static const char delimiters[] = {'\t', ',', ' ', ';'};
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    const char delimiter = delimiters[pick(4)];
    const bool mixedBreaks = pick(4) == 0;
    const char* lineBreak = breaks[pick(3)];
    const std::size_t columns = 1 + pick(4);
    const std::size_t lines = 2 + pick(9);
    std::string text;
    for (std::size_t line = 0; line < lines; ++line) {
        // Now and then a blank line, or a line a field shorter or longer than the rest.
        if (line > 0 && pick(8) == 0) {
            text += mixedBreaks ? breaks[pick(3)] : lineBreak;
            continue;
        }
        const std::size_t fields = line > 0 && pick(6) == 0 ? columns + pick(3) : line > 0 && pick(8) == 0 ? columns - 1 + (columns == 1) : columns;
        for (std::size_t k = 0; k < fields; ++k) {
            if (k > 0) text += delimiter;
            std::string cell = line == 0 ? "h" + std::to_string(k) : cells[pick(std::size(cells))];
            // No cell may make a run of spaces or an empty field of a space-delimited text.
            if (delimiter == ' ' && (cell.empty() || cell.find(' ') != std::string::npos)) cell = "e";
            if (delimiter == ',' && cell == "1,5") cell = "1.5";
            text += cell;
        }
        if (line + 1 < lines || pick(2) == 0) text += mixedBreaks ? breaks[pick(3)] : lineBreak;
    }
    return text;
}

// Named texts whose reading in parts once could differ from a reading in turn, and random
// ones: each read with parts cut at most every 1, 2, ... bytes (a cut tried at every byte),
// on several threads and on one, gives the table of its lines read in turn; refusals too.
TEST(TextParts, EveryCutGivesTheTableOfTheLinesReadInTurn)
{
    std::vector<std::pair<std::string, std::string>> cases = {
        {"numbers of every form, CR-LF", "x\ty\r\n1\t2.5\r\n-0\t1e-05\r\n1.50\t007\r\n3e+10\t123456789012345678\r\n"},
        {"texts, levels in their first order", "g,h\nb,B\na,b\nB,a\nb,c\n"},
        {"empty and missing cells", "a\tb\tc\n\t*\tNA\n1\t\t\nNA\tNA\t*\n"},
        {"a line longer than the rest, then shorter", "a,b\n1,2\n3,4,5,6\n7\n8,9\n"},
        {"CR endings, no break at the end", "a,b\r1,2\r3,4\r5,6"},
        {"breaks of every kind, blank lines", "a,b\n\n1,2\r\n\r\n3,4\r\r5,6\n\r7,8\r"},
        {"row labels", "x\ty\nr1\t1\t2\nr2\t3\t4\nr3\t5\t6\n"},
        {"data lines ending in an empty field", "x\ty\n1\t2\t\n3\t4\t\n"},
        {"space-delimited", "a b\n 1 2 \n3 4\n 5 6 \n"},
        {"semicolons, decimal commas", "a;b;c\n1,5;x;2\n-2,25;y,z;3\n0,5;;NA\n"},
        {"a long line among short ones", "v,w\n1,2\n" + std::string(300, 'q') + "," + std::string(200, '7') + "\n3,4\n"},
    };
    std::mt19937 random(91);
    for (int k = 0; k < 40; ++k) cases.emplace_back("random text " + std::to_string(k), RandomText(random));
    // The named cases also with a row bound their data lines pass, which refuses them at the
    // same line.
    const std::size_t named = 11;
    for (const bool bounded : {false, true}) {
        const TextImport::LoweredRowBound rows(bounded ? 3 : TextImport::MaxRows);
        for (std::size_t k = 0; k < (bounded ? named : cases.size()); ++k) {
            const auto& [what, text] = cases[k];
            const std::string inTurn = ReadInTurn(text);
            const auto cuts = [&](const char* threads) {
                for (std::size_t bytes = 1; bytes <= text.size(); ++bytes)
                    ASSERT_EQ(ReadInPartsOf(text, bytes), inTurn)
                        << what << testing::PrintToString(text) << ", parts of " << bytes << " bytes on " << threads;
            };
            cuts("several threads");
            OnOneCore([&] { cuts("one thread"); });
        }
    }
}

// A line too wide for a sheet ends the reading with its refusal, in whichever part it lies,
// unless an earlier line was refused first.
TEST(TextParts, ALineTooWideForASheetIsRefusedWhereverItLies)
{
    std::string wide;
    for (std::size_t k = 0; k <= TextImport::MaxColumns; ++k) wide += "1,";
    const std::string text = "a,b\n1,2\n3,4\n" + wide + "\n5,6\n7,8\n";
    const std::string inTurn = ReadInTurn(text);
    EXPECT_NE(inTurn.find("fields; a sheet holds at most"), std::string::npos) << inTurn;
    for (const std::size_t bytes : {std::size_t{1}, std::size_t{4}, std::size_t{9}, std::size_t{100}, wide.size() / 2, text.size()})
        EXPECT_EQ(ReadInPartsOf(text, bytes), inTurn) << bytes;
    // The rows refused before the wide line is reached.
    const TextImport::LoweredRowBound rows(1);
    const std::string rowsFirst = ReadInTurn(text);
    EXPECT_NE(rowsFirst.find("rows; a sheet holds"), std::string::npos) << rowsFirst;
    for (const std::size_t bytes : {std::size_t{1}, std::size_t{4}, std::size_t{9}, wide.size() / 2})
        EXPECT_EQ(ReadInPartsOf(text, bytes), rowsFirst) << bytes;
}

// Texts of many lines, cut as the reading cuts them for the machine's threads (several runs of
// parts, each a thread's share), read as one thread reads them; told to stop, the reading on
// several threads ends with no table.
TEST(TextParts, LongTextsReadOnAllThreadsAsOnOne)
{
    std::string text = "id\tx\tg\tn\r\n";
    for (int r = 1; r <= 30000; ++r) {
        text += "id" + std::to_string(r) + "\t" + std::to_string(r * 0.37) + "\tg" + std::to_string(r * 7 % 13) + "\t";
        text += r % 97 == 0 ? "NA" : std::to_string(r % 1000);
        text += r % 3000 == 0 ? "\textra\r\n" : "\r\n";
    }
    std::string oneThread;
    OnOneCore([&] { oneThread = Whole(TextImport::ReadUtf8(text)); });
    EXPECT_EQ(Whole(TextImport::ReadUtf8(text)), oneThread);
    EXPECT_EQ(ReadInPartsOf(text, 10007), oneThread);
    for (const std::size_t bytes : {std::size_t{10007}, text.size()}) {
        int asked = 0;
        const TextImport::LoweredPartBytes lowered(bytes);
        const TextImport::Table stopped = TextImport::ReadUtf8(text, [&](double) {
            ++asked;
            return false;
        });
        EXPECT_TRUE(stopped.Stopped) << bytes;
        EXPECT_EQ(stopped.Rows, 0) << bytes;
        EXPECT_EQ(asked, 1) << bytes;
    }
}

} // namespace
