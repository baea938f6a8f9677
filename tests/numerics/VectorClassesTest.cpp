/*
 * Checks the vector classes, which hold their items from index 1 and keep a placeholder at index
 * 0. Counts, searches, text output and sorting pass over that placeholder, so a new vector has one
 * stored element yet counts as empty. The tests fill and resize the public arrays directly, and
 * the counts follow the arrays' bounds.
 */
#include "numerics/BooleanVector.h"
#include "numerics/DoubleVector.h"
#include "numerics/IntegerVector.h"
#include "numerics/StringVector.h"
#include "numerics/StringVectors.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

StringVector Strings(std::initializer_list<std::string> items)
{
    StringVector v;
    // Slot 0 already exists in a new vector, so the first item appended lands at index 1.
    for (const std::string& s : items) Append(v.Name, s);
    return v;
}

TEST(StringVector, NewVectorIsEmpty)
{
    const StringVector v;
    EXPECT_EQ(v.Number(), 0);
    EXPECT_EQ(v.ToString(), "");
    // The placeholder at index 0 is itself an empty text, but it must not be found as an item.
    EXPECT_FALSE(v.Member(""));
    EXPECT_FALSE(v.Member("a"));
    EXPECT_EQ(v.Elements().Number(), 0);
    EXPECT_EQ(v.NonEmptyCount(), 0);
}

TEST(StringVector, ItemsCompareWithoutRegardToCase)
{
    const StringVector v = Strings({"b", "", "B", "a"});
    EXPECT_TRUE(v.Member("A"));
    EXPECT_TRUE(v.Member(""));
    EXPECT_FALSE(v.Member("c"));
    EXPECT_FALSE(v.Member("\xC3\xA9")); // only A-Z fold
    const StringVector e = v.Elements();
    EXPECT_EQ(e.Number(), 3);
    // The leading "" is the placeholder; the second "" is the empty item, distinct from "b" and
    // "a", while "B" repeats "b".
    EXPECT_EQ(e.Name, std::vector<std::string>({"", "b", "", "a"}));
    EXPECT_EQ(v.NonEmptyCount(), 3);
    EXPECT_EQ(v.ToString(), "b\n\nB\na\n");
}

TEST(StringVector, BlanksAreText)
{
    const StringVector v = Strings({" ", "", "  ", " "});
    EXPECT_EQ(v.NonEmptyCount(), 3);
    EXPECT_EQ(v.Elements().Number(), 3);
    // Distinct items keep the spelling of their first occurrence.
    EXPECT_EQ(Strings({"Male", "male", "MALE"}).Elements().Name, std::vector<std::string>({"", "Male"}));
}

TEST(StringVectors, ConstructorMakesNamedSlotsWithoutLists)
{
    StringVectors three(3);
    // These bounds are asserted, not just expected, because the loop would read past the end of a
    // shorter array.
    ASSERT_EQ(UBound(three.Name), 3);
    ASSERT_EQ(UBound(three.Vector), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(three.Name[i], "");
        EXPECT_EQ(three.Vector[i], nullptr);
    }
    three.Vector[2] = std::make_shared<StringVector>(Strings({"x"}));
    EXPECT_EQ(three.Vector[2]->Number(), 1);

    const StringVectors none(0);
    EXPECT_EQ(UBound(none.Name), 0);
    EXPECT_EQ(UBound(none.Vector), 0);
}

TEST(DoubleVector, SortLeavesElementZero)
{
    DoubleVector v;
    EXPECT_EQ(v.Number(), 0);
    v.Sort();
    EXPECT_EQ(v.Element, std::vector<double>({0.0}));
    // 42 is larger than the items, so a sort that included index 0 would move it to the end.
    v.Element = {42, 3, 1, 2};
    v.Sort();
    EXPECT_EQ(v.Element, std::vector<double>({42, 1, 2, 3}));
    Redim(v.Element, 5);
    EXPECT_EQ(v.Number(), 5);
}

TEST(IntegerAndBooleanVectors, NewAndResized)
{
    IntegerVector i;
    EXPECT_EQ(i.Number(), 0);
    EXPECT_EQ(i.Element, std::vector<int>({0}));
    Redim(i.Element, 5);
    EXPECT_EQ(i.Number(), 5);
    BooleanVector b;
    EXPECT_EQ(UBound(b.Element), 0);
    EXPECT_FALSE(b.Element[0]);
}

} // namespace
