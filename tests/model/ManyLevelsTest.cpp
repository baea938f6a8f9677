// Tables of variables with many levels: the compact frequency and two-way tables count and
// order as the levels say, and a table past the cell limit is refused with its sizes.
#include "PlainData.h"

#include "analyses/StatsTables.h"
#include "analyses/TwoWayChiSquare.h"
#include "model/TextDecoding.h"
#include "model/TwoWayTable.h"

#include "numerics/Arrays.h"

#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

#include <climits>

using Arrays::At;
using ModelTest::Fixture;
using ModelTest::Load;
using Stats::Show;
using Stats::Within;

namespace {

// A column Id of `levels` distinct texts and a column G of three levels.
QString ManyLevels(int levels)
{
    QString text = QStringLiteral("Id\tG\n");
    for (int i = 1; i <= levels; ++i) text += QStringLiteral("ID%1\tg%2\n").arg(i).arg(i % 3);
    return text;
}

// The texts of a categorical variable's observations inside the slice (empty: none).
QString Label(const DataModel& data, int v, int observation)
{
    const int code = data.Code()[At(v)][At(observation)];
    return code >= 1 ? data.Group()[At(v)].Name[At(code)] : QString();
}

} // namespace

TEST(ManyLevels, TheCellLimitHoldsAtTenMillionWithoutOverflow)
{
    EXPECT_TRUE(TwoWayTable::Fits(3162, 3162));
    EXPECT_FALSE(TwoWayTable::Fits(3163, 3163));
    EXPECT_TRUE(TwoWayTable::Fits(10000000, 1));
    EXPECT_FALSE(TwoWayTable::Fits(10000001, 1));
    EXPECT_FALSE(TwoWayTable::Fits(50000, 50000));
    EXPECT_FALSE(TwoWayTable::Fits(INT_MAX, INT_MAX));
    EXPECT_EQ(TwoWayTable::TooManyLevels(50000, 50000), QStringLiteral("Too many levels to tabulate: 50000 \u00d7 50000."));
}

TEST(ManyLevels, ATablePastTheLimitIsRefusedWithItsSizesAndBuildsNothing)
{
    auto data = Load(ManyLevels(3163));
    const int id = data->CategoricalID("Id");
    const int g = data->CategoricalID("G");
    TwoWayTable table;
    table.TwoWayTableData(*data, id, id, 0);
    EXPECT_TRUE(table.Refused);
    EXPECT_EQ(table.Counts->Rows, 0);
    EXPECT_EQ(table.Total, 0);

    const QString refusal = QStringLiteral("Too many levels to tabulate: 3163 \u00d7 3163.");
    for (const ReportTable& report : {Stats::LevelTwoWayTable(*data, id, id, Show::Count, Within::Total),
                                      TwoWay::ChiSquareTable(*data, id, id)}) {
        ASSERT_EQ(report.RowCount(), 1);
        EXPECT_EQ(report.Text(0, 0), refusal);
        EXPECT_EQ(report.ColumnCount, 1);
    }
    // The same variable by a small one is counted in full.
    TwoWayTable byGroup;
    byGroup.TwoWayTableData(*data, id, g, 0);
    EXPECT_FALSE(byGroup.Refused);
    EXPECT_EQ(byGroup.Total, 3163);
    EXPECT_EQ(Stats::LevelTwoWayTable(*data, id, g, Show::Count, Within::Total).RowCount(), 3164);
}

// Without a value variable the sums and sums of squares are the counts themselves.
TEST(ManyLevels, CountsAloneShareOneMatrix)
{
    auto data = Load(Fixture("hair-eye.txt"));
    TwoWayTable table;
    table.TwoWayTableData(*data, 1, 2, 0);
    EXPECT_EQ(table.Sums, table.Counts);
    EXPECT_EQ(table.SSQs, table.Counts);
    EXPECT_NE(table.Means, table.Counts);
}

// On the fixtures, every cell of the two-way table of every pair of categorical variables
// (a variable with itself too) is the number of observations holding both labels, the
// rows in the order of the variable's frequency table; every row of that frequency table
// holds its label's count.
TEST(ManyLevels, CompactTablesCountAndOrderAsTheLevelsSay)
{
    for (const char* name : {"hair-eye.txt", "admit-gender.txt", "drug-placebo.txt", "mtcars.txt", "iris.txt"}) {
        auto data = Load(Fixture(name));
        const int variables = UBound(data->CategoricalVariable());
        ASSERT_GE(variables, 1) << name;
        for (int a = 1; a <= variables; ++a) {
            QHash<QString, int> alone;
            for (int i = 1; i <= data->Observations(); ++i)
                if (!Label(*data, a, i).isEmpty()) ++alone[Label(*data, a, i)];
            const ReportTable frequencies = Stats::FrequencyTable(*data, a, Show::Count);
            ASSERT_EQ(frequencies.RowCount(), static_cast<int>(alone.size()) + 1) << name << a;
            for (int r = 1; r < frequencies.RowCount(); ++r)
                EXPECT_EQ(frequencies.Text(r, 1), QString::number(alone.value(frequencies.Text(r, 0), -1))) << name << a << r;

            for (int b = 1; b <= variables; ++b) {
                QHash<QString, int> both;
                for (int i = 1; i <= data->Observations(); ++i) {
                    const QString x = Label(*data, a, i), y = Label(*data, b, i);
                    if (!x.isEmpty() && !y.isEmpty()) ++both[x + u'\n' + y];
                }
                const ReportTable table = Stats::LevelTwoWayTable(*data, a, b, Show::Count, Within::Total);
                int row = 1;
                for (int f = 1; f < frequencies.RowCount(); ++f) {
                    // A level without an observation of the other variable has no row.
                    bool counted = false;
                    for (int c = 1; c < *table.ColumnCount; ++c)
                        counted = counted || both.contains(frequencies.Text(f, 0) + u'\n' + table.Text(0, c));
                    if (!counted) continue;
                    ASSERT_LT(row, table.RowCount()) << name << a << b;
                    EXPECT_EQ(table.Text(row, 0), frequencies.Text(f, 0)) << name << a << b;
                    for (int c = 1; c < *table.ColumnCount; ++c)
                        EXPECT_EQ(table.Text(row, c), QString::number(both.value(table.Text(row, 0) + u'\n' + table.Text(0, c))))
                            << name << a << b << row << c;
                    ++row;
                }
                EXPECT_EQ(row, table.RowCount()) << name << a << b;
            }
        }
    }
}
