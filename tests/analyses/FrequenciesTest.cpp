/*
 * Checks how a level's share is written as text and how the one-way table lays out its levels. The
 * first test covers the share formatter alone; the others build whole tables from labels, counts
 * and a permutation, all used from index 1. Most of these go through Rows, which flattens a table
 * for comparison and checks its bolding on the way.
 */
#include "analyses/Frequencies.h"

#include "OneBased.h"

#include <gtest/gtest.h>

#include <limits>

using AnalysesTest::OneBased;
using Stats::Show;

TEST(ShowProportion, ProportionOddsOrNothing)
{
    struct Case {
        Show show;
        double p;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Odds are p / (1 - p): 0.75 gives 0.75 / 0.25 = 3. At p = 1 the divisor is 0, so the text is
    // empty.
    const Case cases[] = {
        {Show::Proportion, 0.25, "0.2500"}, {Show::Proportion, 1, "1.0000"}, {Show::Proportion, 0, "0.0000"},
        {Show::Odds, 0.75, "3.000"},        {Show::Odds, 0.25, "0.3333"},    {Show::Odds, 0, "0"},
        {Show::Odds, 1, ""},                {Show::Count, 0.5, ""},
        // Nothing counted: 0 / 0.
        {Show::Proportion, nan, ""},        {Show::Odds, nan, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Stats::ShowProportion(c.show, c.p), c.text) << c.p;
}

namespace {

// The rows after the blank row 0, as "label=cell".
std::vector<std::string> Rows(const ReportTable& table)
{
    // A table holding just row 0 gives an empty list.
    std::vector<std::string> rows;
    for (int r = 1; r < table.RowCount(); ++r) {
        EXPECT_TRUE(table.Bold(r, 0));
        EXPECT_FALSE(table.Bold(r, 1));
        rows.push_back((table.Text(r, 0) + u'=' + table.Text(r, 1)).toStdString());
    }
    return rows;
}

} // namespace

TEST(OneWayTable, LevelsByDescendingCount)
{
    // More labels than counts: C and D must not get rows of their own.
    const std::vector<QString> labels = OneBased<QString>({"A", "B", "C", "D"});
    // counts already in row order, perm the level of each row.
    const ReportTable table = Stats::OneWayTable(labels, OneBased({30.0, 10.0}), OneBased({1, 2}), Show::Count);
    EXPECT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.Text(0, 0), "");
    EXPECT_EQ(table.ColumnCount, 2);
    EXPECT_FALSE(table.ColumnWidths.has_value());
    EXPECT_EQ(Rows(table), (std::vector<std::string>{"A=30", "B=10"}));
    EXPECT_EQ(Rows(Stats::OneWayTable(labels, OneBased({30.0, 10.0}), OneBased({1, 2}), Show::Proportion)),
              (std::vector<std::string>{"A=0.7500", "B=0.2500"}));
    // The total is 40, so A has 0.75 / 0.25 = 3 and C has 0 / 1 = 0.
    EXPECT_EQ(Rows(Stats::OneWayTable(labels, OneBased({30.0, 10.0, 0.0}), OneBased({1, 2, 3}), Show::Odds)),
              (std::vector<std::string>{"A=3.000", "B=0.3333", "C=0"}));
}

TEST(OneWayTable, AllZeroCountsShowNoShares)
{
    const std::vector<QString> labels = OneBased<QString>({"A", "B"});
    // The permutation {2, 1} puts the second label, B, first.
    EXPECT_EQ(Rows(Stats::OneWayTable(labels, OneBased({0.0, 0.0}), OneBased({2, 1}), Show::Count)),
              (std::vector<std::string>{"B=0", "A=0"}));
    EXPECT_EQ(Rows(Stats::OneWayTable(labels, OneBased({0.0, 0.0}), OneBased({2, 1}), Show::Proportion)),
              (std::vector<std::string>{"B=", "A="}));
}

TEST(OneWayTable, NoLevelsLeavesTheBlankRow)
{
    // Empty braces give no element type to deduce, so each is spelled out.
    const ReportTable table = Stats::OneWayTable(OneBased<QString>({}), OneBased<double>({}), OneBased<int>({}), Show::Count);
    EXPECT_EQ(table.RowCount(), 1);
    EXPECT_EQ(table.ColumnCount, 2);
}
