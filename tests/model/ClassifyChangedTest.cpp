// A classification of only the columns whose cells changed, and levels counted only where
// their texts, slice or counts changed: the model they leave equals one classified and
// levelled whole, and what they keep is the very arrays they had (shared, not counted again).
#include "PlainData.h"
#include "common/ModelsAlike.h"
#include "model/CellColumn.h"
#include "numerics/Arrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using Arrays::At;
using ModelTest::PlainData;
using ModelsAlike::HeldLevels;
using ModelsAlike::WholeModel;

namespace {

// x: numbers all distinct (numeric); g: three texts; y: numbers of two values (numeric and
// categorical); id: a text a row (an identifier).
QString KeptColumnsTable()
{
    QString text = QStringLiteral("x\tg\ty\tid\n");
    const char* const groups[] = {"p", "q", "r"};
    for (int i = 1; i <= 40; ++i)
        text += QStringLiteral("%1.5\t%2\t%3\tn%4\n").arg(i).arg(QLatin1String(groups[i % 3])).arg(i % 2).arg(i);
    return text;
}

std::vector<QString> Texts(int rows, const std::function<QString(int)>& text)
{
    std::vector<QString> texts;
    for (int r = 0; r < rows; ++r) texts.push_back(text(r));
    return texts;
}

} // namespace

// x turns from numbers to words: it becomes categorical, so g, y and id move to new
// categorical indices. They keep their arrays and levels there; x is judged and counted; and
// the model equals the sheet classified whole. Then a column added at the right, and one
// dropped again, do the same.
TEST(ClassifyChanged, KeptColumnsMoveTheirArraysAndLevelsAndTheModelEqualsAWholeOne)
{
    PlainData data(KeptColumnsTable());
    const int rows = data.Observations();
    ASSERT_EQ(data.KindOfColumn(1), DataModel::ColumnKind::Numeric);
    ASSERT_EQ(data.KindOfColumn(3), DataModel::ColumnKind::NumericGroup);
    const HeldLevels before(data);

    data.Cells.SetColumn(0, CellColumn::FromTexts(Texts(rows, [](int r) { return QStringLiteral("w%1").arg(r % 4); })));
    data.ClassifyChanged({1});
    data.GetGroups();
    EXPECT_EQ(data.KindOfColumn(1), DataModel::ColumnKind::Categorical);
    for (int c : {2, 3, 4}) EXPECT_TRUE(before.Kept(data, c)) << "column " << c << " was classified or counted again";
    EXPECT_EQ(ModelsAlike::Difference(data, WholeModel(data.Cells, data.OriginalVariables())), "");

    const HeldLevels written(data);
    data.Cells.SetColumnCount(5);
    data.Cells.SetColumn(4, CellColumn::FromTexts(Texts(rows, [](int r) { return QString::number(r % 3); })));
    data.ClassifyChanged({});
    data.GetGroups();
    for (int c : {1, 2, 3, 4}) EXPECT_TRUE(written.Kept(data, c)) << "column " << c << " after a column was added";
    EXPECT_EQ(data.KindOfColumn(5), DataModel::ColumnKind::NumericGroup);
    EXPECT_EQ(ModelsAlike::Difference(data, WholeModel(data.Cells, data.OriginalVariables())), "");

    data.Cells.SetColumnCount(4);
    data.ClassifyChanged({});
    data.GetGroups();
    for (int c : {1, 2, 3, 4}) EXPECT_TRUE(written.Kept(data, c)) << "column " << c << " after the added one went";
    EXPECT_EQ(ModelsAlike::Difference(data, WholeModel(data.Cells, data.OriginalVariables())), "");
}

// A kind given keeps a column only where it is the kind the column has; a column whose kind
// was given last time is judged when none is given now, as a whole classification would.
TEST(ClassifyChanged, KindsGivenJudgeTheColumnsOfAnotherKind)
{
    PlainData data(KeptColumnsTable());
    using Kind = DataModel::ColumnKind;
    // y's two values would make it categorical too; given as numeric alone it is not.
    const std::vector<Kind> given{Kind::Categorical, Kind::Numeric, Kind::Categorical, Kind::Numeric, Kind::Categorical};
    data.ClassifyChanged({}, given);
    data.GetGroups();
    EXPECT_EQ(data.KindOfColumn(3), Kind::Numeric);
    EXPECT_EQ(ModelsAlike::Difference(data, WholeModel(data.Cells, data.OriginalVariables(), given)), "");

    data.ClassifyChanged({});
    data.GetGroups();
    EXPECT_EQ(data.KindOfColumn(3), Kind::NumericGroup) << "judged again once no kind is given";
    EXPECT_EQ(ModelsAlike::Difference(data, WholeModel(data.Cells, data.OriginalVariables())), "");
}

// GetGroups counts a variable again exactly when what its levels are counted from changed:
// its texts (written in place, or another column), the slice flags, the counts or the
// observations; nothing changed, nothing is counted.
TEST(ClassifyChanged, GetGroupsCountsOnlyTheVariablesWhoseSourceChanged)
{
    struct Case {
        const char* change;
        std::function<void(PlainData&)> make;
        std::vector<int> counted; // the columns counted again
    };
    const std::vector<Case> cases{
        {"nothing", [](PlainData&) {}, {}},
        {"g's texts replaced",
         [](PlainData& d) {
             CategoricalColumn texts = d.Categorical()[At(d.CategoricalOfColumn(2))];
             texts.Set(1, QStringLiteral("p"));
             d.SetCategorical(d.CategoricalOfColumn(2), texts);
         },
         {2}},
        {"an observation sliced out", [](PlainData& d) { d.SetSliced(3, false); }, {2, 3, 4}},
        {"counts given", [](PlainData& d) { d.SetCount(NumberColumn(At(d.Observations()) + 1, 2.0)); }, {2, 3, 4}},
    };
    for (const Case& test : cases) {
        PlainData data(KeptColumnsTable());
        const HeldLevels before(data);
        test.make(data);
        data.GetGroups();
        for (int c : {2, 3, 4}) {
            const bool counted = std::find(test.counted.begin(), test.counted.end(), c) != test.counted.end();
            EXPECT_EQ(!before.Kept(data, c), counted) << test.change << ": column " << c;
        }
        WholeModel whole(data.Cells, data.OriginalVariables());
        whole.SetCategorical(whole.CategoricalOfColumn(2), data.Categorical()[At(data.CategoricalOfColumn(2))]);
        for (int j = 1; j <= data.Observations(); ++j) whole.SetSliced(j, data.Sliced()[At(j)]);
        whole.SetCount(data.Count());
        whole.GetGroups();
        EXPECT_EQ(ModelsAlike::Labels(data), ModelsAlike::Labels(whole)) << test.change;
        EXPECT_EQ(ModelsAlike::Codes(data), ModelsAlike::Codes(whole)) << test.change;
    }
}

// A column notes where its texts come from; the note holds while it reads those arrays
// unwritten, and a copy, which shares them, holds it too until either writes.
TEST(ClassifyChanged, ACategoricalColumnsNoteHoldsUntilItsTextsAreWritten)
{
    CategoricalColumn column(std::vector<QString>{QString(), QStringLiteral("a"), QStringLiteral("b")});
    const CategoricalColumn::Source noted = column.Noted();
    CategoricalColumn copy = column;
    EXPECT_TRUE(column.Holds(noted));
    EXPECT_TRUE(copy.Holds(noted));
    copy.Set(1, QStringLiteral("b"));
    EXPECT_FALSE(copy.Holds(noted)) << "written after a copy of its own";
    EXPECT_TRUE(column.Holds(noted)) << "the other holder is untouched";
    column.Set(2, QStringLiteral("c")); // held alone now: written in place
    EXPECT_FALSE(column.Holds(noted)) << "written in place";
    EXPECT_FALSE(CategoricalColumn(std::vector<QString>{QString(), QStringLiteral("a"), QStringLiteral("b")}).Holds(noted));
}
