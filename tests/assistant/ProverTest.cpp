#include "AssistantTestSupport.h"

#include "assistant/MetaRoutines.h"

#include <gtest/gtest.h>

using namespace Assistant;
using AssistantTest::Believe;
using AssistantTest::Listed;
using AssistantTest::Sentence;

namespace {

EquationPtr Goal(const std::string& text)
{
    EquationPtr goal = ReadEquation(Sentence(text));
    EXPECT_NE(goal, nullptr) << text;
    return goal;
}

} // namespace

TEST(Prover, ProofsAndRefutations)
{
    struct Case { const char* beliefs; const char* goal; bool deduce; bool prune; const char* result; };
    const Case cases[] = {
        {"mother Tom = Ann", "mother Tom = Ann", true, true, "Inconsistent"},
        // The negated goal equates the two entities Ann and Bob.
        {"mother Tom = Ann", "mother Tom != Bob", true, true, "Inconsistent"},
        // Refuted: nothing is left beyond what the beliefs entail.
        {"mother Tom = Ann", "mother Tom = Bob", true, true, ""},
        // Undecided: only the negated goal is left.
        {"mother Tom = Ann", "father Tom = Bob", true, true, "father Tom != Bob"},
        // Without pruning the whole completed copy comes back.
        {"mother Tom = Ann", "father Tom = Bob", false, false, "mother Tom = Ann; father Tom != Bob"},
        {"Tom = Bob", "mother Tom = Ann", true, true, "Inconsistent"},
        {"", "Ash = Ash", true, true, "Inconsistent"},
        // The negated goal Ash = Ash says nothing and is dropped: the question is answered No.
        {"", "Ash != Ash", true, true, ""},
        {"mother Tom = Ann", "Ash != Ash", true, true, ""},
        // Conditions under which the goal holds.
        {"p q = r", "p q s = t", true, true, "r s != t"},
    };
    for (const Case& c : cases) {
        Equations beliefs;
        Believe(beliefs, c.beliefs);
        EquationPtr goal = Goal(c.goal);
        std::unique_ptr<Equations> result = MetaRoutines::Prove(beliefs, *goal, c.deduce, c.prune);
        EXPECT_EQ(Listed(*result), Sentence(c.result)) << c.beliefs << " ⊢ " << c.goal;
        EXPECT_EQ(result->Ending, Outcome::Finished) << c.goal;
    }
}

TEST(Prover, LeavesTheBeliefsAndTheGoalUnchanged)
{
    Equations beliefs;
    Believe(beliefs, "mother Tom = Ann; father father = grandfather");
    beliefs.Data.AddFromString("father Tom = John");
    const std::string before = beliefs.ToString();
    const std::vector<std::string> words = beliefs.Lex.Words;
    EquationPtr goal = Goal("grandfather Tom != Bob");
    MetaRoutines::Prove(beliefs, *goal, true, true);
    EXPECT_EQ(beliefs.ToString(), before);
    EXPECT_EQ(beliefs.Lex.Words, words);
    EXPECT_EQ(beliefs.Data.ToString(), "father Tom = John\n");
    EXPECT_FALSE(goal->Equality);
    EXPECT_EQ(goal->ToString(), Sentence("grandfather Tom != Bob"));
}

TEST(Prover, ASkippedEquationIsAbsentFromEveryCopy)
{
    Equations beliefs;
    Believe(beliefs, "mother Tom = Ann; father Tom = Bob");
    EquationPtr goal = Goal("mother Tom = Ann");
    EXPECT_TRUE(MetaRoutines::Prove(beliefs, *goal, false, true)->Inconsistent);
    beliefs.SkipEquation = 1;
    std::unique_ptr<Equations> result = MetaRoutines::Prove(beliefs, *goal, false, true);
    EXPECT_FALSE(result->Inconsistent);
    EXPECT_EQ(Listed(*result), Sentence("mother Tom != Ann"));
}

TEST(Prover, InequationDeductionKeepsOrExtendsInequations)
{
    // The beliefs prove Ann ≠ Bob, so the inequation is removed as redundant.
    Equations set;
    Believe(set, "p Tom = Ann; p Tom != Bob");
    set.KnuthBendixAll(true);
    EXPECT_EQ(Listed(set), "p Tom = Ann");
}

TEST(Prover, AProofThatStopsOnABoundIsUnknown)
{
    // The lexicon orders neither sister nor brother, so the two rules rewrite back and forth.
    // The result holds only the negated goal, which the assistant answers "I don't know".
    Equations beliefs;
    beliefs.FromString("sister = brother\rbrother = sister\rsister Tom = Ann");
    std::unique_ptr<Equations> result = MetaRoutines::Prove(beliefs, *Goal("sister Tom = Bob"), true, true);
    EXPECT_FALSE(result->Inconsistent);
    EXPECT_EQ(result->Ending, Outcome::Unbounded);
    EXPECT_EQ(Listed(*result), Sentence("sister Tom != Bob"));
}

TEST(Prover, InconsistentBeliefsProveEveryGoal)
{
    Equations beliefs;
    Believe(beliefs, "mother Tom = Ann");
    beliefs.Inconsistent = true;
    for (const char* goal : {"mother Tom = Bob", "a = b", "Ash != Ash"})
        EXPECT_TRUE(MetaRoutines::Prove(beliefs, *Goal(goal), true, true)->Inconsistent) << goal;
}
