// Column extraction: complete cases, the slice, transforms, groups and rows.
#include "PlainData.h"

#include "model/Extraction.h"
#include "model/LevelPairs.h"
#include "model/PairSource.h"
#include "numerics/Arrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

using ModelTest::Items;
using ModelTest::Load;
using namespace Numerics;

namespace {

// X, Y numeric with gaps; G categorical (A most frequent); H with an empty cell.
const QString Table = "X\tY\tG\tH\n"
                      "1\t10\tA\tp\n"
                      "*\t20\tA\tq\n"
                      "3\t*\tB\tp\n"
                      "4\t40\tA\t*\n"
                      "-5\t50\tB\tq\n"
                      "6\tNA\tA\tp";

// Checks the functions that pull columns out of a loaded model against one six-row table small
// enough to trace by hand. Each test loads that table afresh, may exclude rows with SetSliced,
// extracts, and compares the values with the row numbers, codes and counts returned beside them.
// Two tests use the one-level functions as the reference for the forms that gather the levels in
// one pass. Extracted arrays count from 1, so an upper bound of 0 means nothing was extracted. The
// fixture shares its name with the namespace under test, hence the leading :: on calls.
class Extraction : public ::testing::Test {
protected:
    // Runs before each test on a new fixture object, so a row sliced out in one test is back in
    // the next.
    void SetUp() override
    {
        data = Load(Table);
        x = data->ContinuousID("X");
        y = data->ContinuousID("Y");
        g = data->CategoricalID("G");
        h = data->CategoricalID("H");
    }
    std::unique_ptr<ModelTest::PlainData> data;
    // x and y are numbers among the numeric variables, g and h among the categorical ones. The two
    // numberings are separate, so an ID means nothing without its kind.
    int x = 0, y = 0, g = 0, h = 0;
};

TEST_F(Extraction, OneColumnSkipsMissingAndRecordsRows)
{
    ::Extraction::Column column = ::Extraction::Numerical(*data, x, "");
    EXPECT_EQ(Items(column.Values), Doubles({1, 3, 4, -5, 6}));
    // Rows holds table rows, not positions: row 2 has no X, so the second value, 3, comes from row
    // 3.
    EXPECT_EQ(Items(column.Rows), Ints({1, 3, 4, 5, 6}));
    // "NA" does not begin with a number: missing, never 0.
    column = ::Extraction::Numerical(*data, y, "");
    EXPECT_EQ(Items(column.Values), Doubles({10, 20, 40, 50}));
    EXPECT_EQ(Items(column.Rows), Ints({1, 2, 4, 5}));
}

TEST_F(Extraction, PairsAreCompleteCasesAndTransformsDropInvalidRows)
{
    ::Extraction::Pairs pairs = ::Extraction::NumericalBi(*data, x, y, 0, 77, "", "");
    // Group 0 means no restriction, and the level is then ignored, which is why 77 does no harm.
    // Rows 2, 3 and 6 each lack X or Y, leaving 1, 4 and 5.
    EXPECT_EQ(Items(pairs.X), Doubles({1, 4, -5}));
    EXPECT_EQ(Items(pairs.Y), Doubles({10, 40, 50}));
    EXPECT_EQ(Items(pairs.Rows), Ints({1, 4, 5}));
    pairs = ::Extraction::NumericalBi(*data, x, y, 0, 0, "Log10", "");
    // Row 5 goes because -5 has no logarithm, and its Y of 50 goes with it, so that X, Y and Rows
    // stay parallel. X[1] is then log10(1) = 0.
    EXPECT_EQ(Items(pairs.Rows), Ints({1, 4}));
    EXPECT_EQ(pairs.X[1], 0.0);
    // A negative group is not the same as group 0: it yields no pairs instead of all of them.
    pairs = ::Extraction::NumericalBi(*data, x, y, -1, 0, "", "");
    EXPECT_EQ(UBound(pairs.X), 0);
    EXPECT_EQ(UBound(pairs.Rows), 0);
}

TEST_F(Extraction, SliceAndLevelRestrictions)
{
    ::Extraction::Column cut = ::Extraction::NumericalCut(*data, x, g, data->GroupID(g, "A"), "");
    // A stands in rows 1, 2, 4 and 6, but row 2 has no X.
    EXPECT_EQ(Items(cut.Values), Doubles({1, 4, 6}));
    // Slicing acts on the next extraction, not on columns already handed out, so the cut has to be
    // taken again.
    data->SetSliced(4, false);
    cut = ::Extraction::NumericalCut(*data, x, g, data->GroupID(g, "A"), "");
    EXPECT_EQ(Items(cut.Values), Doubles({1, 6}));
    EXPECT_EQ(Items(cut.Rows), Ints({1, 6}));

    const ::Extraction::CodedColumn two = ::Extraction::NumericalCutTwoGroups(*data, x, g, 2, 1, "Sqrt");
    EXPECT_EQ(Items(two.Values), Doubles({1, 3, 6}));
    // The codes tell which of the two requested levels a row has, in argument order, not the
    // level's own number. Level 2 (B) is asked for first, so row 3 gets code 1, while rows 1 and
    // 6, of level 1 (A), get code 2.
    EXPECT_EQ(Items(two.Codes), Ints({2, 1, 2}));
}

TEST_F(Extraction, GroupsWithCounts)
{
    ::Extraction::CodedColumn coded = ::Extraction::NumericalGroup(*data, x, h, "");
    // Rows 1, 3, 5, 6 have X and H; p is level 1 (3 of them), q level 2.
    EXPECT_EQ(Items(coded.Values), Doubles({1, 3, -5, 6}));
    EXPECT_EQ(Items(coded.Codes), Ints({1, 1, 2, 1}));
    EXPECT_EQ(Items(coded.Counts), Doubles({3, 1}));

    coded = ::Extraction::NumericalCutGroup(*data, x, g, 1, h);
    EXPECT_EQ(Items(coded.Values), Doubles({1, 4, 6}));
    // Row 4 is an A with an empty H. It is kept with code 0 and left out of the counts, so three
    // values go with counts of 2 and 0. Level q keeps its place with a count of 0, because the
    // only A row with q, row 2, has no X.
    EXPECT_EQ(Items(coded.Codes), Ints({1, 0, 1}));
    EXPECT_EQ(Items(coded.Counts), Doubles({2, 0}));

    const ::Extraction::CodedPairs pairs = ::Extraction::NumericalBiGroup(*data, x, y, h);
    // Unlike the cut above, this form drops a row with an empty group cell: row 4 has both X and Y
    // but no H.
    EXPECT_EQ(Items(pairs.Rows), Ints({1, 5}));
    Doubles outX, outY;
    // Picks the pairs whose code is 2 (q), which leaves row 5 alone.
    NumericalCutBi(pairs.X, pairs.Y, pairs.Codes, 2, outX, outY);
    EXPECT_EQ(Items(outX), Doubles({-5}));
}

// The pairs of every level in one pass are those extracted level by level: for each grouping,
// transform and slice, up to the last level asked for, and none for a grouping that does not
// exist.
TEST_F(Extraction, PairsByLevelEqualPairsOfEachLevel)
{
    data->SetSliced(6, false);
    for (const int group : {g, h})
        for (const char* transform : {"", "Log10", "Sqrt"})
            for (const int most : {std::numeric_limits<int>::max(), 1}) {
                // The result is indexed by level, so slot 0 belongs to none and the size is one
                // more than the levels extracted: 3 without a limit, 2 when most is 1.
                const std::vector<::Extraction::Pairs> byLevel = ::Extraction::NumericalBiByLevel(*data, x, y, group, transform, "", most);
                const int levels = std::min(data->Groups()[static_cast<std::size_t>(group)], most);
                ASSERT_EQ(static_cast<int>(byLevel.size()), levels + 1);
                for (int k = 1; k <= levels; ++k) {
                    const ::Extraction::Pairs one = ::Extraction::NumericalBi(*data, x, y, group, k, transform, "");
                    const ::Extraction::Pairs& all = byLevel[static_cast<std::size_t>(k)];
                    EXPECT_EQ(all.X, one.X) << group << transform << k;
                    EXPECT_EQ(all.Y, one.Y) << group << transform << k;
                    EXPECT_EQ(all.Rows, one.Rows) << group << transform << k;
                }
            }
    // With no grouping there are no levels, so slot 0 alone remains. Group 0 does not mean all
    // rows here, as it does for NumericalBi.
    EXPECT_EQ(::Extraction::NumericalBiByLevel(*data, x, y, 0, "", "").size(), 1u);
    EXPECT_EQ(::Extraction::NumericalBiByLevel(*data, x, y, h + 5, "", "").size(), 1u);
}

// The same for the values of one variable with another grouping's codes and counts: the rows
// of a colour level with their response, the empty response cell kept as code 0.
TEST_F(Extraction, CodedValuesByLevelEqualThoseOfEachLevel)
{
    data->SetSliced(6, false);
    // The last case codes a grouping by itself, so the rows of a level all carry that level's
    // code.
    for (const auto& [group, coded] : {std::pair{g, h}, std::pair{h, g}, std::pair{g, g}}) {
        const std::vector<::Extraction::CodedColumn> byLevel = ::Extraction::NumericalCutGroupByLevel(*data, x, group, coded);
        const int levels = data->Groups()[static_cast<std::size_t>(group)];
        ASSERT_EQ(static_cast<int>(byLevel.size()), levels + 1);
        for (int k = 1; k <= levels; ++k) {
            const ::Extraction::CodedColumn one = ::Extraction::NumericalCutGroup(*data, x, group, k, coded);
            const ::Extraction::CodedColumn& all = byLevel[static_cast<std::size_t>(k)];
            EXPECT_EQ(all.Values, one.Values) << group << coded << k;
            EXPECT_EQ(all.Codes, one.Codes) << group << coded << k;
            EXPECT_EQ(all.Rows, one.Rows) << group << coded << k;
            EXPECT_EQ(all.Counts, one.Counts) << group << coded << k;
        }
    }
    EXPECT_EQ(::Extraction::NumericalCutGroupByLevel(*data, x, 0, h).size(), 1u);
    const std::vector<::Extraction::CodedColumn> noResponse = ::Extraction::NumericalCutGroupByLevel(*data, x, g, h + 5);
    // The number of entries follows the grouping, not the coded variable: two levels of G and slot
    // 0, although the response does not exist. Each level must then be as empty as the one-level
    // form makes it.
    ASSERT_EQ(noResponse.size(), 3u);
    EXPECT_EQ(UBound(noResponse[1].Values), 0);
    EXPECT_EQ(noResponse[1].Counts, ::Extraction::NumericalCutGroup(*data, x, g, 1, h + 5).Counts);
}

TEST_F(Extraction, IndicesOutOfRangeExtractNothing)
{
    // Valid IDs here are 1 and 2 for both kinds of variable, so 3 is the first past the end. 0 and
    // -1 lie below the range.
    for (int bad : {0, -1, 3, 100}) {
        const ::Extraction::Column column = ::Extraction::Numerical(*data, bad, "");
        EXPECT_EQ(UBound(column.Values), 0) << bad;
        EXPECT_EQ(UBound(column.Rows), 0) << bad;
        EXPECT_EQ(UBound(::Extraction::NumericalCut(*data, x, bad, 1, "").Values), 0) << bad;
        EXPECT_EQ(UBound(::Extraction::NumericalGroup(*data, x, bad, "").Counts), 0) << bad;
        EXPECT_EQ(UBound(::Extraction::NumericalTri(*data, x, y, bad, "", "", "").X), 0) << bad;
    }
}

// Every form hands back each value's row beside it, so that no caller learns the rows
// through the model.
TEST_F(Extraction, TypedFormsReturnTheRows)
{
    data->SetSliced(4, false);
    const ::Extraction::Column cut = ::Extraction::NumericalCut(*data, x, g, data->GroupID(g, "A"), "Sqrt");
    // The cut returns the transformed values, sqrt(1) and sqrt(6), whereas the two-group form
    // below returns 1, 3 and 6 as they are.
    EXPECT_EQ(Items(cut.Values), Doubles({1, std::sqrt(6.0)}));
    EXPECT_EQ(Items(cut.Rows), Ints({1, 6}));

    const ::Extraction::Pairs pairs = ::Extraction::NumericalBi(*data, x, y, 0, 0, "Log10", "");
    EXPECT_EQ(Items(pairs.X), Doubles({0}));
    EXPECT_EQ(Items(pairs.Y), Doubles({10}));
    EXPECT_EQ(Items(pairs.Rows), Ints({1}));
    const ::Extraction::Pairs ofLevel = ::Extraction::NumericalBi(*data, x, y, h, 2, "", "");
    // Level 2 of H is q, in rows 2 and 5, and row 2 has no X.
    EXPECT_EQ(Items(ofLevel.Rows), Ints({5}));
    EXPECT_EQ(UBound(::Extraction::NumericalBi(*data, x, y, -1, 0, "", "").Rows), 0);

    const ::Extraction::CodedColumn coded = ::Extraction::NumericalGroup(*data, x, h, "");
    EXPECT_EQ(Items(coded.Values), Doubles({1, 3, -5, 6}));
    EXPECT_EQ(Items(coded.Codes), Ints({1, 1, 2, 1}));
    EXPECT_EQ(Items(coded.Rows), Ints({1, 3, 5, 6}));
    EXPECT_EQ(Items(coded.Counts), Doubles({3, 1}));
    EXPECT_EQ(UBound(::Extraction::NumericalGroup(*data, x, 100, "").Counts), 0);

    const ::Extraction::CodedColumn ofA = ::Extraction::NumericalCutGroup(*data, x, g, data->GroupID(g, "A"), h);
    EXPECT_EQ(Items(ofA.Values), Doubles({1, 6}));
    // With row 4 outside the slice, no code 0 appears, unlike the same cut over all rows.
    EXPECT_EQ(Items(ofA.Codes), Ints({1, 1}));
    EXPECT_EQ(Items(ofA.Rows), Ints({1, 6}));
    EXPECT_EQ(Items(ofA.Counts), Doubles({2, 0}));

    // Row 5's -5 has no square root: it drops out, and the groups stay untransformed.
    const ::Extraction::CodedColumn two = ::Extraction::NumericalCutTwoGroups(*data, x, g, 2, 1, "Sqrt");
    EXPECT_EQ(Items(two.Values), Doubles({1, 3, 6}));
    EXPECT_EQ(Items(two.Codes), Ints({2, 1, 2}));
    EXPECT_EQ(Items(two.Rows), Ints({1, 3, 6}));

    // Row 5's -5 has no logarithm; rows 2, 3 and 6 lack X or Y, row 4 lies outside the slice.
    const ::Extraction::Triples triples = ::Extraction::NumericalTri(*data, x, y, x, "", "Sqrt", "Log10");
    EXPECT_EQ(Items(triples.X), Doubles({1}));
    EXPECT_EQ(Items(triples.Y), Doubles({std::sqrt(10.0)}));
    EXPECT_EQ(Items(triples.Z), Doubles({0}));
    EXPECT_EQ(Items(triples.Rows), Ints({1}));
    const ::Extraction::Triples untransformed = ::Extraction::NumericalTri(*data, y, x, x, "", "", "");
    EXPECT_EQ(Items(untransformed.X), Doubles({10, 50}));
    EXPECT_EQ(Items(untransformed.Z), Doubles({1, -5}));
    EXPECT_EQ(Items(untransformed.Rows), Ints({1, 5}));

    const ::Extraction::CodedPairs codedPairs = ::Extraction::NumericalBiGroup(*data, x, y, h);
    EXPECT_EQ(Items(codedPairs.X), Doubles({1, -5}));
    EXPECT_EQ(Items(codedPairs.Y), Doubles({10, 50}));
    EXPECT_EQ(Items(codedPairs.Codes), Ints({1, 2}));
    EXPECT_EQ(Items(codedPairs.Rows), Ints({1, 5}));
    EXPECT_EQ(UBound(::Extraction::NumericalBiGroup(*data, x, y, 100).Rows), 0);

    const ::Extraction::Column aOfP = ::Extraction::NumericalCutCut(*data, x, g, data->GroupID(g, "A"), h, 1);
    // A row must have both levels, A and p. That holds for rows 1 and 6.
    EXPECT_EQ(Items(aOfP.Values), Doubles({1, 6}));
    EXPECT_EQ(Items(aOfP.Rows), Ints({1, 6}));
    EXPECT_EQ(UBound(::Extraction::NumericalCutCut(*data, x, g, 1, 100, 1).Rows), 0);
}

TEST_F(Extraction, CellTextsByHeading)
{
    // The heading is matched regardless of case, "g" finding column G. An unknown heading gives an
    // empty text.
    EXPECT_EQ(Observation(*data, 3, "g"), "B");
    EXPECT_EQ(Observation(*data, 3, "Nope"), "");
    std::vector<QString> labels;
    GetGroups(*data, "H", labels);
    // Row 4's empty H cell does not become a level of its own.
    EXPECT_EQ(Items(labels), std::vector<QString>({"p", "q"}));
}

// Many pairs of the same variables read as NumericalBi reads each: complete cases inside
// the slice, in row order, with their rows; a variable that does not exist has none. The
// storage is reused, so a short pair after a long one keeps nothing of it.
TEST_F(Extraction, PairSourceGivesEachPairsCompleteCases)
{
    data->SetSliced(5, false);
    // Pair takes positions in this list, not variable IDs. Position 0 is a filler, 3 names a
    // variable that does not exist, and 4 repeats x so that a variable can be paired with itself
    // from two places.
    const ::Extraction::PairSource source(*data, std::vector<int>{0, x, y, 100, x});
    struct Case {
        int i, j;
        std::vector<double> X, Y;
        std::vector<int> Rows;
    };
    // The order matters: the four-row pair comes just before the empty one, so leftovers in the
    // reused storage would show. Row 5 is sliced out, so -5 and 50 appear nowhere.
    const std::vector<Case> cases = {
        {1, 2, {1, 4}, {10, 40}, {1, 4}},
        {2, 1, {10, 40}, {1, 4}, {1, 4}},
        {1, 4, {1, 3, 4, 6}, {1, 3, 4, 6}, {1, 3, 4, 6}},
        {1, 3, {}, {}, {}},
        {2, 2, {10, 20, 40}, {10, 20, 40}, {1, 2, 4}},
    };
    ::Extraction::Pairs pairs;
    for (const Case& c : cases) {
        source.Pair(c.i, c.j, pairs);
        EXPECT_EQ(Items(pairs.X), c.X) << c.i << ", " << c.j;
        EXPECT_EQ(Items(pairs.Y), c.Y) << c.i << ", " << c.j;
        EXPECT_EQ(Items(pairs.Rows), c.Rows) << c.i << ", " << c.j;
    }
}

} // namespace
