/*
 * Checks the statistical tables as finished LaTeX rows, from single numbers up to a full pdflatex
 * run. A table's text is fetched by key through a caching helper, cut into lines at its carriage
 * returns and, where a line differs from the stored reference, into cells at each ampersand. The
 * number patterns are tested by themselves, so a failure there points to formatting and not to a
 * distribution function. The clipboard test bypasses the cache and runs the generator each time.
 */
#include "demos/TableGenerator.h"
#include "demos/tables/StatisticalTables.h"
#include "demos/tables/TableLayout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// Each table is computed once for the whole test program: the studentized range table
// takes seconds in the sanitizer build.
const std::string& TableText(const std::string& key)
{
    // References to map elements stay valid when further keys are inserted, so callers may hold a
    // returned text while they ask for another.
    static std::map<std::string, std::string> texts;
    auto found = texts.find(key);
    // The qualified name reaches the generator; the unqualified one would call this function
    // again.
    if (found == texts.end()) found = texts.emplace(key, StatisticalTables::TableText(key)).first;
    return found->second;
}

// Splits at each carriage return and drops it. "a\rb\r" and "a\rb" both give two lines, and empty
// text gives none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Binary mode keeps the carriage returns that Lines splits on. A file that cannot be opened reads
// as empty text, which the caller has to check for.
std::string ReadFixture(const std::string& key)
{
    std::ifstream in(std::string(TAVRIN_FIXTURES) + "/tables/" + key + ".tex", std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// A key added here also needs a .tex fixture of the same name, and its rows must fit the eleven
// columns of the LaTeX test.
const char* const AllKeys[] = {"T", "F1", "Z", "17-1", "17-2", "18-1", "Tdf", "Fdf", "F",
                               "Q", "Binomial", "BinomialCumulative", "Chidf", "Chi", "Rho",
                               "SignedRank", "Wilcoxon"};

} // namespace

TEST(TableLayout, NumberPatterns)
{
    using namespace StatisticalTables;
    EXPECT_EQ(Fixed(1.96, 3), "1.960");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(Fixed(-1e-17, 3), "0.000");
    EXPECT_EQ(ThreeDecimals(0.5), ".500");
    EXPECT_EQ(ThreeDecimals(1.0), "1.000");
    EXPECT_EQ(ThreeDecimals(0.00049), ".000");
    EXPECT_EQ(ThreeDecimals(-2e-16), ".000"); // cancellation noise never gives "-.000"
    // Thresholds are strict and tested on the unrounded value.
    EXPECT_EQ(ByMagnitude(1000, 1000, 100, 10), "1000.0");
    // A value equal to a limit stays in the finer class: 100 is not above 100, so it keeps two
    // decimals, while 1000 is above 100 and gets one.
    EXPECT_EQ(ByMagnitude(100, 1000, 100, 10), "100.00");
    EXPECT_EQ(ByMagnitude(10, 1000, 100, 10), "10.000");
    EXPECT_EQ(ByMagnitude(9.9996, 1000, 100, 10), "10.000");
    // 99.996 is above 10 but not above 100, so it gets two decimals, and only then does rounding
    // carry it to 100.00.
    EXPECT_EQ(ByMagnitude(99.996, 1000, 100, 10), "100.00");
    // 0.0625 is 1/16 and exact in binary, so this is a true half; rounding halves to even would
    // give 0.062. The neighbours below show that only the exact half is affected.
    EXPECT_EQ(Fixed(0.0625, 3), "0.063"); // an exact half rounds away from zero
    EXPECT_EQ(Fixed(-0.0625, 3), "-0.063");
    EXPECT_EQ(Fixed(0.0625000001, 3), "0.063");
    EXPECT_EQ(Fixed(0.0624999999, 3), "0.062");
    EXPECT_EQ(FieldValue(".0005"), 0.0005);
    EXPECT_EQ(Fields(".25,.10"), (std::vector<std::string>{".25", ".10"}));
}

TEST(StatisticalTables, LineCountsAndCarriageReturns)
{
    // Line counts include headings and rules. Wilcoxon has two lines before its first group and
    // then nine groups of five, 47 in all.
    const std::pair<const char*, std::size_t> counts[] = {
        {"T", 40},  {"F1", 39}, {"Chi", 39}, {"Z", 42},    {"17-1", 6},    {"17-2", 6},
        {"18-1", 6}, {"Tdf", 42}, {"Fdf", 22}, {"Chidf", 19}, {"F", 147},  {"Q", 89},
        {"BinomialCumulative", 129}, {"Rho", 38}, {"SignedRank", 26}, {"Wilcoxon", 2 + 9 * 5}};
    for (const auto& [key, lines] : counts) {
        const std::string text = TableText(key);
        EXPECT_EQ(Lines(text).size(), lines) << key;
        EXPECT_EQ(text.find('\n'), std::string::npos) << key;
        // Stops the test before back(), which is undefined on an empty string.
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\r') << key;
    }
    // An unknown key gives empty text, not an error.
    EXPECT_EQ(TableText("18-2"), "");
    EXPECT_EQ(TableText(""), "");
}

// The cells of a line: the pieces between the "&" separators.
std::vector<std::string> Cells(const std::string& line)
{
    // A line with n separators gives n + 1 cells. Spaces are kept, and the last cell also holds
    // the row end, so both sides of a comparison must be spaced alike.
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t amp = line.find('&'); amp != std::string::npos; amp = line.find('&', start)) {
        cells.push_back(line.substr(start, amp - start));
        start = amp + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

// Cells whose true value lies on a rounding half: either rounding is right.
std::set<std::string> ReferenceTies()
{
    // Each line of the file names one cell in the form built in the comparison below: key, line
    // number and value column, separated by single spaces.
    std::set<std::string> ties;
    std::ifstream in(std::string(TAVRIN_FIXTURES) + "/tables/ties.txt");
    for (std::string line; std::getline(in, line);) ties.insert(line);
    return ties;
}

// Every printed value agrees with R's own distribution functions to the printed digits
// (the studentized range with a direct numerical integration, since R's own loses accuracy
// at small degrees of freedom).
TEST(StatisticalTables, AgreeWithIndependentReference)
{
    const std::set<std::string> ties = ReferenceTies();
    for (const char* key : AllKeys) {
        if (std::string(key) == "Rho") continue; // the reference has no series approximation
        const std::vector<std::string> expected = Lines(ReadFixture(key));
        const std::vector<std::string> actual = Lines(TableText(key));
        // An unreadable fixture has no lines; without this check the failure would look like a
        // wrong line count.
        ASSERT_FALSE(expected.empty()) << key;
        ASSERT_EQ(actual.size(), expected.size()) << key;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (actual[i] == expected[i]) continue;
            const std::vector<std::string> got = Cells(actual[i]);
            const std::vector<std::string> want = Cells(expected[i]);
            // Equal cell counts make it valid to index both rows with the same j.
            ASSERT_EQ(got.size(), want.size()) << key << " line " << i + 1;
            const std::set<std::string> grouped = {"F", "Q", "Binomial", "BinomialCumulative", "Wilcoxon"};
            // Grouped tables start a row with two label cells, the others with one. Taking them
            // off numbers the value columns from 1: in F the first value has j = 2, and 2 + 1 - 2
            // = 1; in T it has j = 1, and 1 + 1 - 1 = 1.
            const std::size_t labels = grouped.count(key) ? 2 : 1;
            for (std::size_t j = 0; j < got.size(); ++j) {
                if (got[j] == want[j]) continue;
                const std::string where = std::string(key) + " " + std::to_string(i + 1) + " " + std::to_string(j + 1 - labels);
                // A differing cell passes only if it is listed as a tie.
                EXPECT_TRUE(ties.count(where)) << where << ": " << got[j] << " instead of " << want[j];
            }
        }
    }
}

TEST(StatisticalTables, WorkedLines)
{
    struct Case { const char* key; std::size_t line; const char* text; };
    // Line numbers count from 1. Some entries can be checked by hand: in 17-1 the entry for 151 is
    // 39/40 = .975, and in 17-2 the entry for 181 is 81/800 = .10125, printed as .101.
    const Case cases[] = {
        {"18-1", 1, "& \\multicolumn{10}{c}{Digits of $x$} \\\\"},
        {"18-1", 2, "$x$ & 0& 1& 2& 3& 4& 5& 6& 7& 8& 9\\\\ \\hline"},
        {"18-1", 4, "160 & .856 & .818 & .776 & .728 & .675 & .619 & .560 & .500 & .440 & .381 \\\\"},
        {"17-1", 3, "150 & 1.000 & .975 & .950 & .925 & .900 & .875 & .850 & .825 & .800 & .775 \\\\"},
        {"17-2", 3, "150 & 1.000 & .999 & .995 & .989 & .980 & .969 & .955 & .939 & .920 & .899 \\\\"},
        {"17-2", 6, "180 & .125 & .101 & .080 & .061 & .045 & .031 & .020 & .011 & .005 & .001 \\\\"},
        {"Z", 3, "0.0 & .500 & .496 & .492 & .488 & .484 & .480 & .476 & .472 & .468 & .464 \\\\"},
        {"Tdf", 3, "0.0 & .500 & .496 & .493 & .489 & .485 & .481 & .478 & .474 & .470 & .466 \\\\"},
        {"Fdf", 3, "0 & 1.000 & .754 & .658 & .588 & .532 & .486 & .445 & .410 & .379 & .351 \\\\"},
        {"Chidf", 3, "0 & 1.000 & .951 & .905 & .861 & .819 & .779 & .741 & .705 & .670 & .638 \\\\"},
        {"T", 2, "df & .25 & .10 & .05 & .025 & .01 & .005 & .001 & .0005 & .0001 \\\\ \\hline"},
        {"F", 2, "$d$ & $p$ & 1 & 2 & 3 & 4 & 5 & 6 & 7 & 8 & 9 \\\\ \\hline"},
        {"Q", 2, "$d$ & $p$ & 2 & 3 & 4 & 5 & 6 & 7 & 8 & 9 & 10 \\\\ \\hline"},
        {"Binomial", 2, "$n$ & $x$ & .01 & .05 & .10 & .15 & .20 & .25 & .30 & .40 & .50 \\\\ \\hline"},
        {"BinomialCumulative", 3, "1 & 1 & .010 & .050 & .100 & .150 & .200 & .250 & .300 & .400 & .500 \\\\"},
        {"BinomialCumulative", 4, "\\hline"},
        {"Rho", 3, "2 &  &  &  &  &  &  &  &  &  \\\\"},
        {"Rho", 4, "3 & -1.000 &  &  &  &  &  &  &  &  \\\\"},
        {"Rho", 5, "4 & -0.6000 & -1.000 & -1.000 &  &  &  &  &  &  \\\\"},
        {"Rho", 6, "5 & -0.5000 & -0.8000 & -0.9000 & -1.000 & -1.000 &  &  &  &  \\\\"},
        {"SignedRank", 3, "2 & 3 &  &  &  &  &  &  &  &  \\\\"},
        {"SignedRank", 26, "25 & 189 & 212 & 225 & 236 & 249 & 257 & 274 & 280 & 292 \\\\"},
        {"Wilcoxon", 3, "2 & .100 &  & 12 & 18 & 24 & 32 & 41 & 50 & 61 & 72 \\\\"},
        {"Wilcoxon", 4, "& .050 &  &  &  & 25 & 33 & 42 & 51 & 62 & 74 \\\\"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Lines(TableText(c.key));
        // Keeps the index below within the table.
        ASSERT_GE(lines.size(), c.line) << c.key;
        EXPECT_EQ(lines[c.line - 1], c.text) << c.key << " line " << c.line;
    }
    // With infinite degrees of freedom t becomes the normal distribution, hence 1.960 under .025.
    const std::vector<std::string> t = Lines(TableText("T"));
    EXPECT_EQ(t.back(), "$\\infty$ & 0.674 & 1.282 & 1.645 & 1.960 & 2.326 & 2.576 & 3.090 & 3.291 & 3.719 \\\\");
    EXPECT_EQ(Lines(TableText("F")).back(), "\\hline");
    // Cells under .001, .0005 and .0001 stay empty for n = 7: the largest sum is just too likely.
    const std::string rho7 = Lines(TableText("Rho"))[7];
    // The row for n is on line n + 1, so n = 7 has index 7. Searching backwards from position 0
    // can match only at the start, which makes this a prefix test.
    EXPECT_EQ(rho7.rfind("7 & -0.3214 &", 0), 0u) << rho7;
    // The expected ending is 11 characters long: three empty cells of three characters each and
    // the two backslashes.
    EXPECT_EQ(rho7.substr(rho7.size() - 11), "&  &  &  \\\\") << rho7;
}

TEST(TableGenerator, PutsTheDefaultTableOnTheClipboard)
{
    StatisticalTables::MakeTable();
    const QString first = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(first.startsWith(QStringLiteral("& \\multicolumn{10}{c}{Digits of $x$} \\\\\r")));
    // A second run must replace the text with the same text, not add to it.
    StatisticalTables::MakeTable();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), first);
    // An unknown table empties the clipboard, so the previous table does not linger there.
    StatisticalTables::MakeTable("no such table");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

// The text compiles inside a tabular environment when a LaTeX installation is present.
TEST(StatisticalTables, CompilesWithLatexWhenAvailable)
{
    if (std::system("command -v pdflatex >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdflatex is not installed";
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tavrin-tables";
    std::filesystem::create_directories(dir);
    std::ofstream doc(dir / "tables.tex", std::ios::binary);
    doc << "\\documentclass{article}\\begin{document}\n";
    for (const char* key : AllKeys) {
        // A copy, because the loop below changes the line ends and the cached text must keep its
        // carriage returns.
        std::string body = TableText(key);
        for (char& c : body) if (c == '\r') c = '\n';
        // Eleven columns fit the widest rows, such as two labels and nine values; LaTeX accepts
        // shorter rows but stops at an extra separator.
        doc << "\\begin{tabular}{" << std::string(11, 'c') << "}\n" << body << "\\end{tabular}\n\n";
    }
    doc << "\\end{document}\n";
    // Flushes the document to disk before pdflatex reads it.
    doc.close();
    // Changing directory keeps the output files beside the source, and halting on the first error
    // turns a bad table into a nonzero exit status.
    const std::string command = "cd '" + dir.string() + "' && pdflatex -interaction=nonstopmode -halt-on-error tables.tex >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}
