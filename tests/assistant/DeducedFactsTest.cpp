#include "AssistantTestSupport.h"

#include "assistant/WordRoutines.h"

#include <gtest/gtest.h>

using namespace Assistant;
using AssistantTest::Believe;

namespace {

// The deduced facts after completing the beliefs over the given facts and predictions.
std::string Deduced(const char* beliefs, const char* facts, const char* predictions = "")
{
    Equations set;
    Believe(set, beliefs);
    for (const std::string& fact : StringRoutines::AssistantLines(facts)) set.Data.AddFromString(fact);
    set.Data.Predictions.emplace();
    for (const std::string& line : StringRoutines::AssistantLines(predictions))
        set.Data.Predictions->Name.push_back(line);
    set.KnuthBendixAll(false);
    EXPECT_FALSE(set.Inconsistent) << beliefs;
    return set.DeducedData ? set.DeducedData->ToString() : "(none)";
}

} // namespace

TEST(DeducedFacts, EquationsAppliedToTheFacts)
{
    struct Case { const char* beliefs; const char* facts; const char* predictions; const char* deduced; };
    const Case cases[] = {
        {"father father = grandfather", "father Tom = John\rfather John = Bill", "", "grandfather Tom = Bill\n"},
        // The mirrored case: the right side has the value, the left side the missing fact.
        {"father father = grandfather", "father Tom = John\rgrandfather Tom = Bill", "", "father John = Bill\n"},
        // A one-word left side copies facts.
        {"sire = father", "sire Tom = John", "", "father Tom = John\n"},
        // Both sides known and different: nothing recorded, no inconsistency.
        {"father father = grandfather", "father Tom = John\rfather John = Bill\rgrandfather Tom = Bob", "", ""},
        // Inequations, and equations whose left side ends in no function of the facts, yield nothing.
        {"father father != grandfather", "father Tom = John\rfather John = Bill", "", ""},
        {"grandad = father", "father Tom = John\rfather John = Bill", "", ""},
        // A value that was only predicted is marked in the deduced fact.
        {"father father = grandfather", "father Tom = John", "father John = Bill", "grandfather Tom = Bill?\n"},
        // Function names match ignoring letter case.
        {"x Father = grandfather", "father Tom = John\rx John = Bill", "", "grandfather Tom = Bill\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Deduced(AssistantTest::Sentence(c.beliefs).c_str(), c.facts, c.predictions), c.deduced) << c.beliefs;
}

TEST(DeducedFacts, AnswerNamedCasesAsConjectures)
{
    Equations set;
    Believe(set, "father father = grandfather");
    set.Data.AddFromString("father Tom = John");
    set.Data.AddFromString("father John = Bill");
    set.KnuthBendixAll(false);
    Terms answer = set.Reduce(*MakeTerm("grandfather Tom"));
    ASSERT_EQ(answer.Number(), 1);
    EXPECT_EQ(answer.ToString(), "Bill?\r");
}
