#include "assistant/Equations.h"

#include "assistant/WordRoutines.h"
#include "numerics/Arrays.h"

namespace Assistant {

EquationPtr ReadEquation(std::string_view sentence)
{
    auto e = std::make_shared<Equation>();
    e->FromString(sentence);
    if (!e->HasWords()) return nullptr;
    return e;
}

int Equations::Number() const { return UBound(Eqn); }

void Equations::Append(const EquationPtr& e) { Eqn.push_back(e); }

void Equations::Remove(int position) { Eqn.erase(Eqn.begin() + position); }

// A line without a sign, or with a side that holds no word, is no belief and is skipped.
void Equations::FromString(std::string_view text)
{
    for (const std::string& line : StringRoutines::AssistantLines(text)) {
        if (line.empty()) continue;
        if (EquationPtr e = ReadEquation(line)) Append(e);
    }
}

std::string Equations::ToString() const
{
    if (Inconsistent) return "Inconsistent\r";
    std::string text;
    for (int i = 1; i <= Number(); ++i) text += Eqn[i]->ToString() + '\r';
    return text;
}

void Equations::Copy(const Equations& other)
{
    Redim(Eqn, 0);
    for (int i = 1; i <= other.Number(); ++i) {
        if (i == other.SkipEquation) continue;
        auto e = std::make_shared<Equation>();
        e->Copy(*other.Eqn[i]);
        Append(e);
    }
    Inconsistent = other.Inconsistent;
    Lex.Copy(other.Lex);
    Data.Copy(other.Data);
}

// Only an equality about a named case (a left side of a function and a case, a last word
// that is an entity word) is a fact; inequations and every other sentence are beliefs. A
// sentence without a sign or with an empty side is ignored.
void Equations::AddFromString(std::string_view sentence)
{
    EquationPtr e = ReadEquation(sentence);
    if (!e) return;
    const bool fact = e->Equality && e->LHS->Length() >= 2 && Lex.Ground(StringRoutines::LastWord(sentence));
    if (fact) {
        Data.AddFromString(sentence);
        Data.FunctionConjectures();
    } else {
        Append(e);
    }
}

bool Equations::FactAnswer(const Term& term, Terms& result) const
{
    if (term.Length() < 2 || !Lex.Ground(term.Tail())) return false;
    std::string value = Data.Reduce(term);
    bool conjecture = false;
    if (value.empty()) {
        value = Data.ConjectureReduce(term);
        conjecture = true;
    }
    if (value.empty() && DeducedData) value = DeducedData->Reduce(term);
    if (value.empty()) return false;
    auto answer = std::make_shared<Term>();
    answer->Append(value); // one word, whatever it holds
    answer->Conjecture = conjecture;
    result.Add(answer);
    return true;
}

// The one-step rewrites of a term by every equality in force, the term itself left out: a
// rewrite that gives back the same term changes nothing.
Terms Equations::OneStepRewrites(const Term& t) const
{
    Terms rewrites;
    for (int k = 1; k <= Number(); ++k) {
        const Equation& rule = *Eqn[k];
        // A rule without a left-side word would match everywhere and never end.
        if (!rule.Equality || k == SkipEquation || rule.LHS->Length() == 0) continue;
        rewrites.Union(rule.Reduce(t));
        if (Budget) ++Budget->Steps;
    }
    for (int p = rewrites.Number(); p >= 1; --p)
        if (rewrites.T[p]->Equal(t)) rewrites.Remove(p);
    return rewrites;
}

// Rewriting runs in passes over the terms not yet in normal form. The passes, the number
// of rewrites, the number of terms and their length are bounded: rules that the lexicon
// cannot orient, or that lengthen terms, could otherwise rewrite without end.
Terms Equations::Reduce(const Term& term)
{
    ++Reductions;
    Terms result;
    if (FactAnswer(term, result)) return result;

    result.Add(CopyOf(term));
    const int maxLength = term.Length() + MaxTermGrowth;
    bool changed = false;
    bool bounded = false;
    int steps = 0;
    bool passChanged = true;
    for (int pass = 1; passChanged && !bounded; ++pass) {
        passChanged = false;
        if (pass > MaxRewritePasses) {
            bounded = true;
            break;
        }
        int c = result.Number();
        int j = 1;
        while (j <= c && !bounded) {
            if (Budget && Budget->Spent()) {
                bounded = true;
                break;
            }
            const Terms rewrites = OneStepRewrites(*result.T[j]);
            if (rewrites.Number() == 0) {
                ++j;
                continue;
            }
            result.Remove(j);
            --c;
            result.Union(rewrites);
            passChanged = changed = true;
            steps += rewrites.Number();
            for (int p = 1; p <= rewrites.Number(); ++p)
                if (rewrites.T[p]->Length() > maxLength) bounded = true;
            if (steps > MaxRewriteSteps || result.Number() > MaxNormalForms) bounded = true;
        }
    }
    if (bounded) RewriteBoundReached = true;

    for (int i = 1; i <= result.Number(); ++i)
        if (result.T[i]->Erase(Lex)) changed = true;
    result.RemoveDuplicates();
    if (!changed) result.Clear();
    return result;
}

} // namespace Assistant
