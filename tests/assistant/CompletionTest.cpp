#include "AssistantTestSupport.h"

#include "assistant/WordRoutines.h"

#include <gtest/gtest.h>

using namespace Assistant;
using AssistantTest::Believe;
using AssistantTest::Listed;
using AssistantTest::Sentence;

namespace {

struct Completed {
    std::string beliefs;
    bool deducedDataBuilt;
    Outcome ending;
};

Completed Complete(const std::string& beliefs, bool deduceInequations = false, const char* facts = "")
{
    Equations set;
    Believe(set, beliefs);
    for (const std::string& fact : StringRoutines::AssistantLines(facts)) set.Data.AddFromString(fact);
    set.KnuthBendixAll(deduceInequations);
    EXPECT_EQ(set.SkipEquation, 0);
    return {Listed(set), set.DeducedData != nullptr, set.Ending};
}

} // namespace

TEST(Completion, WorkedResults)
{
    struct Case { const char* beliefs; bool deduce; const char* facts; const char* completed; bool deducedData; };
    const Case cases[] = {
        {"", false, "", "", true},
        {"Tom = Bob", false, "", "Inconsistent", false},
        {"TOM = Tom", false, "", "Inconsistent", false},
        {"Tom != Tom", false, "", "Inconsistent", false},
        // The overlap p q s has the normal forms r s and p t; r ranks above p.
        {"p q = r; q s = t", false, "", "p q = r; q s = t; r s = p t", true},
        {"p q = r; p q s = r s", false, "", "p q = r", true},
        {"b c = a; a = b c", false, "", "b c = a", true},
        // Beliefs about a named case meet the recorded facts.
        {"sex Tom = Female", false, "sex Tom = Male", "Inconsistent", false},
        {"sex Tom = Male", false, "sex Tom = Male", "", true},
        {"p Tom = Ann; p Tom != Bob", false, "", "p Tom = Ann; Ann != Bob", true},
        {"p Tom = Ann; p Tom != Bob", true, "", "p Tom = Ann", true},
        // An equality whose sides are the same term is dropped when it is oriented.
        {"a b = a b; c = d", false, "", "d = c", true},
        {"Ash = Ash", false, "", "", true},
    };
    for (const Case& c : cases) {
        const Completed result = Complete(AssistantTest::Sentence(c.beliefs), c.deduce, c.facts);
        EXPECT_EQ(result.beliefs, Sentence(c.completed)) << c.beliefs;
        EXPECT_EQ(result.deducedDataBuilt, c.deducedData) << c.beliefs;
        EXPECT_EQ(result.ending, Outcome::Finished) << c.beliefs;
    }
}

TEST(Completion, OverlapsOfLeftSides)
{
    struct Case { const char* a; const char* b; const char* overlaps; };
    const Case cases[] = {
        {"p q", "q s", "p q s"},     {"p q s", "q s", "p q s"}, {"p q", "p q s", "p q s"},
        {"p p", "p p", "p p p | p p"}, {"p qa", "qA s", ""},     {"", "p", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Listed(Equations::MatchTerms(*MakeTerm(c.a), *MakeTerm(c.b))), c.overlaps) << c.a << " / " << c.b;

    // A left side ending in an entity word is never the first partner, only the second.
    Equations set;
    Believe(set, "p Tom = Ann; r p = s");
    set.Orient();
    EXPECT_EQ(Listed(set.Matches()), "r p Tom");
}

TEST(Completion, GrowthPastFourTimesTheEntryCountStopsTheRun)
{
    // Two rules: the run may hold up to 8 equations. Stopped on its bound, the run leaves
    // the beliefs as they were given (oriented), deduces no facts and says so.
    Equations set;
    Believe(set, "b a b = a b a; b c = c b");
    set.KnuthBendixAll(false);
    EXPECT_EQ(set.Ending, Outcome::Unbounded);
    EXPECT_FALSE(set.Inconsistent);
    EXPECT_EQ(Listed(set), "b a b = a b a; c b = b c");
    EXPECT_EQ(set.DeducedData, nullptr);
    // The next completion starts again from them and stops at the same bound.
    set.KnuthBendixAll(false);
    EXPECT_EQ(set.Ending, Outcome::Unbounded);
    EXPECT_EQ(set.Number(), 2);
}

TEST(Completion, RewritingThatNeverEndsStopsTheRunLikeGrowth)
{
    Equations set;
    set.FromString("sister = brother\rbrother = sister\rsister Tom = Ann");
    set.KnuthBendixAll(true);
    EXPECT_EQ(set.Ending, Outcome::Unbounded);
    EXPECT_EQ(set.DeducedData, nullptr);
    EXPECT_EQ(set.SkipEquation, 0);
}

TEST(Completion, AnInconsistentSetStaysInconsistentAndBuildsNoDeducedFacts)
{
    Equations set;
    Believe(set, "Tom = Bob; mother Tom = Ann");
    set.KnuthBendixAll(true);
    ASSERT_TRUE(set.Inconsistent);
    set.KnuthBendixAll(true);
    EXPECT_TRUE(set.Inconsistent);
    EXPECT_EQ(set.DeducedData, nullptr);
    EXPECT_EQ(set.ToString(), "Inconsistent\r");
}

TEST(Completion, FinishedOverlapsAreNotTriedAgainInALaterRun)
{
    Equations set;
    Believe(set, "p q = r; q s = t");
    set.KnuthBendixAll(false);
    ASSERT_EQ(set.MatchedTerms.Number(), 1);
    EXPECT_TRUE(set.MatchTried[1]);
    set.AddFromString("r s = x");
    set.KnuthBendixAll(false);
    EXPECT_EQ(set.MatchedTerms.Number(), 1);
}
