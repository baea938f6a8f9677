// Levels of a categorical variable: their order, codes, the No-Yes rule, the
// identifier-like test and the tallies.
#include "DataFixture.h"
#include "common/DataWindowAccess.h"

#include "model/LevelOrder.h"
#include "numerics/Arrays.h"

#include "common/LiteralQuickSort.h"

#include <gtest/gtest.h>

#include <random>

using DataTest::Column;
using DataTest::Items;
using DataTest::Labels;
using DataTest::Load;

namespace {

struct LevelCase {
    QStringList cells;
    QStringList labels;
    std::vector<int> codes;
};

TEST(Levels, OrderAndCodesFollowCountsWithTheSortsTieOrder)
{
    const std::vector<LevelCase> cases = {
        {{"A", "B", "B", "C", "C", "C"}, {"C", "B", "A"}, {3, 2, 2, 1, 1, 1}},
        {{"A", "B", "C"}, {"C", "B", "A"}, {3, 2, 1}},
        {{"A", "B", "C", "D", "A", "B", "C", "D"}, {"D", "C", "B", "A"}, {4, 3, 2, 1, 4, 3, 2, 1}},
        {{"A", "A", "B", "C", "C"}, {"C", "A", "B"}, {2, 2, 3, 1, 1}},
        {{"A", "A", "B", "C"}, {"A", "B", "C"}, {1, 1, 2, 3}},
        {{"B", "A", "A", "C"}, {"A", "C", "B"}, {3, 1, 1, 2}},
        {{"A", "B", "B", "C", "D", "D"}, {"D", "B", "C", "A"}, {4, 2, 2, 3, 1, 1}},
        {{"Yes", "No", "Yes", "No", "Yes"}, {"No", "Yes"}, {2, 1, 2, 1, 2}},
        {{"Yes", "No"}, {"No", "Yes"}, {2, 1}},
        {{"Yes", "No", "Maybe", "Maybe"}, {"Maybe", "No", "Yes"}, {3, 2, 1, 1}},
        // Case of A-Z is ignored; the label is the form of the first observation.
        {{"male", "Male", "MALE", "female"}, {"male", "female"}, {1, 1, 1, 2}},
        // "No" before "Yes" under the labels the data hold.
        {{"yes", "no", "YES"}, {"no", "yes"}, {2, 1, 2}},
    };
    for (const LevelCase& c : cases) {
        auto data = Load(Column(c.cells));
        ASSERT_EQ(UBound(data->Model().CategoricalVariable()), 1) << c.cells.join(u',').toStdString();
        EXPECT_EQ(Labels(data->Model(), 1), c.labels) << c.cells.join(u',').toStdString();
        EXPECT_EQ(Items(data->Model().Code()[1]), c.codes) << c.cells.join(u',').toStdString();
    }
}

TEST(Levels, BlanksAreTextNothingIsTrimmed)
{
    auto data = Load(Column({"x", "y", "x"}));
    DataWindow::Access{*data}.Edit(1, 0, "x ");
    EXPECT_EQ(Labels(data->Model(), 1), QStringList({"x", "x "}));
    EXPECT_EQ(Items(data->Model().Code()[1]), std::vector<int>({1, 2, 1}));
}

TEST(Levels, NumericColumnUsedAsCategoryOrdersByCountNotValue)
{
    // 2, 1, 1, 2, 3, 3, 3 and 15 filler rows keep the distinct texts under 0.2 x 22.
    QStringList cells = {"2", "1", "1", "2", "3", "3", "3"};
    for (int i = 0; i < 15; ++i) cells << "3";
    auto data = Load(Column(cells, "N"));
    ASSERT_EQ(data->Model().CategoricalID("N"), 1);
    EXPECT_TRUE(data->Model().PossiblyContinuous()[1]);
    EXPECT_EQ(Labels(data->Model(), 1), QStringList({"3", "1", "2"}));
}

TEST(Levels, EmptyCellsAndSlicedOutRowsHaveNoLevel)
{
    // R names each row, so that a slice may leave out any of them.
    auto data = Load("G\tR\nA\tr1\n\tr2\nB\tr3\nA\tr4");
    EXPECT_EQ(Items(data->Model().Code()[1]), std::vector<int>({1, 0, 2, 1}));
    DataWindow::Access{*data}.SliceTo(2, {"r2", "r3", "r4"});
    EXPECT_EQ(Labels(data->Model(), 1), QStringList({"A", "B"}));
    EXPECT_EQ(Items(data->Model().Code()[1]), std::vector<int>({0, 0, 2, 1}));
    DataWindow::Access{*data}.SliceTo(2, {"r2", "r3"});
    // The only remaining A and the B tie: reverse order of first appearance.
    EXPECT_EQ(Labels(data->Model(), 1), QStringList({"B"}));
}

TEST(Levels, ColumnWithoutValuesHasNoLevels)
{
    auto data = Load("G,H\n,1\n,2");
    ASSERT_EQ(data->Model().CategoricalID("G"), 1);
    EXPECT_EQ(data->Model().Groups()[1], 0);
    EXPECT_EQ(data->Model().Values()[1], 0);
    std::vector<QString> names{"kept"};
    data->Model().Names(1, names);
    EXPECT_EQ(UBound(names), 0);
    EXPECT_EQ(data->Model().GroupID(1, "A"), 0);
}

TEST(Levels, IdentifierLikeAndTallies)
{
    struct Case {
        int observations;
        int levels;
        bool identifier;
    };
    for (const Case c : {Case{11, 10, true}, Case{10, 10, false}, Case{11, 9, false}, Case{20, 19, true}}) {
        QStringList cells;
        for (int i = 0; i < c.observations; ++i) cells << QStringLiteral("L%1").arg(i < c.levels ? i : 0);
        auto data = Load(Column(cells));
        EXPECT_EQ(data->Model().IndexVariable(1), c.identifier) << c.observations << " " << c.levels;
        EXPECT_EQ(data->Model().NonIndexVariables(), c.identifier ? 0 : 1);
    }
    // A two-level text column counts as binary; a numeric column also serving as a
    // category is counted only once it is treated as one.
    auto data = Load("S,N\na,1\nb,1\na,2\nb,1\na,1\nb,1\na,2\nb,1\na,1\nb,1");
    EXPECT_EQ(data->Model().BinaryVariables(), 1);
    EXPECT_EQ(data->Model().NonIndexVariables(), 1);
    const int n = data->Model().CategoricalID("N");
    ASSERT_GT(n, 0);
    DataWindow::Access{*data}.TreatColumnAs(data->Model().ColumnOfCategorical(n), true);
    EXPECT_EQ(data->Model().BinaryVariables(), 2);
    EXPECT_EQ(data->Model().NonIndexVariables(), 2);
}

TEST(Levels, OutOfRangeIndicesAreVariablesWithoutLevels)
{
    auto data = Load(Column({"A", "B"}));
    DataModel model = data->Model();
    model.GetGroup(0);
    model.GetGroup(7);
    EXPECT_EQ(model.GroupID(7, "A"), 0);
    EXPECT_FALSE(data->Model().IndexVariable(-1));
    std::vector<QString> names;
    data->Model().Names(9, names);
    EXPECT_EQ(UBound(names), 0);
}

std::vector<int> ReferenceLevels(std::vector<double> counts)
{
    const int n = UBound(counts);
    std::vector<int> idx;
    TestReference::LiteralDoQuickSort(counts, idx);
    std::vector<int> final(counts.size());
    for (int r = 1; r <= n; ++r) final[idx[r]] = n + 1 - r;
    return final;
}

TEST(Levels, TieOrderMatchesTheLiteralQuicksortOnRandomCounts)
{
    std::mt19937 random(7);
    for (int trial = 0; trial < 500; ++trial) {
        const int n = 1 + static_cast<int>(random() % 40);
        std::vector<double> counts(1, 0.0);
        for (int i = 0; i < n; ++i) counts.push_back(1.0 + static_cast<double>(random() % 4));
        EXPECT_EQ(LevelOrder::DescendingLevels(counts), ReferenceLevels(counts)) << "trial " << trial;
    }
}

// Long runs of counts of the shapes levels often take: all equal (an identifier), never
// decreasing, one level far larger than the rest, many ties after a descent.
TEST(Levels, TieOrderMatchesTheLiteralQuicksortOnLongTiedCounts)
{
    constexpr int n = 2000;
    struct Shape {
        const char* name;
        double (*count)(int k); // the count of the level that appeared k-th
    };
    const Shape shapes[] = {
        {"all equal", [](int) { return 1.0; }},
        {"never decreasing", [](int k) { return 1.0 + k / 100; }},
        {"one large first", [](int k) { return k == 1 ? 500.0 : 2.0; }},
        {"one large last", [](int k) { return k == n ? 500.0 : 2.0; }},
        {"one large amid", [](int k) { return k == n / 2 ? 500.0 : 1.0; }},
        {"two values alternating", [](int k) { return 1.0 + k % 2; }},
        {"one small last", [](int k) { return k == n ? 1.0 : 3.0; }},
    };
    for (const Shape& shape : shapes) {
        std::vector<double> counts(1, 0.0);
        for (int k = 1; k <= n; ++k) counts.push_back(shape.count(k));
        EXPECT_EQ(LevelOrder::DescendingLevels(counts), ReferenceLevels(counts)) << shape.name;
    }
    EXPECT_EQ(LevelOrder::DescendingLevels({0.0}), std::vector<int>({0}));
    EXPECT_EQ(LevelOrder::DescendingLevels({}), std::vector<int>({0}));
}

} // namespace
