// Questions, assertions and texts at the engine's bounds: ordinary input never reaches a
// bound, long input is answered exactly and within a bound on the rules looked up, and a
// bound that is hit makes the result unknown instead of a wrong answer.
#include "AssistantTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace Assistant;
using AssistantTest::Answer;
using AssistantTest::Listed;
using AssistantTest::Rebuild;
using AssistantTest::Sentence;
using AssistantTest::SentenceVisits;
using AssistantTest::VisitsSince;

namespace {

// Beliefs about named cases: the mother and father of case k, then the mother of each
// mother, as many lines as asked, then the inequations between the first mothers.
std::string Family(int beliefs, int inequations)
{
    std::string text;
    for (int n = 0; n < beliefs; ++n) {
        const std::string k = std::to_string(n / 3 + 1);
        switch (n % 3) {
        case 0: text += "mother C" + k + " = M" + k; break;
        case 1: text += "father C" + k + " = F" + k; break;
        default: text += "mother M" + k + " = G" + k; break;
        }
        text += '\r';
    }
    for (int n = 1; n <= inequations; ++n)
        text += "mother C" + std::to_string(n) + " " + AssistantTest::NotEqual + " father C" + std::to_string(n) + '\r';
    return text;
}

std::string Repeated(const std::string& word, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += word + ' ';
    return text;
}

} // namespace

TEST(Bounds, LargeBeliefSetsCompleteAndAnswerExactly)
{
    for (int size : {46, 450, 1000}) {
        Equations beliefs;
        Rebuild(beliefs, Family(size, 10));
        EXPECT_EQ(beliefs.Ending, Outcome::Finished) << size;
        ASSERT_FALSE(beliefs.Inconsistent) << size;
        struct Case { const char* question; const char* answer; };
        const Case cases[] = {
            {"mother C1 = M1", "Yes"},           // a belief asked back
            {"mother mother C1 = G1", "Yes"},    // a consequence of two
            {"mother C1 = M2", "No"},            // two different entities
            {"mother C1 != father C1", "Yes"},   // an inequation of the beliefs
            {"sister C1 = M1", "I don't know"}, // nothing is known of sisters
        };
        for (const Case& c : cases) {
            const long start = RuleIndex::Visits();
            EXPECT_EQ(Answer(beliefs, c.question), c.answer) << size << ": " << c.question;
            EXPECT_LT(VisitsSince(start), SentenceVisits) << size << ": " << c.question;
        }
    }
}

TEST(Bounds, LongTermsReduceToTheirTrueNormalForm)
{
    struct Case { const char* beliefs; std::string term; std::string normalForm; };
    const Case cases[] = {
        {"mum = a; dad = a", "mum dad mum dad mum dad mum dad mum Tom", "a a a a a a a a a Tom"},
        {"mum = a; dad = a", Repeated("mum dad", 500) + "Tom", Repeated("a", 1000) + "Tom"},
        {"f f = f", Repeated("f", 1000) + "Tom", "f Tom"},
        {"f f = f", Repeated("f", 10000) + "Tom", "f Tom"},
        {"g f = f g", Repeated("g f", 500) + "Tom", Repeated("f", 500) + Repeated("g", 500) + "Tom"},
    };
    for (const Case& c : cases) {
        Equations beliefs;
        Rebuild(beliefs, AssistantTest::BeliefsText(c.beliefs));
        const long start = RuleIndex::Visits();
        Terms nf = beliefs.Reduce(*MakeTerm(c.term));
        EXPECT_LT(VisitsSince(start), AssistantTest::ReorderingVisits) << c.beliefs;
        EXPECT_FALSE(nf.Incomplete) << c.beliefs;
        ASSERT_EQ(nf.Number(), 1) << c.beliefs;
        EXPECT_EQ(nf.T[1]->ToString() + " ", c.normalForm + (c.normalForm.back() == ' ' ? "" : " ")) << c.beliefs;
    }
}

// Thirty equalities, two of which complete without end, and twelve inequations: the
// completion stops on its growth bound and leaves the beliefs as they were given. A
// contradiction met before the bound still proves a goal; anything else is unknown.
TEST(Bounds, BeliefsThatCompleteWithoutEndAnswerIDontKnow)
{
    std::string text = "b a b = a b a; b c = c b";
    for (int k = 1; k <= 14; ++k) {
        const std::string n = std::to_string(k);
        text += "; mother C" + n + " = M" + n + "; father C" + n + " = F" + n;
    }
    for (int k = 1; k <= 12; ++k) text += "; M" + std::to_string(k) + " != F" + std::to_string(k + 1);
    Equations beliefs;
    Rebuild(beliefs, AssistantTest::BeliefsText(text));
    EXPECT_EQ(beliefs.Ending, Outcome::Unbounded);
    EXPECT_EQ(beliefs.Number(), 42);
    EXPECT_EQ(beliefs.DeducedData, nullptr);

    struct Case { const char* question; const char* answer; Outcome ending; };
    const Case cases[] = {
        {"mother C1 = M1", "Yes", Outcome::Finished},
        {"father C3 = M3", "I don't know", Outcome::Unbounded},
        {"b a b c = a b a c", "Yes", Outcome::Finished},
        {"c b a = a b", "I don't know", Outcome::Unbounded},
    };
    for (const Case& c : cases) {
        const long start = RuleIndex::Visits();
        EXPECT_EQ(Answer(beliefs, c.question), c.answer) << c.question;
        EXPECT_EQ(MetaRoutines::Prove(beliefs, *ReadEquation(c.question), true, true)->Ending, c.ending) << c.question;
        EXPECT_LT(VisitsSince(start), SentenceVisits) << c.question;
    }
}

// A session whose every assertion stops on a bound keeps only what was asserted, so the
// next completion starts no larger and stops as soon.
TEST(Bounds, AssertionsStoppedOnABoundDoNotAccumulate)
{
    Equations beliefs;
    Rebuild(beliefs, AssistantTest::BeliefsText("b a b = a b a; b c = c b"));
    ASSERT_EQ(beliefs.Ending, Outcome::Unbounded);
    for (int k = 1; k <= 30; ++k) {
        const long start = RuleIndex::Visits();
        beliefs.AddFromString("d" + std::to_string(k) + " b = b d" + std::to_string(k));
        beliefs.KnuthBendixAll(false);
        EXPECT_EQ(beliefs.Ending, Outcome::Unbounded) << k;
        EXPECT_EQ(beliefs.Number(), 2 + k) << k;
        EXPECT_LT(VisitsSince(start), SentenceVisits) << k;
    }
}

// Found by fuzzing: with these beliefs the question's right side erases to nothing, and
// proving the inequation "rate ≠ colour" completes without end.
TEST(Bounds, FuzzedBeliefsAnswerAtOnce)
{
    Equations beliefs;
    Rebuild(beliefs, AssistantTest::BeliefsText(
                         "colour = father; colour h Red = rate colour; Ash != mother; colour != Ash; colour != rate; "
                         "Ash != Ash Ash Ash; colour Ash colour age g rate colour != Ash Ash age g rate colour"));
    ASSERT_EQ(beliefs.Ending, Outcome::Finished);
    struct Case { const char* question; const char* answer; };
    const Case cases[] = {
        {"rate 0 friend colour = ! Ash", "(refused)"},
        {"rate 0 friend colour = Ash", "I don't know"},
        {"father h Red = rate colour", "Yes"},
        {"colour = Ash", "I don't know"}, // proving "rate ≠ colour" runs into the growth bound
    };
    for (const Case& c : cases) {
        const long start = RuleIndex::Visits();
        EXPECT_EQ(Answer(beliefs, c.question), c.answer) << c.question;
        EXPECT_LT(VisitsSince(start), SentenceVisits) << c.question;
    }
}

TEST(Bounds, SentencesWithoutTwoSidesAreRefused)
{
    Equations beliefs;
    Rebuild(beliefs, AssistantTest::BeliefsText("mother Tom = Ann"));
    for (const char* text : {"= Tom", "Tom !=", " = ", "mother Tom = ! Ash", "! Tom != Ann"}) {
        Equation goal;
        goal.FromString(Sentence(text));
        std::unique_ptr<Equations> result = MetaRoutines::Prove(beliefs, goal, true, true);
        EXPECT_EQ(result->Ending, Outcome::Refused) << text;
        EXPECT_EQ(result->Number(), 0) << text;
        EXPECT_FALSE(result->Inconsistent) << text;
    }
    // A belief whose side the completion erases to nothing is dropped, and the rest stands.
    Equations erased;
    Rebuild(erased, AssistantTest::BeliefsText("x = ! Tom; y Tom != ! Ann; mother Tom = Ann"));
    EXPECT_EQ(erased.Ending, Outcome::Finished);
    EXPECT_EQ(Listed(erased), "mother Tom = Ann");
}

// A normal form search too large for the set as it stands is taken up again once the
// completion has made the rules confluent.
TEST(Bounds, ASearchCutEarlyIsTakenUpWhenTheRulesAreConfluent)
{
    Equations set;
    AssistantTest::Believe(set, "mum = a; mum = b; " + Repeated("mum", 14) + "Tom = x");
    set.KnuthBendixAll(false);
    EXPECT_EQ(set.Ending, Outcome::Finished);
    EXPECT_EQ(Listed(set), "mum = a; b = a; " + Repeated("a", 14) + "Tom = x");
}

TEST(Bounds, ThousandWordSentencesAndTenThousandLineTexts)
{
    Equations beliefs;
    Rebuild(beliefs, Family(1000, 10));
    struct Case { std::string question; std::string answer; };
    const Case cases[] = {
        {Repeated("mother", 499) + "C1 = " + Repeated("mother", 497) + "G1", "Yes"},
        // The goal holds if its two normal forms are equal (the condition as the inequation
        // deduction oriented it).
        {Repeated("mother", 499) + "C1 = " + Repeated("mother", 498) + "G1",
         "Yes, if \r" + Repeated("mother", 498) + "G1 = " + Repeated("mother", 497) + "G1\r"},
        // Overlaps of the long sides with themselves grow past the bound.
        {Repeated("mother", 500) + "= " + Repeated("father", 500), "I don't know"},
    };
    for (const Case& c : cases) {
        const long start = RuleIndex::Visits();
        const std::string answer = Answer(beliefs, c.question);
        EXPECT_TRUE(answer == c.answer) << c.question.substr(0, 60) << " -> " << answer.substr(0, 40) << " ("
                                        << answer.size() << " characters)";
        EXPECT_LT(VisitsSince(start), SentenceVisits) << c.question.substr(0, 60);
    }

    // An assertion of 1,000 words is completed into the beliefs.
    const long start = RuleIndex::Visits();
    beliefs.AddFromString(Repeated("father", 500) + "= " + Repeated("mother", 499) + "sister");
    beliefs.KnuthBendixAll(false);
    EXPECT_EQ(beliefs.Ending, Outcome::Finished);
    EXPECT_LT(VisitsSince(start), SentenceVisits);

    Equations large;
    const long rebuilt = RuleIndex::Visits();
    Rebuild(large, Family(10000, 10));
    EXPECT_EQ(large.Ending, Outcome::Finished);
    EXPECT_EQ(large.Number(), 10010);
    EXPECT_LT(VisitsSince(rebuilt), SentenceVisits);
}
