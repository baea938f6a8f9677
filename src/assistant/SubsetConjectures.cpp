// Subset conjectures: every case whose function fi has the value vk also has the value vl of
// function fj, written "fj (fi vk) = vl"; and the answers they give.
#include "assistant/DataRules.h"

#include "assistant/Term.h"
#include "assistant/WordRoutines.h"
#include "numerics/Arrays.h"
#include "numerics/TextEquality.h"

namespace Assistant {

namespace {

// A missing class entry reads as an empty list, so callers can count and search it without a null
// test. The list is static because the function returns a reference that must outlive the call.
const StringVector& CasesOf(const StringVectors& classes, int k)
{
    static const StringVector none;
    const auto& cases = classes.Vector[k];
    return cases ? *cases : none;
}

} // namespace

// An empty a passes against every b, since the loop finds nothing to refute. The Support test in
// SubsetConjectures runs first and, with Support at 1 or more, keeps empty classes from yielding a
// conjecture for every value.
bool DataRules::SubsetQ(const StringVector& a, const StringVector& b)
{
    for (int i = 1; i <= a.Number(); ++i)
        if (!b.Member(a.Name[i])) return false;
    return true;
}

// Only the functions collected from data windows have value classes; a function that a
// typed fact added later takes part in neither loop.
void DataRules::SubsetConjectures()
{
    // Starts from a fresh list, so conjectures of an earlier run are dropped, not added to.
    SConjectures.emplace();
    const int collected = CollectedFunctions();
    for (int i = 1; i <= collected; ++i) {
        if (!Subsets[i]) continue;
        const StringVectors& conditions = *Subsets[i];
        for (int j = 1; j <= collected; ++j) {
            if (j == i || !Subsets[j]) continue;
            const StringVectors& conclusions = *Subsets[j];
            for (int k = 1; k <= UBound(conditions.Name); ++k) {
                const StringVector& having = CasesOf(conditions, k);
                // Tested before the inner loop, because a class with too few cases supports no
                // conclusion, whichever function j offers.
                if (having.Number() < Support) continue;
                for (int l = 1; l <= UBound(conclusions.Name); ++l) {
                    // Inclusion counts one way only: cases {Tom, Ann} inside {Tom, Ann, Bob} give
                    // a conjecture from the smaller class to the larger, not back.
                    if (!SubsetQ(having, CasesOf(conclusions, l))) continue;
                    // ConjectureReduce takes this text apart again by its " (", ")" and "= ", so
                    // the layout must change in both places together.
                    Append(SConjectures->Name, Functions[j] + " (" + Functions[i] + " " + conditions.Name[k] +
                                                   ") = " + conclusions.Name[l]);
                }
            }
        }
    }
}

// Tries the conjectures in order, then the predictions, and the first match answers. For "height
// Tom" the prefix is "height (", which fits "height (sex male) = tall"; if StringReduce gives
// "male" for "sex" and "Tom", the answer is "tall". An empty result means no answer.
std::string DataRules::ConjectureReduce(const Term& term) const
{
    const int n = term.Length();
    const bool none = (!SConjectures || SConjectures->Number() == 0) && (!Predictions || Predictions->Number() == 0);
    if (n < 2 || none) return {};
    const std::string& x = term.Word[n];
    std::string prefix = term.Word[1];
    for (int i = 2; i <= n - 1; ++i) prefix += ' ' + term.Word[i];
    prefix += " (";

    if (SConjectures) {
        for (int s = 1; s <= SConjectures->Number(); ++s) {
            const std::string& line = SConjectures->Name[s];
            if (line.size() < prefix.size() || !Text::Equals(line.substr(0, prefix.size()), prefix)) continue;
            const std::size_t close = line.find(')');
            // The search for ")" starts at the front of the line, so this also keeps the length
            // subtraction below from wrapping around.
            if (close == std::string::npos || close < prefix.size()) continue;
            const std::string condition = line.substr(prefix.size(), close - prefix.size());
            const std::string v = StringRoutines::LastWord(condition);
            // Cuts off the value and the blank before it: "sex male" leaves "sex".
            const std::string f = condition.size() > v.size() ? condition.substr(0, condition.size() - v.size() - 1) : "";
            const std::string known = StringReduce(f, x);
            if (known.empty() || !Text::Equals(known, v)) continue;
            const std::size_t sign = line.find('=', close);
            if (sign == std::string::npos) continue;
            // Steps over "= "; the size test keeps substr from throwing when the line ends at the
            // sign.
            return sign + 2 <= line.size() ? line.substr(sign + 2) : std::string();
        }
    }
    if (Predictions) {
        const std::string text = term.ToString();
        for (int w = 1; w <= Predictions->Number(); ++w) {
            const std::string& line = Predictions->Name[w];
            const std::size_t sign = line.find(" = ");
            // A prediction must match the whole term, not just its functions: "height Tom = tall"
            // answers "height Tom" alone.
            if (sign != std::string::npos && Text::Equals(line.substr(0, sign), text)) return line.substr(sign + 3);
        }
    }
    return {};
}

} // namespace Assistant
