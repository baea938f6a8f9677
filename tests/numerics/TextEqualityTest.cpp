/*
 * Checks text comparison that folds only A-Z, and the array helpers, whose upper bound is the last
 * index, one less than the size.
 */
#include "numerics/Arrays.h"
#include "numerics/TextEquality.h"

#include <gtest/gtest.h>

TEST(TextEquality, IgnoresOnlyTheCaseOfBasicLatinLetters)
{
    struct Case { const char* a; const char* b; bool equal; };
    // "[" and "{" are 32 codes apart, just as "A" and "a" are, so folding by that distance alone
    // would wrongly match them.
    const Case cases[] = {
        {"Yes", "yES", true},   {"", "", true},          {"a b", "A B", true},
        {"a", "a ", false},     {"\xC3\xA9", "\xC3\x89", false}, // é and É differ
        {"[", "{", false},      {"x1", "X1", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::Equals(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        EXPECT_EQ(Text::Compare(c.a, c.b) == 0, c.equal) << c.a << " vs " << c.b;
    }
    EXPECT_LT(Text::Compare("apple", "Banana"), 0);
    EXPECT_GT(Text::Compare("b", "A"), 0);
    EXPECT_LT(Text::Compare("ab", "AbC"), 0);
}

TEST(Arrays, UpperBoundAndRedimKeepElements)
{
    std::vector<double> v;
    EXPECT_EQ(UBound(v), -1);
    // Bound 3 means four elements, 0 to 3, so v[3] below is the last one and Append after Redim to
    // 5 lands at 6.
    Redim(v, 3);
    EXPECT_EQ(UBound(v), 3);
    v[3] = 7.0;
    Redim(v, 5);
    EXPECT_EQ(v[3], 7.0);
    Append(v, 2.0);
    EXPECT_EQ(UBound(v), 6);
    Redim(v, -1);
    EXPECT_EQ(UBound(v), -1);
}
