/*
 * Checks a whole belief set: how it reduces terms to normal forms, answers named cases from facts,
 * predictions and deduced facts, reads and prints its text, copies itself, and sorts new sentences
 * into facts and beliefs. Most tests fill a set from text, reduce a term and compare the listed
 * answers. Recorded facts are asked before equations, and answers that rest on predictions or
 * deductions carry a question mark. Equations and answers are both numbered from 1.
 */
#include "AssistantTestSupport.h"

#include <gtest/gtest.h>


using namespace Assistant;
using AssistantTest::Believe;
using AssistantTest::Listed;
using AssistantTest::Sentence;

namespace {

// An empty result means that the term could not be changed; the term itself is not listed as its
// own normal form.
std::string NormalForms(Equations& set, const char* term) { return Listed(set.Reduce(*MakeTerm(term))); }

} // namespace

TEST(BeliefSet, NormalFormsByRewriting)
{
    struct Case { const char* beliefs; const char* term; const char* normalForms; };
    // Rewriting goes on until no rule applies: f g Tom becomes h Tom and then Anne. Where two
    // rules fit the same word, both branches are followed and both ends are listed.
    const Case cases[] = {
        {"f g = h; h Tom = Anne", "f g Tom", "Anne"},
        {"f g = h; h Tom = Anne", "Anne", ""},
        {"a = b; a = c", "a X", "b X | c X"},
        {"f Tom != Bob", "f Tom", ""},           // inequations never rewrite
        {"p = q", "Red ! Tom", "Red"},           // erased although no equality applies
        {"a = c; a = d", "x Red ! a Tom", "x Red"}, // two normal forms erase to one
        {"", "mother", ""},
    };
    for (const Case& c : cases) {
        Equations set;
        Believe(set, c.beliefs);
        EXPECT_EQ(NormalForms(set, c.term), c.normalForms) << c.beliefs << " | " << c.term;
    }
}

TEST(BeliefSet, RecordedFactsAnswerNamedCasesBeforeAnyEquation)
{
    Equations set;
    // The equation says Mary and the fact below says Anne, so a single answer Anne shows that the
    // equation was not used as well.
    set.FromString("mother Tom = Mary");
    set.Data.AddFromString("mother Tom = Anne");
    Terms answer = set.Reduce(*MakeTerm("mother Tom"));
    ASSERT_EQ(answer.Number(), 1);
    EXPECT_EQ(answer.T[1]->ToString(), "Anne");
    EXPECT_FALSE(answer.T[1]->Conjecture);
    // A one-word term, or a term whose last word is a function word, never asks the facts.
    EXPECT_EQ(NormalForms(set, "Tom"), "");
    set.Data.AddFromString("mother tom = Jane");
    EXPECT_EQ(NormalForms(set, "mother tom"), "");
}

TEST(BeliefSet, ConjecturedAndDeducedValuesAreFlagged)
{
    Equations set;
    // Predictions are optional and have to be created before a line can be added.
    set.Data.Predictions.emplace();
    set.Data.Predictions->Name.push_back("grandfather Ann = Joe");
    EXPECT_EQ(NormalForms(set, "grandfather Ann"), "Joe?");
    // Completion normally fills the deduced facts. Setting them by hand tests the lookup without
    // running it.
    set.DeducedData = std::make_unique<DataRules>();
    set.DeducedData->AddFromString("uncle Ann = Bill");
    EXPECT_EQ(NormalForms(set, "uncle Ann"), "Bill?");
}

TEST(BeliefSet, SkipEquationLeavesOneEquationOut)
{
    Equations set;
    Believe(set, "f Tom = Ann; g = h");
    EXPECT_EQ(NormalForms(set, "f Tom"), "Ann");
    // Equation 1 is f Tom = Ann. The value 0 leaves nothing out.
    set.SkipEquation = 1;
    EXPECT_EQ(NormalForms(set, "f Tom"), "");
}

TEST(BeliefSet, RewritingThatNeverEndsIsBounded)
{
    // sister and brother are absent from the lexicon, so neither side is the greater: the two
    // rules rewrite back and forth.
    Equations set;
    set.FromString("sister = brother\rbrother = sister");
    // Incomplete tells the caller that the search stopped on a bound, so the terms found may not
    // be all the normal forms.
    EXPECT_TRUE(set.Reduce(*MakeTerm("sister Tom")).Incomplete);
    std::string sisters;
    // Each of the thousand words can be either sister or brother, which gives far too many
    // variants to visit. The work has to be bounded too, not just the repetition.
    for (int i = 0; i < 1000; ++i) sisters += "sister ";
    // The visit counter runs on across calls, so only the difference from this value measures the
    // one reduction.
    const long before = RuleIndex::Visits();
    EXPECT_TRUE(set.Reduce(*MakeTerm(sisters + "Tom")).Incomplete);
    EXPECT_LT(AssistantTest::VisitsSince(before), AssistantTest::SentenceVisits);

    Equations growing;
    // Here no term ever comes back: a becomes a a, then a a a, and so on. Spotting repeated terms
    // would not end this, so a bound must.
    growing.FromString("a = a a");
    EXPECT_TRUE(growing.Reduce(*MakeTerm("a")).Incomplete);
}

TEST(BeliefSet, LongTermsReduceWithinTheBounds)
{
    Equations set;
    Believe(set, "f f = g");
    std::string words;
    // Forty words that no rule touches put the only match at the far end of a 43-word term. The
    // bounds that stop endless rewriting must not cut off such a long but simple case.
    for (int i = 1; i <= 40; ++i) words += "w ";
    Terms nf = set.Reduce(*MakeTerm(words + "f f Tom"));
    EXPECT_FALSE(nf.Incomplete);
    ASSERT_EQ(nf.Number(), 1);
    EXPECT_EQ(nf.T[1]->ToString(), words + "g Tom");
}

TEST(BeliefSet, TextFormAndReading)
{
    Equations set;
    EXPECT_EQ(set.ToString(), "");
    set.FromString(Sentence("a = b\r\rc != d"));
    EXPECT_EQ(set.ToString(), Sentence("a = b\rc != d\r"));
    // Reading adds to what is there and keeps duplicates: a = b is already the first of two
    // equations, yet the count rises to three.
    set.FromString("a = b");
    EXPECT_EQ(set.Number(), 3);
    // The flag replaces the whole listing, so the equations cannot be read back from the text of
    // an inconsistent set.
    set.Inconsistent = true;
    EXPECT_EQ(set.ToString(), "Inconsistent\r");

    // Every line end is accepted, and lines without a sign or with an empty side are no beliefs.
    Equations read;
    read.FromString("p = q\r\nr = s\nt = u\rInconsistent\rhello\r= Tom\rmother =\r  \r");
    EXPECT_EQ(Listed(read), "p = q; r = s; t = u");
}

TEST(BeliefSet, CopyLeavesOutTheSkippedEquationAndCopiesFactsAndWords)
{
    Equations source;
    Believe(source, "a = b; c = d; e = f");
    source.Data.AddFromString("sex Tom = Male");
    // Equation 2 is c = d. The copy drops it and resets its own number to 0; a kept 2 would leave
    // out e = f, which has moved up into that place.
    source.SkipEquation = 2;
    source.Inconsistent = true;
    Equations copy;
    copy.Copy(source);
    // An inconsistent set lists as the single word Inconsistent, so the flag has to be off before
    // the copied equations can be seen.
    copy.Inconsistent = false;
    EXPECT_EQ(Listed(copy), "a = b; e = f");
    EXPECT_EQ(copy.Lex.Words, source.Lex.Words);
    EXPECT_EQ(copy.Data.ToString(), "sex Tom = Male\n");
    EXPECT_EQ(copy.SkipEquation, 0);
    copy.Eqn[1]->LHS->Word[1] = "z";
    EXPECT_EQ(source.Eqn[1]->ToString(), "a = b");
}

// The assistant completes a copy before it takes a statement in; the copy must answer named
// cases as the beliefs do, from conjectures, predictions and deduced facts alike.
TEST(BeliefSet, CopyKeepsConjecturesNamesAndDeducedFacts)
{
    Equations source;
    Believe(source, "father father = grandfather");
    source.Data.AddFromString("father Tom = John");
    source.Data.AddFromString("father John = Bill");
    source.Data.AllNames.emplace();
    source.Data.AllNames->Name.push_back("Tom");
    source.Data.Predictions.emplace();
    source.Data.Predictions->Name.push_back("uncle Tom = Joe");
    // Completion applies father father = grandfather to the two facts and records grandfather Tom
    // = Bill as deduced. Without this call there would be no deduced facts to copy.
    source.KnuthBendixAll(false);
    ASSERT_NE(source.DeducedData, nullptr);

    Equations copy;
    copy.Copy(source);
    EXPECT_EQ(NormalForms(copy, "uncle Tom"), "Joe?");
    EXPECT_EQ(NormalForms(copy, "grandfather Tom"), "Bill?");
    ASSERT_TRUE(copy.Data.AllNames.has_value());
    EXPECT_EQ(copy.Data.AllNames->Name, source.Data.AllNames->Name);
    ASSERT_NE(copy.DeducedData, nullptr);
    // The copy needs its own object with the same text, so that changing one set's deduced facts
    // leaves the other's alone.
    EXPECT_NE(copy.DeducedData.get(), source.DeducedData.get());
    EXPECT_EQ(copy.DeducedData->ToString(), source.DeducedData->ToString());
}

TEST(BeliefSet, AddFromStringTellsFactsFromBeliefs)
{
    struct Case { std::string sentence; const char* facts; std::string beliefs; };
    // In these rows a fact is a function word and an entity, an equals sign and an entity. A
    // one-word left side, a left side ending in a function word, an inequation sign or even a
    // trailing blank makes the sentence a belief. Without a sign, or with an empty side, it is
    // stored as neither.
    const Case cases[] = {
        {"sex Tom = Male", "sex Tom = Male\n", ""},
        {"sex Tom=Male", "sex Tom = Male\n", ""},
        {"mother father = grandmother", "", "mother father = grandmother"},
        {"sex Tom = Male ", "", "sex Tom = Male"},
        {Sentence("mother Ash != Birch"), "", Sentence("mother Ash != Birch")},
        {"Tom = Bob", "", "Tom = Bob"},
        {"hello", "", ""},
        {"= Tom", "", ""},
    };
    for (const Case& c : cases) {
        Equations set;
        set.AddFromString(c.sentence);
        EXPECT_EQ(set.Data.ToString(), c.facts) << c.sentence;
        EXPECT_EQ(Listed(set), c.beliefs) << c.sentence;
    }
}
