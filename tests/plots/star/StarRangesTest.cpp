// From ticks to plotted variables: names resolved, ranges and complete observations inside
// the slice, variables without spread or reach dropped, the glyph order and the face map,
// against R on iris and on iris with missing cells.
#include "StarTestData.h"

#include "plots/star/StarRanges.h"

#include <gtest/gtest.h>

#include <cmath>

using Arrays::At;
using ModelTest::Items;
using StarTest::Ref;
using StarTest::Ticked;

namespace {

const double NaN = std::nan("");

// A symmetric table of absolute correlations from its upper triangle, row by row.
std::vector<std::vector<double>> Table(int count, const std::vector<double>& upper)
{
    std::vector<std::vector<double>> c(At(count) + 1, std::vector<double>(At(count) + 1, 0.0));
    std::size_t next = 0;
    for (int i = 1; i < count; ++i)
        for (int j = i + 1; j <= count; ++j) c[At(i)][At(j)] = c[At(j)][At(i)] = upper.at(next++);
    return c;
}

std::vector<int> Ints(const std::vector<double>& values) { return {values.begin(), values.end()}; }

} // namespace

TEST(StarRangesOrder, GlyphOrderFollowsTheStrongestCorrelations)
{
    struct Case {
        const char* What;
        int Count;
        std::vector<double> Upper;
        std::vector<int> Perm;
    };
    const std::vector<Case> cases = {
        {"(1,2) strongest, 3 nearer the back", 3, {0.9, 0.2, 0.5}, {1, 2, 3}},
        {"3 nearer the front", 3, {0.9, 0.6, 0.5}, {3, 1, 2}},
        {"two pairs equally strong: the first in visiting order", 3, {0.2, 0.8, 0.8}, {1, 3, 2}},
        {"a candidate as near the front as the back goes to the front", 3, {0.9, 0.4, 0.4}, {3, 1, 2}},
        {"candidates tied: the lower position", 4, {0.9, 0.3, 0.3, 0.1, 0.1, 0.1}, {4, 3, 1, 2}},
        {"two variables", 2, {0.4}, {1, 2}},
        {"one variable", 1, {}, {1}},
        {"no pair correlated: ascending", 4, {0, 0, 0, 0, 0, 0}, {1, 2, 3, 4}},
        {"only undefined correlations: ascending", 3, {NaN, NaN, NaN}, {1, 2, 3}},
        {"no candidate near either end: the lowest goes on at the back", 4, {0, 0, 0, 0, 0, 0.7}, {3, 4, 1, 2}},
        {"then the order goes on by correlation", 5, {0, 0.5, 0, 0, 0, 0, 0, 0, 0, 0.7}, {4, 5, 1, 3, 2}},
    };
    for (const Case& c : cases) {
        const std::vector<int> perm = Multivariate::GlyphOrder(Table(c.Count, c.Upper), c.Count);
        EXPECT_EQ(Items(perm), c.Perm) << c.What;
    }
}

TEST(StarRangesIris, RangesObservationsAndOrderAgreeWithR)
{
    for (const char* set : {"full", "missing"})
        for (const bool notSetosa : {false, true}) {
            const QString key = QString::fromLatin1(set) + (notSetosa ? " notsetosa" : " all");
            auto data = StarTest::Iris(set == std::string("full") ? "iris.txt" : "iris-missing.txt", notSetosa);
            StarFields star = Ticked(*data, StarTest::kTicked);
            ASSERT_TRUE(Multivariate::GetRanges(*data, star));
            ASSERT_EQ(star.Cts, 4) << key.toStdString();
            for (int k = 1; k <= 4; ++k) {
                const QString name = StarTest::kTicked[k - 1];
                EXPECT_EQ(star.VariableName[At(k)], name);
                EXPECT_EQ(star.VariableID[At(k)], data->ContinuousID(name));
                EXPECT_EQ(star.Include[At(k)], star.VariableID[At(k)]);
                const std::vector<double> range = Ref(key + " range " + name);
                ASSERT_EQ(range.size(), 2u);
                EXPECT_EQ(star.Mins[At(k)], range[0]) << key.toStdString() << ' ' << name.toStdString();
                EXPECT_EQ(star.Maxs[At(k)], range[1]) << key.toStdString() << ' ' << name.toStdString();
            }
            EXPECT_EQ(Items(star.P), Ints(Ref(key + " P"))) << key.toStdString();
            // The ray order reads every observation, the slice ignored.
            EXPECT_EQ(Items(star.Perm), Ints(Ref(QString::fromLatin1(set) + " perm"))) << key.toStdString();
        }
}

TEST(StarRangesNames, TicksStandForTheirColumns)
{
    auto data = StarTest::Iris("iris.txt");
    StarFields star = Ticked(*data, {"Petal.Width", "Gone", "Species", "Sepal.Length"});
    ASSERT_TRUE(Multivariate::GetRanges(*data, star));
    // A column that holds no continuous variable is not plotted; the others keep their order.
    EXPECT_EQ(star.Cts, 2);
    EXPECT_EQ(Items(star.VariableName), (std::vector<QString>{"Petal.Width", "Sepal.Length"}));
    EXPECT_EQ(Items(star.VariableID), (std::vector<int>{4, 1}));
    EXPECT_EQ(star.Order.size(), 5u);

    // The data gain a continuous variable (a numeric column classified anew): its rotation
    // setting is there to read.
    star.Rotation.assign(3, 0.625);
    const int extra = data->Cells.ColumnCount();
    data->Cells.SetColumnCount(extra + 1);
    data->Cells.SetHeading(extra, QStringLiteral("Extra"));
    data->Cells.SetColumnCells(extra, std::vector<QString>(static_cast<std::size_t>(data->Observations()), QStringLiteral("1.5")));
    ASSERT_TRUE(data->Build());
    ASSERT_EQ(UBound(data->ContinuousVariable()), 5);
    Multivariate::GetRanges(*data, star);
    EXPECT_EQ(UBound(star.Rotation), UBound(data->ContinuousVariable()));
    EXPECT_EQ(star.Rotation.back(), 0.625);
}

TEST(StarRangesDrops, VariablesWithoutSpreadOrReachAreNotPlotted)
{
    // B is constant, C has a value only where A has none, D is plain.
    auto data = ModelTest::Load(QStringLiteral("A\tB\tC\tD\n1\t5\tNA\t7\n2\t5\tNA\t3\nNA\t5\t4\t2\n4\t5\tNA\t1\n"));
    StarFields star = Ticked(*data, {"B", "A", "D"});
    ASSERT_TRUE(Multivariate::GetRanges(*data, star));
    EXPECT_EQ(Items(star.VariableName), (std::vector<QString>{"A", "D"}));
    EXPECT_EQ(Items(star.Mins), (std::vector<double>{1, 1}));
    EXPECT_EQ(Items(star.Maxs), (std::vector<double>{4, 7}));
    // The row missing A stays out although A's tick came after B's.
    EXPECT_EQ(Items(star.P), (std::vector<int>{1, 2, 4}));

    // C comes after A: the rows that have A lack C, so no row reaches C (nor D after it).
    star = Ticked(*data, {"A", "C", "D"});
    ASSERT_TRUE(Multivariate::GetRanges(*data, star));
    EXPECT_EQ(Items(star.VariableName), (std::vector<QString>{"A"}));
    EXPECT_EQ(Items(star.Include), (std::vector<int>{data->ContinuousID("A")}));
    EXPECT_TRUE(Items(star.P).empty());
    EXPECT_EQ(Items(star.Perm), (std::vector<int>{1}));
}

TEST(StarRangesDrops, EarlyStopsKeepTheLastOrderAndFaceMap)
{
    auto data = ModelTest::Load(QStringLiteral("A\tB\tC\tK\n1\t2\t9\t5\n2\t1\t7\t5\n3\t5\t8\t5\n"));
    StarFields star = Ticked(*data, {"A", "B", "C"});
    ASSERT_TRUE(Multivariate::GetRanges(*data, star));
    const std::vector<int> perm = star.Perm, p = star.P;
    EXPECT_EQ(Items(star.ChernoffMap),
              (std::vector<int>{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2}));

    // Only a constant variable ticked: nothing plotted, the order and map kept.
    star.Order = {0, data->VariableID(QStringLiteral("K"))};
    EXPECT_FALSE(Multivariate::GetRanges(*data, star));
    EXPECT_EQ(star.Cts, 0);
    EXPECT_TRUE(Items(star.Include).empty());
    EXPECT_EQ(star.Perm, perm);
    EXPECT_EQ(star.ChernoffMap[20], 2);

    // Nothing ticked: only the ticked lists and the count change.
    star = Ticked(*data, {"A", "B", "C"});
    Multivariate::GetRanges(*data, star);
    star.Order.assign(1, 0);
    EXPECT_FALSE(Multivariate::GetRanges(*data, star));
    EXPECT_EQ(star.Cts, 0);
    EXPECT_TRUE(Items(star.VariableID).empty());
    EXPECT_EQ(star.P, p);
    EXPECT_EQ(UBound(star.Include), 3);
}
