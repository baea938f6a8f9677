// The reasoning engine as the assistant window drives it: a question proved over 20, 200
// and 1,000 completed beliefs of which 10 are inequations; questions of 1,000 words; a
// Beliefs text of 10,000 lines read, ranked, sorted and completed; and a long random
// dialogue whose slowest sentence is reported. Every sentence should take well under 100 ms.
// The unit tests bound the rules looked up; the times are checked here: a benchmark whose
// slowest iteration passes its bound (2 s a sentence, 5 s for the 10,000-line text) fails.
#include "../tests/common/ThreadSeconds.h"
#include "assistant/Equations.h"
#include "assistant/MetaRoutines.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Assistant::Equation;
using Assistant::EquationPtr;
using Assistant::Equations;
using Assistant::MakeTerm;

const std::string NotEqual = "\xE2\x89\xA0";

// Facts-like beliefs about cases C1, C2, ...: mother, father, the mother's mother, and a
// rule between functions; then the inequations, between the mothers and fathers of cases.
std::string BeliefsText(int lines, int inequations)
{
    std::string text = "sire = father\r";
    for (int n = 0; n < lines - inequations - 1; ++n) {
        const std::string k = std::to_string(n / 3 + 1);
        const char* line[] = {"mother C", "father C", "mother M"};
        const char* value[] = {" = M", " = F", " = G"};
        text += line[n % 3] + k + value[n % 3] + k + '\r';
    }
    for (int n = 1; n <= inequations; ++n) {
        const std::string k = std::to_string(n);
        text += "mother C" + k + ' ' + NotEqual + " father C" + k + '\r';
    }
    return text;
}

// The slowest of the timed pieces of a benchmark (an iteration, or a sentence), checked
// against its bound when the run ends.
class SlowestIteration {
public:
    SlowestIteration(benchmark::State& state, double boundSeconds, std::string failure = "an iteration took longer than its bound")
        : state_(state), bound_(boundSeconds), failure_(std::move(failure))
    {
    }
    ~SlowestIteration()
    {
        state_.counters["slowest_ms"] = slowest_ * 1000.0;
        if (slowest_ > bound_) state_.SkipWithError(failure_.c_str());
    }
    // Times work on the clock; true when it was the slowest so far.
    template <class Work>
    bool Time(Work&& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds <= slowest_) return false;
        slowest_ = seconds;
        return true;
    }

private:
    benchmark::State& state_;
    double bound_;
    std::string failure_;
    double slowest_ = 0.0;
};

void Rebuild(Equations& set, const std::string& text)
{
    set.FromString(text);
    set.Lex.AddWordsFromEquations(set);
    set.Lex.SortWords();
    set.KnuthBendixAll(false);
}

// One question as the window asks it: its words raised in the lexicon, then proved with
// deduction and pruning. Returns the number of equations of the result (-1: proved).
int Ask(Equations& beliefs, const std::string& question)
{
    EquationPtr goal = Assistant::ReadEquation(question);
    beliefs.Lex.HighWordsFromEquation(*goal);
    std::unique_ptr<Equations> result = MetaRoutines::Prove(beliefs, *goal, true, true);
    return result->Inconsistent ? -1 : result->Number();
}

void BM_Question(benchmark::State& state, const std::string& question)
{
    Equations beliefs;
    Rebuild(beliefs, BeliefsText(static_cast<int>(state.range(0)), 10));
    if (beliefs.Ending != Assistant::Outcome::Finished) state.SkipWithError("beliefs did not complete");
    SlowestIteration slowest(state, 2.0);
    for (auto _ : state) slowest.Time([&] { benchmark::DoNotOptimize(Ask(beliefs, question)); });
}

std::string Repeated(const std::string& word, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += word + ' ';
    return text;
}

void BM_ThousandWordEquationQuestion(benchmark::State& state)
{
    Equations beliefs;
    Rebuild(beliefs, BeliefsText(1000, 10));
    // mother mother C1 is G1, so both sides are the same term: the answer is "Yes".
    const std::string question = Repeated("mother", 499) + "C1 = " + Repeated("mother", 497) + "G1";
    SlowestIteration slowest(state, 2.0);
    for (auto _ : state) slowest.Time([&] { benchmark::DoNotOptimize(Ask(beliefs, question)); });
}

// Two long sides that overlap themselves in every position: the completion outgrows its
// bound at once and the answer is "I don't know".
void BM_ThousandWordRunawayQuestion(benchmark::State& state)
{
    Equations beliefs;
    Rebuild(beliefs, BeliefsText(1000, 10));
    const std::string question = Repeated("mother", 500) + "= " + Repeated("father", 500);
    SlowestIteration slowest(state, 2.0);
    for (auto _ : state) slowest.Time([&] { benchmark::DoNotOptimize(Ask(beliefs, question)); });
}

void BM_ThousandWordRewritingQuestion(benchmark::State& state)
{
    Equations beliefs;
    Rebuild(beliefs, "f f = f\rmum = a\rdad = a");
    const auto term = MakeTerm(Repeated("f", 500) + Repeated("mum dad", 250) + "Tom");
    SlowestIteration slowest(state, 2.0);
    for (auto _ : state) slowest.Time([&] { benchmark::DoNotOptimize(beliefs.Reduce(*term)); });
}

void BM_BeliefsTextRebuilt(benchmark::State& state)
{
    const std::string text = BeliefsText(static_cast<int>(state.range(0)), 10);
    SlowestIteration slowest(state, 5.0);
    for (auto _ : state)
        slowest.Time([&] {
            Equations beliefs;
            Rebuild(beliefs, text);
            benchmark::DoNotOptimize(beliefs.Number());
        });
}

// Random equations and inequations over function words and seven entity words: each side
// of one to `most` words, mostly ending in an entity word.
class RandomSentences {
public:
    RandomSentences(std::vector<const char*> functions, unsigned seed) : functions_(std::move(functions)), random_(seed)
    {
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string Sentence(int most)
    {
        std::string sentence = Side(most);
        sentence += Pick(3) != 0 ? " = " : " " + NotEqual + " ";
        return sentence + Side(most);
    }

private:
    std::string Side(int most)
    {
        static const char* const entities[] = {"Ash", "Birch", "Cedar", "Red", "Blue", "0", "42"};
        const int words = 1 + Pick(most);
        std::string s;
        for (int w = 1; w <= words; ++w) {
            const bool entity = w == words ? Pick(3) != 0 : Pick(8) == 0;
            s += entity ? entities[Pick(7)] : functions_[static_cast<std::size_t>(Pick(static_cast<int>(functions_.size())))];
            if (w < words) s += ' ';
        }
        return s;
    }

    std::vector<const char*> functions_;
    std::mt19937 random_;
};

// Random sessions of 30 sentences over 14 function words and 7 entity words, sides of up to
// 8 words, assertions and questions mixed; the slowest sentence is the figure that matters.
void BM_RandomDialogue(benchmark::State& state)
{
    RandomSentences random({"mother", "father", "colour", "friend", "rate", "age", "h", "g", "i", "!", "sister", "brother",
                            "size", "shape"},
                           20261214u);
    SlowestIteration slowest(state, 2.0, "a sentence took longer than 2 s");
    std::string slowestSentence;
    long sentences = 0;
    for (auto _ : state) {
        Equations beliefs;
        Rebuild(beliefs, "");
        for (int turn = 0; turn < 30; ++turn) {
            const std::string sentence = random.Sentence(8);
            const bool slowestYet = slowest.Time([&] {
                if (random.Pick(2) == 0) {
                    beliefs.AddFromString(sentence);
                    beliefs.KnuthBendixAll(false);
                } else {
                    Ask(beliefs, sentence);
                }
            });
            if (slowestYet) slowestSentence = sentence;
            ++sentences;
        }
    }
    state.counters["sentences"] = static_cast<double>(sentences);
    state.SetLabel("slowest: " + slowestSentence);
}

// Long sessions over fifteen words in which now and then an assertion of 1,000 words (500 a
// side) is believed: such assertions pile up in sets that are not yet confluent, where a
// question searches every normal form. Reports the slowest question and how many of them
// took over 100 ms, in the thread's processor time (other builds on a shared machine would
// otherwise make up most of the figure).

void BM_LongAssertionDialogue(benchmark::State& state)
{
    RandomSentences random({"mother", "father", "colour", "friend", "rate", "age", "i", "!"}, 20261215u);
    double slowest = 0.0;
    std::string slowestSentence;
    long questions = 0, overBound = 0;
    for (auto _ : state) {
        Equations beliefs;
        Rebuild(beliefs, "");
        for (int turn = 0; turn < 60; ++turn) {
            const bool assertion = random.Pick(2) == 0;
            const std::string sentence = random.Sentence(assertion && random.Pick(4) == 0 ? 500 : 4);
            if (assertion) {
                beliefs.AddFromString(sentence);
                beliefs.KnuthBendixAll(false);
                continue;
            }
            const double start = ThreadSeconds();
            Ask(beliefs, sentence);
            const double seconds = ThreadSeconds() - start;
            ++questions;
            if (seconds > 0.1) ++overBound;
            if (seconds > slowest) {
                slowest = seconds;
                slowestSentence = sentence;
            }
        }
    }
    state.counters["slowest_ms"] = slowest * 1000.0;
    state.counters["questions"] = static_cast<double>(questions);
    state.counters["over_100ms"] = static_cast<double>(overBound);
    state.SetLabel("slowest: " + slowestSentence);
}

} // namespace

BENCHMARK_CAPTURE(BM_Question, BeliefAskedBack, std::string("mother C1 = M1"))
    ->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Question, Refuted, std::string("mother C1 = M2"))
    ->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Question, Unknown, std::string("sister C1 = M1"))
    ->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Question, Inequation, std::string("mother mother C2 " + NotEqual + " sire C2"))
    ->Arg(20)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandWordEquationQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandWordRunawayQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThousandWordRewritingQuestion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BeliefsTextRebuilt)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomDialogue)->Iterations(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongAssertionDialogue)->Iterations(200)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
