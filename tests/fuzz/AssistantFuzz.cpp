// Assistant sentences: the reasoning engine driven as the assistant window drives it. Each
// line is one turn: "?" before a sentence asks whether it follows, "~" asks for its normal
// forms, any other line is asserted. A turn that looks up more rules than the tests allow
// one sentence is a runaway, reported at once (so that a replayed hang fails as a count
// rather than by its test's time limit); a turn slower than the driver's time limit is a hang.
#include "FuzzSupport.h"
#include "../assistant/AssistantTestSupport.h"

#include "assistant/Equations.h"
#include "assistant/MetaRoutines.h"
#include "assistant/Term.h"
#include "assistant/Terms.h"
#include "platform/TestDoubles.h"

#include <sstream>
#include <string>

using namespace Assistant;

namespace {

// The belief set as the window rebuilds it from its Beliefs text.
std::unique_ptr<Equations> Rebuilt(const std::string& text)
{
    auto beliefs = std::make_unique<Equations>();
    beliefs->FromString(text);
    beliefs->Lex.AddWordsFromEquations(*beliefs);
    beliefs->Lex.SortWords();
    beliefs->KnuthBendixAll(false);
    return beliefs;
}

void Check(const std::uint8_t* data, std::size_t size)
{
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::unique_ptr<Equations> beliefs = Rebuilt("");
    std::string line;
    for (int turn = 1; turn <= 24 && std::getline(lines, line); ++turn) {
        if (line.size() > 80) continue;
        const long before = RuleIndex::Visits();
        if (line.starts_with('?')) {
            if (const EquationPtr goal = ReadEquation(std::string_view(line).substr(1))) {
                beliefs->Lex.HighWordsFromEquation(*goal);
                MetaRoutines::Prove(*beliefs, *goal, true, true);
            }
        } else if (line.starts_with('~')) {
            // A search cut by its bound says so (Incomplete); the harness only asks that it ends.
            (void)beliefs->Reduce(*MakeTerm(std::string_view(line).substr(1)));
        } else {
            beliefs->AddFromString(line);
            beliefs->KnuthBendixAll(false);
        }
        if (const long visits = AssistantTest::VisitsSince(before); visits > AssistantTest::SentenceVisits)
            Fuzz::Finding("runaway", "", "turn " + std::to_string(turn) + " looked up " + std::to_string(visits) + " rules: " + line);
        if (beliefs->SkipEquation != 0)
            Fuzz::Finding("skipped", "", "an equation is left skipped after turn " + std::to_string(turn));
        if (turn % 8 == 0 && !beliefs->Inconsistent) beliefs = Rebuilt(beliefs->ToString());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return Fuzz::Run(data, size, 600, Check); }
