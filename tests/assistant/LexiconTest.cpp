/*
 * Checks the ranked word list that decides which of two words, terms or equations is the greater.
 * Words are gathered from equations, sorted or raised, and their position in the list then serves
 * as their rank. Slot 0 holds an empty string, so ranks start at 1. Comparisons depend on the
 * order at the time of the call, so sorting or raising words can change which side of an equation
 * is the greater.
 */
#include "AssistantTestSupport.h"

#include <gtest/gtest.h>

#include <random>

using namespace Assistant;
using AssistantTest::LexiconOf;

TEST(Lexicon, EntityWordsAreNumbersAndCapitalisedWords)
{
    for (const char* w : {"Tom", "VeryHigh", "42", "3.5"}) EXPECT_TRUE(Lexicon::Entity(w)) << w;
    // A leading zero rules out 007 as a number, and a capital letter outside ASCII does not make
    // an entity.
    for (const char* w : {"tom", "\xC3\x89mile", "007", "", "!"}) EXPECT_FALSE(Lexicon::Entity(w)) << w;
    EXPECT_EQ(Lexicon::Domain("mother"), "\xC3\x9F");
    EXPECT_EQ(Lexicon::Domain("Tom"), "Ground");
    EXPECT_EQ(Lexicon::Codomain("!"), "Ground");
    EXPECT_EQ(Lexicon::Codomain("Tom"), "\xC3\x9F");
    EXPECT_EQ(Lexicon::DomainTerm(Term()), "\xC3\x9F");
    EXPECT_FALSE(Lexicon::EntityTerm(*MakeTerm("Tom Bob")));
    EXPECT_TRUE(Lexicon::EntityTerm(*MakeTerm("Tom")));
}

TEST(Lexicon, WordAndTermOrder)
{
    const Lexicon lexicon = LexiconOf({"Bob", "Tom", "father", "mother"});
    struct Case { const char* s; const char* t; bool greater; };
    // The order is strict and ignores letter case, so Tom and TOM are equal and neither is
    // greater. Two words missing from the list are not ordered either way.
    const Case words[] = {
        {"mother", "father", true}, {"father", "Tom", true}, {"Tom", "father", false},
        {"Tom", "Bob", true},       {"sister", "brother", false}, {"brother", "sister", false},
        {"TOM", "Tom", false},      {"Tom", "TOM", false},        {"Tom", "Tom", false},
    };
    for (const Case& c : words) EXPECT_EQ(lexicon.OrderedWords(c.s, c.t), c.greater) << c.s << " > " << c.t;
    // Unlike the word order, this one holds for equal terms. Two terms that differ only in
    // unlisted words fail in both directions, so a caller cannot take false to mean that the other
    // term is greater.
    const Case terms[] = {
        {"mother Tom", "Bob", true},         {"father Tom", "mother Tom", false},
        {"mother Tom", "mother Tom", true},  {"sister Tom", "brother Tom", false},
        {"brother Tom", "sister Tom", false},
    };
    for (const Case& c : terms)
        EXPECT_EQ(lexicon.Ordered(*MakeTerm(c.s), *MakeTerm(c.t)), c.greater) << c.s << " >= " << c.t;
}

TEST(Lexicon, SortWordsPutsEntitiesFirstEachKindAlphabetical)
{
    Lexicon lexicon = LexiconOf({"mother", "Tom", "bob", "Alice", "father"});
    lexicon.SortWords();
    // The lower-case bob counts as a function word and so comes after Tom.
    EXPECT_EQ(lexicon.Words, (std::vector<std::string>{"", "Alice", "Tom", "bob", "father", "mother"}));
}

TEST(Lexicon, AddWordsFromEquationsIgnoresCaseAndSkipsLinesWithoutSides)
{
    Equations beliefs;
    beliefs.FromString("mother Tom = Ann\rmother Tom = ann");
    auto sideless = std::make_shared<Equation>(); // cannot come from text, but must not break collection
    beliefs.Append(sideless);
    Lexicon lexicon;
    lexicon.AddWordsFromEquations(beliefs);
    // Words stand in the order they were met. The later ann is dropped because Ann is already
    // there, and the first spelling stays.
    EXPECT_EQ(lexicon.Words, (std::vector<std::string>{"", "mother", "Tom", "Ann"}));
}

TEST(Lexicon, HighWordsFromEquationRaisesTheEquationsWords)
{
    Lexicon lexicon = LexiconOf({"Ann", "Bob", "Tom", "father", "mother"});
    Equation e;
    e.FromString("father Bob = Tom");
    lexicon.HighWordsFromEquation(e);
    // The equation's words move to the end, entities before functions, while Ann and mother keep
    // their order in front. So father now outranks mother, and Bob outranks Ann.
    EXPECT_EQ(lexicon.Words, (std::vector<std::string>{"", "Ann", "mother", "Bob", "Tom", "father"}));
    EXPECT_TRUE(lexicon.OrderedWords("father", "mother"));
    EXPECT_TRUE(lexicon.OrderedWords("Bob", "Ann"));

    Lexicon cased = LexiconOf({"tom", "mother"});
    Equation f;
    f.FromString("mother Tom = Ann");
    cased.HighWordsFromEquation(f);
    // The equation's spelling Tom takes the place of the listed tom, and the unknown word Ann is
    // added.
    EXPECT_EQ(cased.Words, (std::vector<std::string>{"", "Ann", "Tom", "mother"}));
}

TEST(Lexicon, ToStringListsWordsWithRanks)
{
    EXPECT_EQ(LexiconOf({"Tom", "mother"}).ToString(), "Tom (1)\rmother (2)\r");
    EXPECT_EQ(Lexicon().ToString(), "");
}

TEST(Lexicon, OrderedEquationsComparesLeftSidesThenRightSides)
{
    const Lexicon lexicon = LexiconOf({"Ann", "Bob", "mother"});
    Equation a, b;
    a.FromString("mother Tom = Bob");
    b.FromString("mother Tom = Ann");
    // The left sides are equal, so the right sides decide: Bob has rank 2 and Ann rank 1.
    EXPECT_TRUE(lexicon.OrderedEquations(a, b));
    EXPECT_FALSE(lexicon.OrderedEquations(b, a));
}

// The sort must give the order of the selection sort it replaced, written out literally here,
// on thousands of words of both kinds: numbers, capitalised and lower-case words, words that
// are prefixes of others, punctuation and non-ASCII letters.
TEST(Lexicon, SortWordsKeepsTheSelectionSortOrder)
{
    // A fixed seed gives the same words on every run, so a failure can be repeated.
    std::mt19937 random(11);
    const std::string letters = "abcXYZ019.-!\xC3\xA9";
    Lexicon lexicon;
    while (lexicon.Number() < 3000) {
        std::string word;
        const int length = 1 + static_cast<int>(random() % 6);
        // Letters are picked by byte, so the two bytes of the last letter can turn up apart. The
        // sort must cope with words that are not valid UTF-8.
        for (int i = 0; i < length; ++i) word += letters[random() % letters.size()];
        if (random() % 5 == 0) word = std::to_string(random() % 1000);
        // Repeated words are refused, so the loop runs until 3000 different ones are in.
        if (Lexicon::NewWord(lexicon.Words, word)) lexicon.Words.push_back(word);
    }
    std::vector<std::string> expected = lexicon.Words;
    // Slot 0 stays out of the sort, and the last place needs no pass because only one word is left
    // for it.
    for (std::size_t p = 1; p + 1 < expected.size(); ++p) {
        std::size_t candidate = p;
        // Alphabetic is true when its second word belongs before its first, so the candidate ends
        // up as the earliest word remaining.
        for (std::size_t q = p + 1; q < expected.size(); ++q)
            if (Lexicon::Alphabetic(expected[candidate], expected[q])) candidate = q;
        std::swap(expected[candidate], expected[p]);
    }
    lexicon.SortWords();
    EXPECT_EQ(lexicon.Words, expected);
    // Ranks follow the sorted list.
    for (int i = 1; i <= lexicon.Number(); i += 97) EXPECT_EQ(lexicon.Rank(lexicon.Words[i]), i);
}
