/*
 * Builds small tables of counts by hand, passes them to Stats::TwoWayDisplay with a row order and
 * a column order, and compares the whole report as joined text. The helper that makes a table also
 * sums its margins, which decide the expected divisors and which levels drop out. The last test is
 * separate and checks how QuartileGroup places values that fall on a boundary.
 */
#include "analyses/TwoWayDisplay.h"

#include "ReportRows.h"
#include "model/TwoWayTable.h"

#include "OneBased.h"

#include <gtest/gtest.h>

#include <memory>

using AnalysesTest::OneBased;
using Stats::Show;
using Stats::Within;

namespace {

// A table of counts with its labels and margins, counts given row by row.
TwoWayTable Table(std::vector<QString> rows, std::vector<QString> columns, std::vector<std::vector<double>> counts)
{
    TwoWayTable t;
    // The counts need one inner vector per row label and one entry per column label, since they
    // are indexed by the label counts without a check.
    const int nr = static_cast<int>(rows.size());
    const int nc = static_cast<int>(columns.size());
    t.Counts = std::make_shared<Matrix>(nr, nc);
    // Slot 0 of the labels and margins is a blank placeholder, so level k sits at index k, as in
    // Counts->Cell(r, c).
    t.Row = {QString()};
    t.Row.insert(t.Row.end(), rows.begin(), rows.end());
    t.Column = {QString()};
    t.Column.insert(t.Column.end(), columns.begin(), columns.end());
    t.RowCount.assign(static_cast<std::size_t>(nr) + 1, 0);
    t.ColumnCount.assign(static_cast<std::size_t>(nc) + 1, 0);
    for (int r = 1; r <= nr; ++r)
        for (int c = 1; c <= nc; ++c) {
            const double n = counts[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
            t.Counts->Cell(r, c) = n;
            // Margins and total are summed from the cells, so they agree with them as long as the
            // counts are whole numbers; the cast drops a fraction.
            t.RowCount[static_cast<std::size_t>(r)] += static_cast<int>(n);
            t.ColumnCount[static_cast<std::size_t>(c)] += static_cast<int>(n);
            t.Total += static_cast<int>(n);
        }
    return t;
}

// Every row of the report, cells joined by "|".
std::vector<std::string> Grid(const ReportTable& report) { return AnalysesTest::JoinedRows(report, *report.ColumnCount); }

} // namespace

TEST(TwoWayDisplay, CountsProportionsAndOddsWithinEachMargin)
{
    // Two (F, X), two (F, Y), two (M, X).
    const TwoWayTable t = Table({"F", "M"}, {"X", "Y"}, {{2, 2}, {2, 0}});
    const auto rows = OneBased({1, 2});
    const auto columns = OneBased({1, 2});
    struct Case {
        Show show;
        Within within;
        std::vector<std::string> grid;
    };
    // Row F totals 4, row M 2, column X 4, column Y 2, and all cells 6. The count 2 at (F, X) is
    // thus 2/6 of the total and 2/4 within its row or column. Odds divide a count by the rest of
    // its margin: (M, X) is 2 / (2 - 2), left blank, while (M, Y) is 0 / 2, shown as 0.
    const Case cases[] = {
        {Show::Count, Within::Total, {"|X|Y", "F|2|2", "M|2|0"}},
        {Show::Proportion, Within::Total, {"|X|Y", "F|0.3333|0.3333", "M|0.3333|0.0000"}},
        {Show::Proportion, Within::Variable, {"|X|Y", "F|0.5000|0.5000", "M|1.0000|0.0000"}},
        {Show::Proportion, Within::By, {"|X|Y", "F|0.5000|1.0000", "M|0.5000|0.0000"}},
        {Show::Odds, Within::Variable, {"|X|Y", "F|1.000|1.000", "M||0"}},
        {Show::Proportion, Within::Nothing, {"|X|Y", "F||", "M||"}},
    };
    for (const Case& c : cases) {
        const ReportTable report = Stats::TwoWayDisplay(t, rows, columns, c.show, c.within);
        EXPECT_EQ(Grid(report), c.grid);
        EXPECT_EQ(report.ColumnWidths, "120,80,80");
        // Only the headings are bold, not the empty corner or the counts.
        EXPECT_TRUE(report.Bold(0, 1) && report.Bold(0, 2) && report.Bold(1, 0) && report.Bold(2, 0));
        EXPECT_FALSE(report.Bold(0, 0) || report.Bold(1, 1));
    }
}

TEST(TwoWayDisplay, EmptyMarginsCloseUpInTheirOrder)
{
    // Level B and group Y have no counted observation; the orders come from elsewhere.
    const TwoWayTable t = Table({"A", "B", "C"}, {"X", "Y", "Z"}, {{1, 0, 3}, {0, 0, 0}, {2, 0, 0}});
    // Rows are asked for as B, C, A and columns as Z, Y, X; dropping the empty B and Y leaves C, A
    // and Z, X.
    const ReportTable report = Stats::TwoWayDisplay(t, OneBased({2, 3, 1}), OneBased({3, 2, 1}), Show::Count, Within::Total);
    EXPECT_EQ(Grid(report), (std::vector<std::string>{"|Z|X", "C|0|2", "A|3|1"}));
    EXPECT_EQ(report.ColumnWidths, "120,80,80");
}

TEST(TwoWayDisplay, NothingCountedLeavesTheHeadingRow)
{
    // With a total of 0, both the level and the group drop out, so only the label column remains
    // and no proportion is shown.
    const TwoWayTable t = Table({"A"}, {"X"}, {{0}});
    const ReportTable report = Stats::TwoWayDisplay(t, OneBased({1}), OneBased({1}), Show::Proportion, Within::Total);
    EXPECT_EQ(report.RowCount(), 1);
    EXPECT_EQ(report.ColumnCount, 1);
    EXPECT_EQ(report.ColumnWidths, "120");
    // A table never filled shows the same.
    EXPECT_EQ(Stats::TwoWayDisplay(TwoWayTable(), OneBased<int>({}), OneBased<int>({}), Show::Count, Within::Total).RowCount(), 1);
}

TEST(TwoWayDisplay, OneCellIsTheWholeShareWhateverTheMargin)
{
    // The cell equals its row, column and overall total, so the proportion is 5/5 and the odds, 5
    // / (5 - 5), stay blank.
    const TwoWayTable t = Table({"A"}, {"X"}, {{5}});
    for (Within w : {Within::Total, Within::Variable, Within::By}) {
        EXPECT_EQ(Grid(Stats::TwoWayDisplay(t, OneBased({1}), OneBased({1}), Show::Proportion, w)),
                  (std::vector<std::string>{"|X", "A|1.0000"}));
        EXPECT_EQ(Grid(Stats::TwoWayDisplay(t, OneBased({1}), OneBased({1}), Show::Odds, w)),
                  (std::vector<std::string>{"|X", "A|"}));
    }
}

TEST(QuartileGroup, BoundariesBelongToTheGroupAbove)
{
    struct Case {
        double y;
        int group;
    };
    // With boundaries 1, 2 and 3, a value equal to one of them goes up: 1 is in group 2 and 3 in
    // group 4.
    const Case cases[] = {{0.5, 1}, {1, 2}, {1.5, 2}, {2, 3}, {2.5, 3}, {3, 4}, {9, 4}};
    for (const Case& c : cases) EXPECT_EQ(Stats::QuartileGroup(c.y, 1, 2, 3), c.group) << c.y;
    // Equal boundaries: everything at or above them is in group 4.
    EXPECT_EQ(Stats::QuartileGroup(5, 5, 5, 5), 4);
}
