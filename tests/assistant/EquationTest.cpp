/*
 * Checks one equation at a time: reading it from text, rewriting a term by one step, turning it so
 * that the greater side stands left, and copying and comparing it. The tables build a fresh
 * equation for each row from its text, apply one operation and compare printed text. Turning needs
 * a lexicon to rank the words, whereas rewriting takes the sides just as they were read.
 */
#include "AssistantTestSupport.h"

#include <gtest/gtest.h>

using namespace Assistant;
using AssistantTest::LexiconOf;
using AssistantTest::Listed;
using AssistantTest::Sentence;

TEST(Equation, FromStringSplitsAtTheFirstEqualsSignBeforeAnyInequationSign)
{
    struct Case { std::string text; bool equality; std::string lhs; std::string rhs; std::string printed; };
    // An equals sign wins wherever it stands: in a != b = c the inequation sign stays behind as a
    // word of the left side. An empty side still counts as a side, and prints as nothing before
    // the blank and the sign.
    const Case cases[] = {
        {"mother Tom = Anne", true, "mother Tom", "Anne", "mother Tom = Anne"},
        {"mother Tom=Anne", true, "mother Tom", "Anne", "mother Tom = Anne"},
        {Sentence("mother Tom!=Anne"), false, "mother Tom", "Anne", Sentence("mother Tom != Anne")},
        {Sentence("a != b = c"), true, Sentence("a != b"), "c", Sentence("a != b = c")},
        {"= Tom", true, "", "Tom", " = Tom"},
    };
    for (const Case& c : cases) {
        Equation e;
        e.FromString(c.text);
        // The sides are dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(e.HasSides()) << c.text;
        EXPECT_EQ(e.Equality, c.equality) << c.text;
        EXPECT_EQ(e.LHS->ToString(), c.lhs) << c.text;
        EXPECT_EQ(e.RHS->ToString(), c.rhs) << c.text;
        EXPECT_EQ(e.ToString(), c.printed) << c.text;
    }
    Equation none;
    none.FromString("mother Tom is Anne");
    EXPECT_FALSE(none.HasSides());
    EXPECT_FALSE(none.Equality);
}

TEST(Equation, ReduceRewritesEveryOccurrenceOneStep)
{
    struct Case { const char* rule; const char* term; const char* rewrites; };
    // Each match position gives its own rewrite: f f starts at word 1 and at word 2 of f f f Tom.
    // Equal results are listed once, identity words vanish unless they are the only word, and an
    // empty left side matches before each word but not after the last.
    const Case cases[] = {
        {"f f = g", "f f f Tom", "g f Tom | f g Tom"},
        {"a a = a", "a a a Tom", "a a Tom"},
        {"f g = i", "f g Tom", "Tom"},
        {"f = i", "f", "i"},
        {"Mother = m", "mother Tom", ""},
        {"a b c = d", "a b", ""},
        {"mother Tom = Ann", "father mother Tom", "father Ann"},
        {"= x", "a b", "x a b | a x b | a b x"},
    };
    for (const Case& c : cases) {
        Equation e;
        e.FromString(c.rule);
        EXPECT_EQ(Listed(e.Reduce(*MakeTerm(c.term))), c.rewrites) << c.rule << " on " << c.term;
    }
}

TEST(Equation, OrientPutsTheGreaterSideLeft)
{
    struct Case { const char* text; const char* oriented; };
    const Lexicon lexicon = LexiconOf({"Ann", "Tom", "father", "mother"});
    // Ranks follow list position, so mother (4) beats father (3) and the second row is exchanged.
    const Case cases[] = {
        {"Ann = mother Tom", "mother Tom = Ann"},
        {"father Tom = mother Tom", "mother Tom = father Tom"},
        {"Mother = mother", "mother = Mother"},
        {"a b = a b", "a b = a b"},
    };
    for (const Case& c : cases) {
        Equation e;
        e.FromString(c.text);
        e.Orient(lexicon);
        EXPECT_EQ(e.ToString(), c.oriented) << c.text;
    }
    // Sides that the lexicon cannot tell apart are exchanged on every call.
    for (const char* text : {"Tom = TOM", "sister = brother"}) {
        Equation e;
        e.FromString(text);
        const std::string before = e.ToString();
        e.Orient(lexicon);
        EXPECT_NE(e.ToString(), before) << text;
        e.Orient(lexicon);
        EXPECT_EQ(e.ToString(), before) << text;
    }
}

TEST(Equation, CopyIsDeepAndEqualComparesSidesAsTheyStand)
{
    Equation e;
    e.FromString("a = b");
    Equation copy;
    copy.Copy(e);
    EXPECT_TRUE(copy.Equal(e));
    // Words count from 1. If the copy shared its terms with the source, the source would now print
    // z = b.
    copy.LHS->Word[1] = "z";
    EXPECT_EQ(e.ToString(), "a = b");

    // Equal doesn't try the mirrored reading, and the sign counts as well as the sides.
    Equation swapped;
    swapped.FromString("b = a");
    EXPECT_FALSE(swapped.Equal(e));
    Equation inequation;
    inequation.FromString(Sentence("a != b"));
    EXPECT_FALSE(inequation.Equal(e));
}
