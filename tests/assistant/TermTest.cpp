/*
 * Checks terms, which are lists of words with a conjecture flag, and collections of terms. The
 * first half covers reading, printing, comparing, copying and the two clean-up steps, erasing and
 * removing identity words. The second half covers merging, removing duplicates, sorting and
 * membership. Term equality compares the words and ignores the flag, and the collection tests rely
 * on this when they look for duplicates.
 */
#include "AssistantTestSupport.h"

#include <gtest/gtest.h>

using namespace Assistant;
using AssistantTest::Listed;
using AssistantTest::TermSet;

TEST(Term, FromStringKeepsOnlyNonEmptyBlankSeparatedFields)
{
    struct Case { const char* text; int length; const char* joined; };
    // Only blanks separate words, so a tab stays inside its word. A question mark in the text is
    // part of the word too and is not read back as the conjecture flag.
    const Case cases[] = {
        {"  mother   Tom ", 2, "mother Tom"}, {"", 0, ""}, {"   ", 0, ""},
        {"Tom?", 1, "Tom?"}, {"a\tb", 1, "a\tb"},
    };
    for (const Case& c : cases) {
        TermPtr t = MakeTerm(c.text);
        EXPECT_EQ(t->Length(), c.length) << c.text;
        EXPECT_EQ(t->ToString(), c.joined) << c.text;
    }
    TermPtr father = MakeTerm("father");
    // Reading adds words to the end of the term, so a term that is to be reused must be emptied
    // first.
    father->FromString("Tom");
    EXPECT_EQ(father->ToString(), "father Tom");
}

TEST(Term, ToStringMarksAConjectureAndEqualIgnoresIt)
{
    TermPtr t = MakeTerm("mother Tom");
    t->Conjecture = true;
    EXPECT_EQ(t->ToString(), "mother Tom?");
    Term empty;
    EXPECT_EQ(empty.ToString(), "");
    empty.Conjecture = true;
    // The mark depends on the flag alone, so even a term without words prints it.
    EXPECT_EQ(empty.ToString(), "?");

    // Letter case counts here, although the lexicon ignores it when ranking words.
    EXPECT_FALSE(MakeTerm("Tom")->Equal(*MakeTerm("tom")));
    TermPtr red = MakeTerm("Red");
    red->Conjecture = true;
    EXPECT_TRUE(red->Equal(*MakeTerm("Red")));
    EXPECT_FALSE(MakeTerm("a b")->Equal(*MakeTerm("a")));
}

TEST(Term, EraseCutsAtTheFirstMarkerAccordingToTheLastWord)
{
    Lexicon lexicon;
    struct Case { const char* text; bool cut; const char* after; };
    // When the last word is an entity, the term is cut from the first marker on, marker included.
    // When it is a function word, the marker itself stays. A marker with nothing after it cuts
    // nothing, and the return value tells whether the term was shortened.
    const Case cases[] = {
        {"Red ! Tom", true, "Red"},   {"Red ! mother", true, "Red !"}, {"Red ! 42", true, "Red"},
        {"! Tom", true, ""},          {"Red !", false, "Red !"},       {"Red Tom", false, "Red Tom"},
        {"a ! b ! Tom", true, "a"},
    };
    for (const Case& c : cases) {
        TermPtr t = MakeTerm(c.text);
        EXPECT_EQ(t->Erase(lexicon), c.cut) << c.text;
        EXPECT_EQ(t->ToString(), c.after) << c.text;
    }
}

TEST(Term, IdentityRemovesIdentityWordsButKeepsOneWord)
{
    struct Case { const char* text; const char* after; };
    // Both spellings of the identity word go, wherever they stand. In i i one is kept, because the
    // result must not be left without words.
    const Case cases[] = {
        {"i Tom", "Tom"}, {"I Tom", "Tom"}, {"mother i Tom", "mother Tom"}, {"i i Tom", "Tom"},
        {"i", "i"},       {"i i", "i"},     {"Tom i", "Tom"},
    };
    for (const Case& c : cases) {
        TermPtr t = MakeTerm(c.text);
        t->Identity();
        EXPECT_EQ(t->ToString(), c.after) << c.text;
    }
}

TEST(Term, TailAndCopy)
{
    EXPECT_EQ(Term().Tail(), "");
    EXPECT_EQ(MakeTerm("mother Tom")->Tail(), "Tom");
    TermPtr target = MakeTerm("a b c");
    // Copying replaces the old words, whether the new term is shorter, as here, or longer, as
    // below.
    target->Copy(*MakeTerm("x"));
    EXPECT_EQ(target->ToString(), "x");
    target->Copy(*MakeTerm("p q r s"));
    EXPECT_EQ(target->ToString(), "p q r s");
    TermPtr source = MakeTerm("Red");
    source->Conjecture = true;
    target->Copy(*source);
    // Changing the source afterwards shows that the target holds its own words. The flag was
    // copied along with them.
    source->Word[1] = "Blue";
    EXPECT_EQ(target->ToString(), "Red?");
}

TEST(Terms, UnionJoinAndAddIfNew)
{
    Terms set = TermSet({"a", "b"});
    // Union also drops the repeated c inside its argument, whereas Join below appends without
    // checking.
    set.Union(TermSet({"b", "c", "c"}));
    EXPECT_EQ(Listed(set), "a | b | c");
    Terms joined = TermSet({"a"});
    joined.Join(TermSet({"a"}));
    EXPECT_EQ(Listed(joined), "a | a");

    Terms names = TermSet({"tom"});
    // Names that differ in letter case are both kept, but a flagged Tom is no new name beside a
    // plain one.
    names.AddIfNew(MakeTerm("Tom"));
    EXPECT_EQ(names.Number(), 2);
    TermPtr conjectured = MakeTerm("Tom");
    conjectured->Conjecture = true;
    names.AddIfNew(conjectured);
    EXPECT_EQ(names.Number(), 2);
}

TEST(Terms, RemoveDuplicatesKeepsTheFirstOfEach)
{
    struct Case { std::initializer_list<const char*> terms; const char* after; };
    // Runs of equal terms matter here: a loop that moved on after each removal would skip the term
    // that slid into the gap and leave an A behind.
    const Case cases[] = {
        {{"A", "A", "A"}, "A"}, {{"B", "A", "A", "A"}, "B | A"}, {{"A", "B", "A", "B"}, "A | B"},
        {{}, ""},               {{"A"}, "A"},
    };
    for (const Case& c : cases) {
        Terms set = TermSet(c.terms);
        set.RemoveDuplicates();
        EXPECT_EQ(Listed(set), c.after);
    }
}

TEST(Terms, SortDescendingPutsTheGreatestFirst)
{
    const Lexicon lexicon = AssistantTest::LexiconOf({"Tom", "father", "mother"});
    Terms set = TermSet({"Tom", "father Tom", "mother Tom"});
    set.SortDescending(lexicon);
    EXPECT_EQ(Listed(set), "mother Tom | father Tom | Tom");
    // Neither term is greater, since the lexicon lacks sister and brother, so they keep the order
    // in which they came.
    Terms unordered = TermSet({"sister Tom", "brother Tom"});
    unordered.SortDescending(lexicon);
    EXPECT_EQ(Listed(unordered), "sister Tom | brother Tom");
}

TEST(Terms, MemberKAndToString)
{
    Terms set = TermSet({"Red", "Blue"});
    // The number limits the search to the first terms of the list: with 0 nothing is looked at,
    // and with 1 Blue in second place is not found.
    EXPECT_FALSE(set.MemberK(*MakeTerm("Red"), 0));
    EXPECT_TRUE(set.MemberK(*MakeTerm("Red"), 1));
    EXPECT_FALSE(set.MemberK(*MakeTerm("Blue"), 1));
    // The mark belongs to the term, so it is printed before the line end.
    set.T[1]->Conjecture = true;
    EXPECT_EQ(set.ToString(), "Red?\rBlue\r");
    EXPECT_EQ(Terms().ToString(), "");
}
