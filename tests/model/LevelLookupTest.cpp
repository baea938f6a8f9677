// Levels taken straight from a view's codes, when its texts are known to be pairwise unequal
// under the system's text equality, against the levels the text lookup makes of the same
// texts; and the categorical view a numeric column gets while it is judged.
#include "PlainData.h"

#include "model/CellNumbers.h"
#include "model/SheetModel.h"

#include "numerics/Arrays.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

using Arrays::At;
using ModelTest::Items;
using ModelTest::Load;

namespace {

std::string Shown(const QStringList& cells) { return cells.join(u',').toStdString(); }

// A column headed "V" of `rows` cells, the cycle's cells in turn.
QString Cycled(const QStringList& cycle, int rows)
{
    QString text = QStringLiteral("V");
    for (int r = 0; r < rows; ++r) text += u'\n' + cycle[r % cycle.size()];
    return text;
}

QStringList Labels(const DataModel& data, int k)
{
    QStringList labels;
    for (int i = 1; i <= data.Groups()[At(k)]; ++i) labels << data.Group()[At(k)].Name[At(i)];
    return labels;
}

// The levels of variable k made again with its view handed over as plain texts, which
// the lookup alone can number; the model keeps its own levels.
struct Levels {
    QStringList labels;
    std::vector<int> codes;
    friend bool operator==(const Levels&, const Levels&) = default;
};

Levels LevelsOf(const DataModel& data, int k) { return {Labels(data, k), Items(data.Code()[At(k)])}; }

Levels LookedUp(DataModel& data, int k)
{
    const CategoricalColumn kept = data.Categorical()[At(k)];
    data.SetCategorical(k, CategoricalColumn(std::vector<QString>(kept)));
    EXPECT_FALSE(data.Categorical()[At(k)].TextsUnequal());
    data.GetGroup(k);
    Levels levels = LevelsOf(data, k);
    data.SetCategorical(k, kept);
    data.GetGroup(k);
    return levels;
}

// The slices tried on every case: all observations, then without the first few (which
// holds the first observation of some texts) and without every third.
void Slice(DataModel& data, int kind)
{
    for (int j = 1; j <= data.Observations(); ++j)
        data.SetSliced(j, kind == 0 || (kind == 1 && j > 3) || (kind == 2 && j % 3 != 0));
}

TEST(LevelLookup, NumericColumnsViewIsItsCellsAndItsLevelsAgreeWithTheLookup)
{
    struct Case {
        QStringList cycle;
        bool numbersOnly; // the view's texts are known unequal
    };
    const Case cases[] = {
        // Both forms of one value, signed zeros, integers, a marker and empty cells.
        {{"1.5", "2", "1e+05", "100000", "-0", "0", "NA", "*", "2", "1.5"}, true},
        {{"3", "1", "1", "2", "3", "3", "3"}, true},
        // A text equal to a number but for its "E": one level, labelled by its first
        // included observation, whichever form that is.
        {{"1e+05", "1E+05", "2", "3"}, false},
        {{"1E+05", "1e+05", "2", "3"}, false},
        // Words in a numeric column that differ only in the case of A-Z.
        {{"2", "abc", "ABC", "3", "?", "2.50"}, false},
        {{"7", "Yes", "yes"}, false},
    };
    constexpr int rows = 60; // under 0.2 x 60 distinct texts
    for (const Case& c : cases) {
        auto data = Load(Cycled(c.cycle, rows));
        ASSERT_EQ(data->CategoricalID("V"), 1) << Shown(c.cycle);
        ASSERT_EQ(data->ContinuousID("V"), 1) << Shown(c.cycle);
        EXPECT_TRUE(data->PossiblyContinuous()[1]);
        EXPECT_EQ(data->Categorical()[1].TextsUnequal(), c.numbersOnly) << Shown(c.cycle);
        // Each observation's text is its cell's, a missing-value marker missing; the
        // values count the texts and the numbers.
        int values = 0;
        for (int j = 1; j <= rows; ++j) {
            const QString cell = data->Sheet()->Cell(j - 1, 0);
            const bool marker = CellNumbers::IsMissingMarker(cell);
            EXPECT_EQ(data->Categorical()[1][At(j)], marker ? QString() : cell) << Shown(c.cycle) << " row " << j;
            values += (cell.isEmpty() || marker ? 0 : 1) + (data->Present()[1][At(j)] ? 1 : 0);
        }
        EXPECT_EQ(data->Values()[1], values) << Shown(c.cycle);
        for (int slice = 0; slice < 3; ++slice) {
            Slice(*data, slice);
            data->GetGroup(1);
            EXPECT_EQ(LevelsOf(*data, 1), LookedUp(*data, 1)) << Shown(c.cycle) << " slice " << slice;
        }
    }
}

// Columns whose first thousands of numbers are all distinct, the most or one more than the
// most distinct texts a category may have: the judging is the same however its numbers are
// held, and a category's view and levels are as ever.
TEST(LevelLookup, ManyDistinctNumbersFirstAreJudgedByTheirCount)
{
    constexpr int rows = 25'000; // at most 5,000 distinct texts for a category
    for (const auto& [distinct, category] : {std::pair{4'500, true}, std::pair{5'000, true}, std::pair{5'001, false}}) {
        QString text = QStringLiteral("V");
        for (int r = 0; r < rows; ++r) text += QStringLiteral("\n%1").arg(0.25 * (r % distinct) - 300.0);
        auto data = Load(text);
        ASSERT_EQ(data->ContinuousID("V"), 1) << distinct;
        EXPECT_EQ(data->CategoricalID("V") == 1, category) << distinct;
        if (!category) continue;
        EXPECT_EQ(data->Groups()[1], distinct);
        for (int j = 1; j <= rows; j += 997) EXPECT_EQ(data->Categorical()[1][At(j)], data->Sheet()->Cell(j - 1, 0)) << j;
        Slice(*data, 2);
        data->GetGroup(1);
        EXPECT_EQ(LevelsOf(*data, 1), LookedUp(*data, 1)) << distinct;
    }
}

// A text column whose cells are known to hold no two equal texts hands that knowledge to
// its view; a text set or added there afterwards may equal another, and the levels then
// find it.
TEST(LevelLookup, TextViewKnownUnequalAgreesWithTheLookupUntilWritten)
{
    const QStringList cells = {"male", "female", "Yes", "x", "female", "male", "male", "y"};
    auto data = Load(Cycled(cells, static_cast<int>(cells.size())));
    const CellColumn& column = data->Sheet()->Column(0);
    data->SetCategorical(1, CategoricalColumn::Shared(column.Codes(), column.TextList(), true));
    ASSERT_TRUE(data->Categorical()[1].TextsUnequal());
    for (int slice = 0; slice < 3; ++slice) {
        Slice(*data, slice);
        data->GetGroup(1);
        EXPECT_EQ(LevelsOf(*data, 1), LookedUp(*data, 1)) << "slice " << slice;
    }
    Slice(*data, 0);
    // The text written equals another but for its case: one level fewer, labelled by the
    // form of its first observation.
    struct Write {
        int observation;
        QString text;
        int levels;
    };
    for (const Write& w : {Write{6, "MALE", 5}, Write{4, "YES", 4}}) {
        CategoricalColumn written = CategoricalColumn::Shared(column.Codes(), column.TextList(), true);
        written[At(w.observation)] = w.text;
        data->SetCategorical(1, std::move(written));
        EXPECT_FALSE(data->Categorical()[1].TextsUnequal()) << w.text.toStdString();
        data->GetGroup(1);
        EXPECT_EQ(data->Groups()[1], w.levels) << w.text.toStdString();
        EXPECT_FALSE(Labels(*data, 1).contains(w.text)) << w.text.toStdString();
        EXPECT_EQ(LevelsOf(*data, 1), LookedUp(*data, 1)) << w.text.toStdString();
    }
    CategoricalColumn added = CategoricalColumn::Shared(column.Codes(), column.TextList(), true);
    added.AddText("MALE");
    data->SetCategorical(1, std::move(added));
    EXPECT_FALSE(data->Categorical()[1].TextsUnequal());
}

// More texts than the lookup brings in ahead, each met again later in capitals: every
// level holds both forms and is labelled by its first included observation's form.
TEST(LevelLookup, ManyTextsEqualButForCaseShareTheFormFirstIncluded)
{
    constexpr int distinct = 40;
    QStringList cells;
    for (int i = 1; i <= distinct; ++i) cells << QStringLiteral("t%1").arg(i);
    for (int i = 1; i <= distinct; ++i) cells << QStringLiteral("T%1").arg(i);
    auto data = Load(Cycled(cells, static_cast<int>(cells.size())));
    ASSERT_EQ(data->CategoricalID("V"), 1);
    for (int slice = 0; slice < 3; ++slice) {
        Slice(*data, slice);
        data->GetGroup(1);
        ASSERT_EQ(data->Groups()[1], distinct) << "slice " << slice;
        for (int j = 1; j <= data->Observations(); ++j) {
            const int code = data->Code()[1][At(j)];
            if (!data->Sliced()[At(j)]) {
                EXPECT_EQ(code, 0);
                continue;
            }
            const int other = j > distinct ? j - distinct : j + distinct; // the same text in the other case
            const int first = data->Sliced()[At(std::min(j, other))] ? std::min(j, other) : std::max(j, other);
            ASSERT_GE(code, 1);
            EXPECT_EQ(data->Group()[1].Name[At(code)], cells[first - 1]) << "slice " << slice << " row " << j;
        }
    }
}

} // namespace
