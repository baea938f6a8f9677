// Random sessions as the assistant window runs them: sentences over a small vocabulary,
// asserted and asked in random order, the beliefs rebuilt from their text now and then.
// Every sentence must be answered within a bound on the engine's work (rules looked up, the
// same on any machine and in any build; bench/assistant_reasoning times the sentences), and a
// result stopped on a bound must read as unknown and leave the beliefs no larger.
#include "AssistantTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <vector>

using namespace Assistant;

namespace {

struct Vocabulary {
    std::vector<const char*> functions;
    std::vector<const char*> entities;
    int maxSideWords;
};

class SentenceMaker {
public:
    SentenceMaker(const Vocabulary& words, unsigned seed) : words_(words), random_(seed) {}

    // Mostly equations and inequations; now and then one without a sign or with an empty
    // side, which the engine must refuse.
    std::string Next()
    {
        const int shape = Pick(20);
        if (shape == 0) return Side();
        const std::string left = shape == 1 ? "" : Side();
        const std::string right = shape == 2 ? "" : Side();
        const std::string sign = Pick(3) != 0 ? "=" : AssistantTest::NotEqual;
        return Pick(4) == 0 ? left + sign + right : left + " " + sign + " " + right;
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    std::string Side()
    {
        const int count = 1 + Pick(words_.maxSideWords);
        std::string side;
        for (int w = 1; w <= count; ++w) {
            const bool entity = w == count ? Pick(3) != 0 : Pick(8) == 0;
            const auto& list = entity ? words_.entities : words_.functions;
            side += list[static_cast<std::size_t>(Pick(static_cast<int>(list.size())))];
            if (w < count) side += ' ';
        }
        return side;
    }

    const Vocabulary& words_;
    std::mt19937 random_;
};

struct Session {
    int turns = 0;
    long most = 0; // the most rules looked up for one sentence
    std::string mostSentence;
};

void RunSessions(const Vocabulary& words, unsigned seed, int sessions, int turnsPerSession, long bound, Session& totals)
{
    SentenceMaker maker(words, seed);
    for (int s = 1; s <= sessions; ++s) {
        auto beliefs = std::make_unique<Equations>();
        AssistantTest::Rebuild(*beliefs, "");
        for (int turn = 1; turn <= turnsPerSession; ++turn) {
            const std::string sentence = maker.Next();
            const long before = RuleIndex::Visits();
            if (maker.Pick(2) == 0) { // an assertion
                const int before = beliefs->Number();
                beliefs->AddFromString(sentence);
                const int added = beliefs->Number() - before;
                beliefs->KnuthBendixAll(false);
                if (beliefs->Ending == Outcome::Unbounded) {
                    EXPECT_FALSE(beliefs->Inconsistent) << sentence;
                    EXPECT_LE(beliefs->Number(), before + added) << sentence;
                }
            } else if (EquationPtr goal = ReadEquation(sentence)) { // a question about an equation
                beliefs->Lex.HighWordsFromEquation(*goal);
                std::unique_ptr<Equations> result = MetaRoutines::Prove(*beliefs, *goal, true, true);
                if (result->Ending == Outcome::Unbounded) {
                    EXPECT_FALSE(result->Inconsistent) << sentence;
                    EXPECT_EQ(result->Number(), 1) << sentence; // read as "I don't know"
                }
            } else { // a question answered by rewriting
                beliefs->Reduce(*MakeTerm(sentence));
            }
            const long visits = RuleIndex::Visits() - before;
            EXPECT_LT(visits, bound) << "session " << s << " turn " << turn << ": " << sentence;
            EXPECT_EQ(beliefs->SkipEquation, 0) << sentence;
            if (visits > totals.most) {
                totals.most = visits;
                totals.mostSentence = sentence;
            }
            ++totals.turns;
            if (turn % 10 == 0 && !beliefs->Inconsistent) { // the window is activated again
                const std::string text = beliefs->ToString();
                beliefs = std::make_unique<Equations>();
                AssistantTest::Rebuild(*beliefs, text);
            }
        }
    }
}

} // namespace

TEST(RandomDialogue, EverySentenceIsAnsweredWithinABound)
{
    // Fifteen words, sides of up to four words.
    const Vocabulary small{{"mother", "father", "colour", "friend", "rate", "age", "i", "!"},
                           {"Ash", "Birch", "Cedar", "Red", "Blue", "0", "42"},
                           4};
    // Fourteen function words, sides of up to eight words.
    const Vocabulary large{{"mother", "father", "colour", "friend", "rate", "age", "h", "g", "i", "!", "sister",
                            "brother", "size", "shape"},
                           {"Ash", "Birch", "Cedar", "Red", "Blue", "0", "42"},
                           8};
    Session totals;
    RunSessions(small, 20261214u, 40, 30, AssistantTest::SentenceVisits, totals);
    RunSessions(large, 37u, 40, 30, AssistantTest::SentenceVisits, totals);
    EXPECT_EQ(totals.turns, 2400);
    std::printf("most rules looked up for one sentence %ld: %s\n", totals.most, totals.mostSentence.c_str());
}
