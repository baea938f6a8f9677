// The statistics window's tables computed straight from a plain model.
#include "PlainData.h"

#include "analyses/StatsTables.h"
#include "model/TextDecoding.h"
#include "model/TwoWayTable.h"
#include "numerics/Matrix.h"

#include <QFile>

#include <gtest/gtest.h>

using ModelTest::Fixture;
using ModelTest::Load;

namespace {

// The rows that the statistics window copies for this file (frozen from the program and
// checked against R by the window's reference test).
TEST(StatsTables, SummariesOfAFileAsRWritesIt)
{
    auto data = Load(Fixture("conc-exponents.txt"));
    Stats::Choice choice;
    choice.Variable = data->VariableID("conc");
    const ReportTable table = Stats::StatisticsTable(*data, choice);
    QFile expected(QStringLiteral(TAVRIN_FIXTURES "/analyses/conc-statistics.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(expected.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(table.RowCount(), lines.size());
    for (int r = 0; r < table.RowCount(); ++r)
        EXPECT_EQ(table.Text(r, 0) + u'\t' + table.Text(r, 1), lines[r]) << r;
}

// The quartile groups of a numeric By variable are counted over the slice through the
// common walk: rows outside the slice, without the By value or without a level drop out.
TEST(StatsTables, QuartileCountsWalkTheSlice)
{
    auto data = Load("G\tX\na\t1\na\t2\nb\t3\nb\t4\n*\t5\na\t*\nb\t6\na\t7");
    const int g = data->CategoricalID("G");
    const int x = data->ContinuousID("X");
    TwoWayTable all = Stats::QuartileCounts(*data, g, x);
    EXPECT_EQ(all.Total, 6);
    data->SetSliced(1, false);
    data->GetGroups();
    TwoWayTable sliced = Stats::QuartileCounts(*data, g, x);
    EXPECT_EQ(sliced.Total, 5);
}

} // namespace
