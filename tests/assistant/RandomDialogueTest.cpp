// Thousands of short sentences over a small vocabulary, asserted and asked in random order
// as the assistant window does: every one must be answered, and quickly.
#include "AssistantTestSupport.h"

#include "assistant/MetaRoutines.h"
#include "platform/TestDoubles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

using namespace Assistant;

namespace {

class SentenceMaker {
public:
    explicit SentenceMaker(unsigned seed) : random_(seed) {}

    std::string Next()
    {
        const int shape = Pick(20);
        if (shape == 0) return Side(); // no sign
        std::string left = shape == 1 ? "" : Side();
        std::string right = shape == 2 ? "" : Side();
        const bool equality = Pick(3) != 0;
        std::string sign = equality ? "=" : AssistantTest::NotEqual;
        if (Pick(4) == 0) return left + sign + right;
        return left + " " + sign + " " + right;
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    std::string Side()
    {
        static const char* const functions[] = {"mother", "father", "colour", "friend", "i", "!"};
        static const char* const entities[] = {"Ash", "Birch", "Cedar", "Red", "Blue", "42"};
        const int words = 1 + Pick(3);
        std::string side;
        for (int w = 1; w <= words; ++w) {
            const bool last = w == words;
            const bool entity = last ? Pick(3) != 0 : Pick(8) == 0;
            side += entity ? entities[Pick(6)] : functions[Pick(Pick(5) == 0 ? 6 : 4)];
            if (!last) side += " ";
        }
        return side;
    }

    std::mt19937 random_;
};

// The belief set as the window rebuilds it from its Beliefs text.
void Rebuild(std::unique_ptr<Equations>& beliefs, const std::string& text)
{
    beliefs = std::make_unique<Equations>();
    beliefs->FromString(text);
    beliefs->Lex.AddWordsFromEquations(*beliefs);
    beliefs->Lex.SortWords();
    beliefs->KnuthBendixAll(false);
}

} // namespace

TEST(RandomDialogue, EverySentenceIsAnsweredInBoundedTime)
{
    using Clock = std::chrono::steady_clock;
    Platform::RecordingMessageBox box;
    SentenceMaker maker(20261214u);
    double slowest = 0.0;
    int answered = 0;
    for (int session = 1; session <= 120; ++session) {
        std::unique_ptr<Equations> beliefs;
        Rebuild(beliefs, "");
        for (int turn = 1; turn <= 25; ++turn) {
            const std::string sentence = maker.Next();
            const auto start = Clock::now();
            switch (maker.Pick(3)) {
            case 0: { // an assertion
                beliefs->AddFromString(sentence);
                beliefs->KnuthBendixAll(false);
                break;
            }
            case 1: { // a question about an equation
                EquationPtr goal = ReadEquation(sentence);
                if (!goal) break;
                beliefs->Lex.HighWordsFromEquation(*goal);
                std::unique_ptr<Equations> result = MetaRoutines::Prove(*beliefs, *goal, true, true);
                EXPECT_EQ(result->SkipEquation, 0);
                break;
            }
            default: { // a question answered by rewriting
                Terms answer = beliefs->Reduce(*MakeTerm(sentence));
                (void)answer;
                break;
            }
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (seconds > slowest) slowest = seconds;
            EXPECT_LT(seconds, 10.0) << "session " << session << " turn " << turn << ": " << sentence;
            EXPECT_EQ(beliefs->SkipEquation, 0) << sentence;
            ++answered;
            if (turn % 10 == 0 && !beliefs->Inconsistent) Rebuild(beliefs, beliefs->ToString());
        }
    }
    EXPECT_EQ(answered, 3000);
    RecordProperty("SlowestSeconds", std::to_string(slowest));
    std::printf("slowest answer %.3f s, %zu growth stops\n", slowest, box.Sentences.size());
}
