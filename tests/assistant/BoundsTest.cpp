// Questions, assertions and texts at the engine's bounds: ordinary input never reaches a
// bound, long input is answered exactly and quickly, and a bound that is hit makes the
// result unknown instead of a wrong answer.
#include "AssistantTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace Assistant;
using AssistantTest::Answer;
using AssistantTest::Listed;
using AssistantTest::Rebuild;
using AssistantTest::Sentence;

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

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(Answer(beliefs, c.question), c.answer) << size << ": " << c.question;
            EXPECT_LT(SecondsSince(start), 2.0) << size << ": " << c.question;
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
        const auto start = std::chrono::steady_clock::now();
        Terms nf = beliefs.Reduce(*MakeTerm(c.term));
        EXPECT_LT(SecondsSince(start), 2.0) << c.beliefs;
        EXPECT_FALSE(nf.Incomplete) << c.beliefs;
        ASSERT_EQ(nf.Number(), 1) << c.beliefs;
        EXPECT_EQ(nf.T[1]->ToString() + " ", c.normalForm + (c.normalForm.back() == ' ' ? "" : " ")) << c.beliefs;
    }
}
