// Per-level counts and summaries, correlation, and the two-way table.
#include "PlainData.h"

#include "model/Extraction.h"
#include "model/GroupCounts.h"
#include "model/GroupSummaries.h"
#include "model/TwoWayTable.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"

#include <gtest/gtest.h>

#include <cmath>

using ModelTest::Items;
using ModelTest::Load;

namespace {

// Level numbers and variable numbers start at 1, and Items drops the unused slot 0 before
// comparing. Value variable 0 means rows are counted; any real one has its values summed per
// level.
TEST(GroupCounts, CountsAndSumsPerLevel)
{
    auto data = Load("G\tV\nX\t1\nX\t2\nX\t*\nY\t4\n*\t9");
    std::vector<double> counts;
    // X counts 3 because its row with a missing V still has a level; the row with no G belongs to
    // no level and drops out, so its 9 appears nowhere.
    Numerics::GroupCounts(*data, 1, 0, counts);
    EXPECT_EQ(Items(counts), std::vector<double>({3, 1}));
    Numerics::GroupCounts(*data, 1, 1, counts);
    EXPECT_EQ(Items(counts), std::vector<double>({3, 4}));
    // There is no variable 5. The vector still holds the sums from the call before, so a bound of
    // 0 shows that the call empties it.
    Numerics::GroupCounts(*data, 5, 0, counts);
    EXPECT_EQ(UBound(counts), 0);
}

TEST(GroupSummaries, MeansStandardDeviationsAndEmptyLevels)
{
    auto data = Load("G\tV\nA\t3\nA\t5\nB\t7\nC\t*\nA\t*");
    const int v = data->ContinuousID("V");
    const int g = data->CategoricalID("G");
    std::vector<int> counts;
    // Slot 0 is unused; -1, -2 and -3 mark levels A, B and C, so a deviation that is never written
    // can be told from one computed as 0.
    std::vector<double> means, sds{0, -1, -2, -3};
    Numerics::GroupStats(*data, v, g, counts, means, sds);
    // The numbers below are read by level position, so the order of the levels is settled first.
    ASSERT_EQ(data->Group()[static_cast<std::size_t>(g)].Name[1], "A");
    EXPECT_EQ(Items(counts), std::vector<int>({2, 1, 0}));
    EXPECT_EQ(means[1], 4);
    // A holds 3 and 5 about a mean of 4: squares 1 + 1, divided by n - 1 = 1, give the root of 2.
    EXPECT_DOUBLE_EQ(sds[1], std::sqrt(2.0));
    EXPECT_EQ(means[2], 7);
    EXPECT_EQ(sds[2], -2); // one value: left as it was
    // The level whose values are all missing has no mean: NaN, not a crash.
    EXPECT_TRUE(std::isnan(means[3]));
    std::vector<double> m;
    Numerics::GroupMeans(*data, v, g, m);
    EXPECT_TRUE(std::isnan(m[3]));
}

// Summaries of many levels read the rows once for the means and once more for the
// deviations, never once per level, and agree to the last bit with each level's own
// extracted column summarized by the descriptive routines.
TEST(GroupSummaries, ManyLevelsTakeTwoWalksAndAgreeExactlyWithEachLevelsColumn)
{
    constexpr int kRows = 3000;
    QString text = QStringLiteral("G\tV\n");
    // 7919 shares no factor with 700, so any 700 rows in a row meet each label once, and a level's
    // rows lie far apart. Seventeen significant digits carry each double through the text
    // unchanged, which the exact comparisons below need.
    for (int r = 1; r <= kRows; ++r)
        text += QStringLiteral("L%1\t%2\n").arg((r * 7919) % 700).arg(r % 11 == 0 ? QStringLiteral("*") : QString::number(std::sin(r) * 1000.0 / 3.0, 'g', 17));
    auto data = Load(text);
    const int v = data->ContinuousID("V");
    const int g = data->CategoricalID("G");
    const int levels = data->Groups()[static_cast<std::size_t>(g)];
    ASSERT_EQ(levels, 700);
    std::vector<int> counts;
    std::vector<double> means, sds, meansOnly;
    // The counter runs on across calls, so only its growth counts. It is read again before the
    // loop below extracts the columns.
    const long long before = Extraction::WalkedRows.load();
    Numerics::GroupStats(*data, v, g, counts, means, sds);
    Numerics::GroupMeans(*data, v, g, meansOnly);
    // Two walks for GroupStats and one for GroupMeans make 9000 rows; a walk per level would take
    // 700 times 3000.
    EXPECT_LE(Extraction::WalkedRows.load() - before, 3LL * kRows);
    ASSERT_EQ(UBound(counts), levels);
    ASSERT_EQ(UBound(means), levels);
    ASSERT_EQ(UBound(sds), levels);
    ASSERT_EQ(UBound(meansOnly), levels);
    for (int k = 1; k <= levels; ++k) {
        const std::size_t at = static_cast<std::size_t>(k);
        const std::vector<double> column = Extraction::NumericalCut(*data, v, g, k, QString()).Values;
        const int n = UBound(column);
        ASSERT_EQ(counts[at], n) << k;
        if (n == 0) {
            EXPECT_TRUE(std::isnan(means[at]) && std::isnan(meansOnly[at])) << k;
            continue;
        }
        EXPECT_EQ(means[at], Numerics::Mean(column)) << k;
        EXPECT_EQ(meansOnly[at], Numerics::Mean(column)) << k;
        // A single value has no deviation, and GroupStats leaves that slot alone, so there is
        // nothing to compare.
        if (n > 1) EXPECT_EQ(sds[at], Numerics::StandardDeviation(column)) << k;
    }
}

TEST(GroupSummaries, Correlation)
{
    // Over the three complete rows Y = 2X + 1 and Z = -X, hence 1 and -1. The last row lacks X and
    // must be left out of each pair: its Y of 1 and Z of 1 fit neither line.
    auto data = Load("X\tY\tC\tZ\n1\t3\t5\t-1\n2\t5\t5\t-2\n4\t9\t5\t-4\n*\t1\t5\t1");
    EXPECT_NEAR(Numerics::CorrelationJK(*data, 1, 2), 1.0, 1e-12);
    EXPECT_NEAR(Numerics::CorrelationJK(*data, 1, 4), -1.0, 1e-12);
    EXPECT_TRUE(std::isnan(Numerics::CorrelationJK(*data, 1, 3)));   // constant
    EXPECT_TRUE(std::isnan(Numerics::CorrelationJK(*data, 1, 9)));   // no such variable
    auto two = Load("X\tY\n1\t2\n*\t3");
    EXPECT_TRUE(std::isnan(Numerics::CorrelationJK(*two, 1, 2)));    // one pair
}

// The worked example: (A, X, 2), (A, Y, 4), (B, X, missing), (B, X, 6), (A, X, 3),
// (empty, X, 5), (A, empty, 1).
const QString Worked = "R\tC\tV\nA\tX\t2\nA\tY\t4\nB\tX\t*\nB\tX\t6\nA\tX\t3\n*\tX\t5\nA\t*\t1";

// Copies a 1-based matrix into nested vectors, which compare whole with a literal grid.
std::vector<std::vector<double>> Cells(const Matrix& m)
{
    std::vector<std::vector<double>> rows;
    for (int r = 1; r <= m.Rows; ++r) {
        rows.emplace_back();
        for (int c = 1; c <= m.Columns; ++c) rows.back().push_back(m.Cell(r, c));
    }
    return rows;
}

using Grid = std::vector<std::vector<double>>;

// With value variable 0 each row that has both R and C weighs 1, so sums and sums of squares equal
// the counts. Five of the seven rows qualify, the one with a missing V among them.
TEST(TwoWayTable, CountsOnly)
{
    auto data = Load(Worked);
    TwoWayTable t;
    t.TwoWayTableData(*data, data->CategoricalID("R"), data->CategoricalID("C"), 0);
    EXPECT_EQ(Items(t.Row), std::vector<QString>({"A", "B"}));
    EXPECT_EQ(Items(t.Column), std::vector<QString>({"X", "Y"}));
    EXPECT_EQ(Cells(*t.Counts), Grid({{2, 1}, {2, 0}}));
    EXPECT_EQ(Cells(*t.Sums), Cells(*t.Counts));
    EXPECT_EQ(Cells(*t.SSQs), Cells(*t.Counts));
    // The empty cell (B, Y) has mean 0, not the NaN that GroupMeans gives an empty level.
    EXPECT_EQ(Cells(*t.Means), Grid({{1, 1}, {1, 0}}));
    EXPECT_EQ(t.Total, 5);
    EXPECT_EQ(Items(t.RowCount), std::vector<double>({3, 2}));
    EXPECT_EQ(Items(t.ColumnCount), std::vector<double>({4, 1}));
    EXPECT_EQ(t.Rows, 2);
    EXPECT_EQ(t.Columns, 2);
    EXPECT_EQ(t.MaxCount, 2);
    EXPECT_EQ(t.MaxSum, 2);
    EXPECT_EQ(t.TotalSum, 5);
    EXPECT_EQ(t.TotalSSQ, 5);
    EXPECT_EQ(t.MaxMean, 1);
}

// Now a row must have V as well, which drops (B, X, missing) and leaves four.
TEST(TwoWayTable, WithAValueVariable)
{
    auto data = Load(Worked);
    TwoWayTable t;
    t.TwoWayTableData(*data, data->CategoricalID("R"), data->CategoricalID("C"), data->ContinuousID("V"));
    EXPECT_EQ(Cells(*t.Counts), Grid({{2, 1}, {1, 0}}));
    EXPECT_EQ(Cells(*t.Sums), Grid({{5, 4}, {6, 0}}));
    // Squares are of the raw values, not of deviations: (A, X) holds 2 and 3, so 4 + 9 = 13.
    EXPECT_EQ(Cells(*t.SSQs), Grid({{13, 16}, {36, 0}}));
    EXPECT_EQ(Cells(*t.Means), Grid({{2.5, 4}, {6, 0}}));
    EXPECT_EQ(t.Total, 4);
    EXPECT_EQ(t.TotalSum, 15);
    EXPECT_EQ(t.TotalSSQ, 65);
    EXPECT_EQ(t.MaxMean, 6);
    EXPECT_EQ(Items(t.RowTotal), std::vector<double>({9, 6}));
    EXPECT_EQ(Items(t.ColumnTotal), std::vector<double>({11, 4}));
    EXPECT_EQ(Items(t.RowCount), std::vector<double>({3, 1}));
    EXPECT_EQ(Items(t.ColumnCount), std::vector<double>({3, 1}));
    EXPECT_EQ(t.MaxCount, 2);
    EXPECT_EQ(t.MaxSum, 6);
}

TEST(TwoWayTable, ByGroupAndIndicesOutOfRange)
{
    auto data = Load(Worked);
    const int r = data->CategoricalID("R");
    const int c = data->CategoricalID("C");
    TwoWayTable all, byNone, none;
    all.TwoWayTableData(*data, r, c, 0);
    // By variable 0 sets no restriction, so the table equals the plain one; -1 names no variable
    // and lets no row in, though the row labels are still filled.
    byNone.TwoWayTableDataByGroup(*data, r, c, 0, 0, 0);
    EXPECT_EQ(Cells(*byNone.Counts), Cells(*all.Counts));
    EXPECT_EQ(byNone.Total, all.Total);
    none.TwoWayTableDataByGroup(*data, r, c, 0, -1, 0);
    EXPECT_EQ(none.Total, 0);
    EXPECT_EQ(Items(none.Row), std::vector<QString>({"A", "B"}));

    for (int bad : {0, -2, 9}) {
        TwoWayTable t;
        t.TwoWayTableData(*data, bad, c, 0);
        // The matrix exists even when the row variable does not, with no rows, and the column
        // labels are still read.
        EXPECT_EQ(t.Counts->Rows, 0);
        EXPECT_EQ(t.Total, 0);
        EXPECT_EQ(UBound(t.Column), 2);
        TwoWayTable v;
        // Value variables 40, 38 and 49 do not exist. They must give an empty table and not fall
        // back to plain counts as 0 does.
        v.TwoWayTableData(*data, r, c, 40 + bad);
        EXPECT_EQ(v.Total, 0);
    }
}

} // namespace
