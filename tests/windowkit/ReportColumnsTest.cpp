// The column widths of a report list: the table's rules are the least a column gets, the
// texts decide beyond them, and a list as wide as NeededWidth shows every column whole.
#include "windowkit/ReportColumns.h"
#include "windowkit/ReportTable.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using ReportColumns::Rule;

int Sum(const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); }

// A proportional font, as real fonts are: "W" and "M" wide (15), "i", "l", "1" and "." narrow
// (4), every other character 9; bold one wider each; a list's margins of 6 beside the text,
// and a check box of 20.
int Proportional(const QString& text, bool bold, bool checkable)
{
    int width = 6 + (checkable ? 20 : 0);
    for (const QChar c : text) {
        if (c == u'W' || c == u'M') width += 15;
        else if (c == u'i' || c == u'l' || c == u'1' || c == u'.') width += 4;
        else width += 9;
        if (bold) ++width;
    }
    return width;
}

struct WidthCase {
    const char* Rules;
    std::vector<int> Content;
    int List;
    std::vector<int> Expected;
};

TEST(ReportColumnWidths, RulesAreTheLeastAndTextsWidenBeyondThem)
{
    const WidthCase cases[] = {
        // Pixels: the rule where the text is narrower, the text where it is wider.
        {"120,50", {80, 75}, 400, {120, 75}},
        // Percentages of the list's width, each at least its text.
        {"50%,50%", {40, 60}, 300, {150, 150}},
        {"10%,90%", {90, 100}, 400, {90, 310}},
        // Shares divide what the others leave.
        {"100,1*,3*", {50, 30, 30}, 500, {100, 100, 300}},
        // A share never narrower than its text.
        {"100,1*", {50, 450}, 400, {100, 450}},
        // Too wide: the percentages give back what they hold beyond their texts.
        {"40%,20%,40%,20", {100, 40, 100, 23}, 263, {100, 40, 100, 23}},
        {"40%,20%,40%,20", {100, 40, 100, 23}, 286, {107, 48, 107, 23}},
        // No rule: the text alone.
        {"", {41, 23, 207}, 100, {41, 23, 207}},
    };
    for (const WidthCase& c : cases) {
        const auto rules = ReportColumns::Rules(QString::fromLatin1(c.Rules), static_cast<int>(c.Content.size()));
        EXPECT_EQ(ReportColumns::Widths(rules, c.Content, c.List), c.Expected) << c.Rules;
    }
}

TEST(ReportColumnWidths, AListAsWideAsNeededShowsEveryColumnWhole)
{
    const std::vector<int> content{100, 40, 100, 23};
    for (const char* text : {"40%,20%,40%,20", "20%,12.5%,12.5%,12.5%,12.5%,30%", "1*,1*,60,1*", "122,95,95,95", ""}) {
        const auto rules = ReportColumns::Rules(QString::fromLatin1(text), static_cast<int>(content.size()));
        const int needed = ReportColumns::NeededWidth(rules, content);
        for (int list : {needed, needed + 1, needed + 173}) {
            const std::vector<int> widths = ReportColumns::Widths(rules, content, list);
            ASSERT_EQ(widths.size(), content.size()) << text;
            EXPECT_LE(Sum(widths), list) << text << " at " << list;
            for (std::size_t c = 0; c < content.size(); ++c) EXPECT_GE(widths[c], content[c]) << text << " column " << c;
        }
    }
}

TEST(ReportColumnWidths, EntriesThatAreNoWidthLeaveTheColumnToItsText)
{
    const auto rules = ReportColumns::Rules(QStringLiteral("abc,-5,nan%,*,2*"), 6);
    ASSERT_EQ(rules.size(), 6u);
    for (int c : {0, 1, 2, 5}) EXPECT_EQ(rules[static_cast<std::size_t>(c)].Type, Rule::Kind::None) << c;
    EXPECT_EQ(rules[3].Type, Rule::Kind::Share);
    EXPECT_EQ(rules[3].Size, 1.0);
    EXPECT_EQ(rules[4].Size, 2.0);
}

TEST(ReportColumnContent, ALongTableIsMeasuredInAFewHundredTexts)
{
    // A frequency table of 100,000 rows: every text is scanned for its width as its
    // characters give it, but only the widest few hundred per column are measured, and the
    // widest is among them.
    ReportTable table;
    table.ColumnCount = 2;
    const int rows = 100000;
    for (int r = 0; r < rows; ++r) table.Cell(table.AddRow(QString::number(r % 1000)), 1, QStringLiteral("1"));
    table.Cell(77777, 0, QStringLiteral("the longest level of all"));
    table.CellBold(0, 1);
    int measured = 0;
    const std::vector<int> widths = ReportColumns::ContentWidths(table, 2, [&](const QString& text, bool bold, bool checkable) {
        ++measured;
        return Proportional(text, bold, checkable);
    });
    EXPECT_LE(measured, 4 * ReportColumns::kMeasuredPerColumn);
    // 6 + five "l" of 4 and nineteen other characters of 9; 6 + a bold "1" of 5.
    EXPECT_EQ(widths, (std::vector<int>{197, 11}));
}

TEST(ReportColumnContent, AWideTableSharesItsMeasuringAmongItsColumns)
{
    // A level per column (a summary by 50,000 levels): each column still has its longest
    // plain and bold texts measured, but the table as a whole is not measured text by text.
    ReportTable table;
    const int columns = 50000;
    table.ColumnCount = columns;
    for (int r = 0; r < 18; ++r) {
        const int row = table.AddRow(QString::number(r));
        for (int c = 1; c < columns; ++c) table.Cell(row, c, QString::number(c % 97 + r));
    }
    table.Cell(11, 4321, QStringLiteral("the longest cell of all"));
    table.CellBold(0, 4321);
    int measured = 0;
    const std::vector<int> widths = ReportColumns::ContentWidths(table, columns, [&](const QString& text, bool bold, bool checkable) {
        ++measured;
        return Proportional(text, bold, checkable);
    });
    EXPECT_EQ(ReportColumns::MeasuredPerColumn(columns), 1);
    EXPECT_LE(measured, 2 * columns);
    // 6 + five "l" of 4 and eighteen other characters of 9.
    EXPECT_EQ(widths[4321], 188);
    // 54 to 71: two digits other than 1 at the widest.
    EXPECT_EQ(widths[4322], 24);
}

TEST(ReportColumnContent, AShorterTextOfWideLettersIsFoundTheWidest)
{
    // More texts than are measured, all longer than the widest but narrower: a column of
    // numbers of narrow digits and one short name of wide letters, in each place.
    for (const int at : {0, 1, 777, 1499}) {
        ReportTable table;
        table.ColumnCount = 1;
        for (int r = 0; r < 1500; ++r) table.AddRow(QStringLiteral("1.1111111111111")); // 6 + 15 x 4 = 66
        table.Cell(at, 0, QStringLiteral("WMW"));                                        // 6 + 3 x 15 = 51
        table.Cell(at + (at == 0 ? 1 : -1), 0, QStringLiteral("MWMWM"));                // 6 + 5 x 15 = 81
        int measured = 0;
        const std::vector<int> widths = ReportColumns::ContentWidths(table, 1, [&](const QString& text, bool bold, bool checkable) {
            ++measured;
            return Proportional(text, bold, checkable);
        });
        EXPECT_EQ(widths, std::vector<int>{81}) << at;
        EXPECT_LE(measured, ReportColumns::kMeasuredPerColumn + 10) << at;
    }
}

// The grid of a summary by levels, a column per level after the labels' column: a heading
// row, then sixteen summaries.
ReportGrid SummaryByLevels(int levels)
{
    ReportGrid grid;
    grid.Rows = 17;
    grid.Columns = levels + 1;
    grid.HeadingRows = 1;
    return grid;
}

TEST(ReportColumnContent, AGridOfManyNumberColumnsIsReadInASampleOfThem)
{
    // A summary by 50,000 levels, a column per level: the level names in its heading row,
    // then sixteen summaries of each level. Every heading is read; the summaries of a sample
    // of the columns, whose widest sets every summary column.
    const int levels = 50000;
    ReportGrid grid = SummaryByLevels(levels);
    int bodyRead = 0;
    grid.Cell = [&](int row, int column) {
        if (column == 0) return ReportCell{QStringLiteral("Summary %1").arg(row), false, {}};
        if (row == 0) return ReportCell{column == 31415 ? QStringLiteral("a level of a long name") : QStringLiteral("L"), true, {}};
        ++bodyRead;
        return ReportCell{row == 5 ? QStringLiteral("2.25") : QStringLiteral("0"), false, {}};
    };
    ReportTable table;
    table.ColumnCount = levels + 1;
    table.SetGrid(std::move(grid));
    const std::vector<int> widths = ReportColumns::ContentWidths(table, levels + 1, Proportional);
    EXPECT_LE(bodyRead, 2 * 16 * ReportColumns::kScannedGridColumns);
    // 6 + "2", "2", "5" of 9 and "." of 4; 6 + a bold "L" of 10.
    for (const int c : {1, 2, 25000, 31414, levels}) EXPECT_EQ(widths[static_cast<std::size_t>(c)], 37) << c;
    // 6 + three "l" and nineteen other characters, bold: 5 and 10 each.
    EXPECT_EQ(widths[31415], 211);
}

TEST(ReportColumnContent, AWiderBodyOutsideTheSampleIsFoundByItsShape)
{
    // A summary by 50,000 levels whose one level outside the sample of columns holds a
    // negative number of many digits: its shape tells it apart, so its body is read and no
    // summary column is narrower than it; the other columns' shapes fit the sample's widest
    // and are not read.
    const int levels = 50000;
    const int wide = 31416; // not among the columns 1 + round(i * 49999 / 999) sampled
    ReportGrid grid = SummaryByLevels(levels);
    std::vector<int> bodyRead(static_cast<std::size_t>(levels + 1));
    grid.Cell = [&](int row, int column) {
        if (column == 0) return ReportCell{QStringLiteral("Summary %1").arg(row), false, {}};
        if (row == 0) return ReportCell{QStringLiteral("L"), true, {}};
        ++bodyRead[static_cast<std::size_t>(column)];
        if (row == 5) return ReportCell{column == wide ? QStringLiteral("-12345.678") : QStringLiteral("2.25"), false, {}};
        return ReportCell{QStringLiteral("0"), false, {}};
    };
    grid.BodyShapes = [&](int column) {
        return std::vector<CellRoom::NumberShape>{{1, false, false},
                                                  column == wide ? CellRoom::NumberShape{8, true, true} : CellRoom::NumberShape{3, false, true}};
    };
    ReportTable table;
    table.ColumnCount = levels + 1;
    table.SetGrid(std::move(grid));
    // The most a shape needs in the proportional font: digits and minus 9, the point 4.
    auto shapeRoom = [](const CellRoom::NumberShape& shape) {
        return 6 + 9 * shape.Digits + (shape.Minus ? 9 : 0) + (shape.Point ? 4 : 0);
    };
    const std::vector<int> widths = ReportColumns::ContentWidths(table, levels + 1, Proportional, {}, shapeRoom);
    // The columns read keep their own widths (the first and the last are in the sample):
    // 6 + "2", "2", "5" of 9 and "." of 4. The others take the widest body: 6 + "-" and
    // seven digits of 9, "1" and "." of 4; without the shapes, 37 and "-12345.678" cut short.
    for (const int c : {1, levels}) EXPECT_EQ(widths[static_cast<std::size_t>(c)], 37) << c;
    for (const int c : {2, 25000, wide - 1, wide}) EXPECT_EQ(widths[static_cast<std::size_t>(c)], 86) << c;
    int columnsRead = 0;
    for (const int reads : bodyRead) columnsRead += reads > 0;
    EXPECT_GT(bodyRead[static_cast<std::size_t>(wide)], 0);
    EXPECT_LE(columnsRead, ReportColumns::kScannedGridColumns + 1);
}

TEST(ReportColumnContent, ACheckBoxCellWithoutTextIsMeasured)
{
    ReportTable table;
    table.ColumnCount = 2;
    table.CellCheck(table.AddRow(QString()), 0, true);
    const std::vector<int> widths = ReportColumns::ContentWidths(
        table, 2, [](const QString& text, bool, bool checkable) { return static_cast<int>(text.size()) + (checkable ? 20 : 0); });
    EXPECT_EQ(widths, (std::vector<int>{20, 0}));
}

} // namespace
