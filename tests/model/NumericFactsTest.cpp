// A numeric column's facts (values, presence, count, integers, range) come out the same
// wherever its judging by distinct texts stops: at the end of a column of few texts, or
// early in one of many, with the later cells (texts that begin with numbers, a scientific
// form with a point) still counted; with or without text cells; with the sheet's numbers
// shared, or copied where the sheet holds fewer rows than the observations.
#include "PlainData.h"

#include "model/SheetModel.h"

#include "numerics/Arrays.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using Arrays::At;

namespace {

constexpr int rows = 20; // at most 4 distinct texts for a category

// The cells in turn until the column is full.
QStringList Cycle(const QStringList& cells)
{
    QStringList column;
    for (int i = 0; i < rows; ++i) column << cells[i % cells.size()];
    return column;
}

// Five distinct numbers (one more than a category may have), the later cells, then "12".
QStringList ManyThen(const QStringList& later)
{
    QStringList column = {"10", "11", "12", "13", "14"};
    column << later;
    while (column.size() < rows) column << "12";
    return column;
}

// The value of each observation of numeric variable b, none where missing.
std::vector<std::optional<double>> Numbers(const DataModel& data, int b)
{
    std::vector<std::optional<double>> values;
    for (int j = 1; j <= data.Observations(); ++j)
        values.push_back(data.Present()[At(b)][At(j)] ? std::optional<double>(data.Continuous()[At(b)][At(j)]) : std::nullopt);
    return values;
}

struct Facts {
    std::vector<std::optional<double>> numbers; // the first four observations'
    int values = 0;
    bool integer = false;
    double range = 0.0;
};

void ExpectFacts(const DataModel& data, const Facts& expected)
{
    ASSERT_EQ(data.Observations(), rows);
    ASSERT_EQ(data.ContinuousID("V"), 1);
    std::vector<std::optional<double>> numbers = Numbers(data, 1);
    numbers.resize(expected.numbers.size());
    EXPECT_EQ(numbers, expected.numbers);
    EXPECT_EQ(data.Values()[1], expected.values);
    EXPECT_EQ(data.IntegerValued()[1], expected.integer);
    EXPECT_EQ(data.ContinuousRange()[1], expected.range);
}

TEST(NumericFacts, AreTheSameWhereverTheJudgingStops)
{
    const std::vector<std::pair<QStringList, Facts>> cases = {
        // Few texts, some of them texts that begin with numbers: a category too, its texts
        // counted as values beside its numbers.
        {Cycle({"1", "2.50", "3 kg", "NA"}), {{1, 2.5, 3, std::nullopt}, 15 + 15, false, 2}},
        {Cycle({"1e+05", "2", "*"}), {{1e5, 2, std::nullopt, 1e5}, 14 + 14, true, 1e5 - 2}},
        {Cycle({"1.5", "2"}), {{1.5, 2, 1.5, 2}, 20 + 20, false, 0.5}},
        {Cycle({"3", "2.5e-07"}), {{3, 2.5e-07, 3, 2.5e-07}, 20 + 20, false, 3 - 2.5e-07}},
        // Many distinct numbers: the judging stops at the fifth, the later cells count still.
        {ManyThen({"2.5e-07"}), {{10, 11, 12, 13}, 20, false, 14 - 2.5e-07}},
        {ManyThen({"NA", "0.5 m", "20"}), {{10, 11, 12, 13}, 19, false, 20 - 0.5}},
        {ManyThen({"-3", "7e+20", "*"}), {{10, 11, 12, 13}, 19, true, 7e20 + 3}},
    };
    for (const auto& [cells, facts] : cases) {
        SCOPED_TRACE(cells.join(u',').toStdString());
        QString text = QStringLiteral("V");
        for (const QString& cell : cells) text += u'\n' + cell;
        ExpectFacts(*ModelTest::Load(text), facts);
    }
}

// Observations the sheet has no row for (it was cut short since they were counted) read as
// empty cells: the values are copied rather than shared, the judged rows' numbers too.
TEST(NumericFacts, ObservationsBeyondTheSheetAreMissing)
{
    const std::vector<std::pair<std::vector<QString>, Facts>> cases = {
        {{"5", "6", "5"}, {{5, 6, 5, std::nullopt}, 3 + 3, true, 1}},
        {{"5", "6", "7", "8", "9", "10.5"}, {{5, 6, 7, 8}, 6, false, 5.5}},
    };
    for (const auto& [cells, facts] : cases) {
        SCOPED_TRACE(cells.size());
        // Counted while the sheet held every row, then cut short.
        SheetModel sheet;
        sheet.SetTable({QStringLiteral("V")}, {std::vector<QString>(rows)}, rows);
        DataModel data;
        data.SetSheet(&sheet);
        data.SetObservations();
        sheet.SetTable({QStringLiteral("V")}, {cells}, static_cast<int>(cells.size()));
        ASSERT_TRUE(data.ClassifyColumns());
        ExpectFacts(data, facts);
        EXPECT_NE(data.Continuous()[1].data(), sheet.Column(0).Numbers()->data());
    }
}

} // namespace
