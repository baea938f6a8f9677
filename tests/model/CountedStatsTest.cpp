// The statistics window's tables on a data set with counts: each row taken as its count of
// observations, every figure that of the table with each row repeated its count times.
#include "CountedTables.h"

#include "analyses/StatsTables.h"
#include "model/Extraction.h"
#include "model/GroupSummaries.h"

#include <cmath>

#include <gtest/gtest.h>

#include <tuple>

using ModelTest::CountedRow;
using ModelTest::CountedTable;

namespace {

// Zeros (one in a level seen before, so the levels stand in the same order either way), a
// count large against the others, and enough observations for the tail percentiles.
const std::vector<CountedRow> kRows = {
    {"2.5\t10\ta", 3}, {"4\t12\tb", 0}, {"1\t7\ta", 5},  {"7.5\t20\tb", 2}, {"4\t13\tb", 4},
    {"3\t9\tc", 1},    {"6\t18\tc", 7}, {"2.5\t11\ta", 0}, {"9\t25\tc", 2},   {"5\t15\tb", 30},
};

Stats::Choice ChoiceOf(const DataModel& data, const char* variable, const char* by,
                       Stats::Method method = Stats::Method::Pearson)
{
    Stats::Choice choice;
    choice.Variable = data.VariableID(QString::fromLatin1(variable));
    choice.NoBy = by == nullptr;
    if (by) choice.By = data.VariableID(QString::fromLatin1(by));
    choice.Measure = method;
    return choice;
}

// Every cell of the expanded table's rows equals the counted table's; the counted table says
// the rows it left out in one more row, unless leftOut is empty: by the levels of a
// variable, a row counted 0 holds no level, as an empty cell holds none.
void ExpectSameCells(const ReportTable& counted, const ReportTable& expanded, const QString& leftOut)
{
    ASSERT_EQ(counted.RowCount(), expanded.RowCount() + (leftOut.isEmpty() ? 0 : 1));
    for (int r = 0; r < expanded.RowCount(); ++r)
        for (int c = 0; c < expanded.CellsInRow(r); ++c)
            EXPECT_EQ(counted.Text(r, c), expanded.Text(r, c)) << "row " << r << " column " << c;
    if (!leftOut.isEmpty()) EXPECT_EQ(counted.Text(expanded.RowCount(), 0), leftOut);
}

TEST(CountedStats, EveryTableEqualsTheExpandedTables)
{
    const auto tables = CountedTable("X\tY\tG", kRows);
    struct Case {
        const char* variable;
        const char* by;
        Stats::Method method;
    };
    const std::vector<Case> cases = {
        {"X", nullptr, Stats::Method::Pearson},        {"X", "G", Stats::Method::Pearson},
        {"Y", "G", Stats::Method::Pearson},            {"X", "Y", Stats::Method::Pearson},
        {"X", "Y", Stats::Method::Covariance},         {"X", "Y", Stats::Method::Spearman},
        {"Y", "X", Stats::Method::Repeatability},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + " by " + (c.by ? c.by : "none"));
        const ReportTable counted = Stats::StatisticsTable(*tables.Counted, ChoiceOf(*tables.Counted, c.variable, c.by, c.method));
        const ReportTable expanded =
            Stats::StatisticsTable(*tables.Expanded, ChoiceOf(*tables.Expanded, c.variable, c.by, c.method));
        const bool byLevels = c.by && tables.Counted->IsCategorical(QString::fromLatin1(c.by));
        ExpectSameCells(counted, expanded, byLevels ? QString() : QStringLiteral("2 rows counted 0 are left out."));
    }
}

// A categorical variable's frequencies, alone, by quartiles of a number and by levels: the
// counts are the expanded table's (no rows left out to say: a row counted 0 holds no level).
TEST(CountedStats, TheFrequencyTablesAreTheExpandedTables)
{
    const auto tables = CountedTable("X\tY\tG", kRows);
    for (const char* by : {static_cast<const char*>(nullptr), "X", "G"}) {
        SCOPED_TRACE(std::string("G by ") + (by ? by : "none"));
        const ReportTable counted = Stats::StatisticsTable(*tables.Counted, ChoiceOf(*tables.Counted, "G", by));
        const ReportTable expanded = Stats::StatisticsTable(*tables.Expanded, ChoiceOf(*tables.Expanded, "G", by));
        ASSERT_EQ(counted.RowCount(), expanded.RowCount());
        for (int r = 0; r < expanded.RowCount(); ++r)
            for (int c = 0; c < expanded.CellsInRow(r); ++c)
                EXPECT_EQ(counted.Text(r, c), expanded.Text(r, c)) << "row " << r << " column " << c;
    }
}

// The level summaries and the correlation that plots read straight from the model.
TEST(CountedStats, LevelSummariesAndCorrelationEqualTheExpandedOnes)
{
    const auto tables = CountedTable("X\tY\tG", kRows);
    auto summaries = [](const DataModel& data) {
        std::vector<int> counts;
        std::vector<double> means, sds;
        Numerics::GroupStats(data, data.ContinuousID("X"), data.CategoricalID("G"), counts, means, sds);
        return std::make_tuple(counts, means, sds, Numerics::CorrelationJK(data, data.ContinuousID("X"), data.ContinuousID("Y")));
    };
    const auto [countsC, meansC, sdsC, rC] = summaries(*tables.Counted);
    const auto [countsE, meansE, sdsE, rE] = summaries(*tables.Expanded);
    EXPECT_EQ(countsC, countsE);
    ASSERT_EQ(meansC.size(), meansE.size());
    for (std::size_t i = 1; i < meansE.size(); ++i) {
        EXPECT_NEAR(meansC[i], meansE[i], 1e-13 * std::abs(meansE[i])) << i;
        EXPECT_NEAR(sdsC[i], sdsE[i], 1e-12 * sdsE[i]) << i;
    }
    EXPECT_NEAR(rC, rE, 1e-13);
}

// Counts of a billion: were they expanded the table would need gigabytes; taken as counts
// they cost their rows. The order statistics fall where the counts put them.
TEST(CountedStats, BillionsOfObservationsCostTheirRows)
{
    const auto data = ModelTest::Load("X\tY\tG\n1\t1\ta\n2\t3\ta\n3\t0\tb\n5\t4\tb");
    data->SetCount(NumberColumn(std::vector<double>{0, 1e9, 1, 0, 1e9}));
    data->GetGroups();
    const ReportTable table = Stats::StatisticsTable(*data, ChoiceOf(*data, "X", nullptr));
    auto row = [&](const char* label) {
        for (int r = 0; r < table.RowCount(); ++r)
            if (table.Text(r, 0) == QString::fromLatin1(label)) return table.Text(r, 1);
        return QStringLiteral("no row");
    };
    EXPECT_EQ(row("n"), QStringLiteral("2000000001"));
    EXPECT_EQ(row("Mean"), QStringLiteral("3.00000"));
    EXPECT_EQ(row("Median"), QStringLiteral("2.00000"));
    EXPECT_EQ(row("Q1"), QStringLiteral("1.00000"));
    EXPECT_EQ(row("Q3"), QStringLiteral("5.00000"));
    EXPECT_EQ(row("Min"), QStringLiteral("1.00000"));
    EXPECT_EQ(row("Max"), QStringLiteral("5.00000"));
    EXPECT_EQ(table.Text(table.RowCount() - 1, 0), QStringLiteral("1 row counted 0 is left out."));

    const ReportTable byLevel = Stats::StatisticsTable(*data, ChoiceOf(*data, "X", "G"));
    EXPECT_EQ(byLevel.Text(1, 1), QStringLiteral("1000000000")); // b: mean 5, first
    EXPECT_EQ(byLevel.Text(1, 2), QStringLiteral("1000000001"));
    const ReportTable spearman = Stats::StatisticsTable(*data, ChoiceOf(*data, "X", "Y", Stats::Method::Spearman));
    EXPECT_EQ(spearman.Text(1, 1), QStringLiteral("2000000001"));
    EXPECT_EQ(spearman.Text(2, 1), QStringLiteral("+1.0000"));
}

} // namespace
