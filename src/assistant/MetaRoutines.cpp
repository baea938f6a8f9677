#include "assistant/MetaRoutines.h"

#include "assistant/Equations.h"
#include "numerics/Arrays.h"

#include <string>
#include <unordered_set>

namespace MetaRoutines {

using Assistant::Equation;
using Assistant::EquationPtr;
using Assistant::Equations;
using Assistant::Outcome;
using Assistant::TermPtr;
using Assistant::Terms;

namespace {

enum class Entailment { Yes, No, Unknown };

std::string Key(const Equation& e)
{
    return (e.Equality ? "=" : "#") + Assistant::KeyOf(*e.LHS) + '|' + Assistant::KeyOf(*e.RHS);
}

// The equations the beliefs hold (less the skipped one); each is entailed by them.
std::unordered_set<std::string> Held(const Equations& beliefs)
{
    std::unordered_set<std::string> held;
    for (int i = 1; i <= beliefs.Number(); ++i)
        if (i != beliefs.SkipEquation) held.insert(Key(*beliefs.Eqn[i]));
    return held;
}

// The equalities of the beliefs stand completed and confluent: adding an inequation to a
// copy would change none of them, and the copy's completion would only bring its sides to
// their normal forms.
bool SettledBeliefs(const Equations& beliefs)
{
    const int skip = beliefs.SkipEquation;
    if (skip != 0 && beliefs.Eqn[skip]->Equality) return false;
    return beliefs.Completed() && beliefs.Confluent();
}

// Rewrites the term to its smallest normal form until nothing rewrites it, as completion does
// with the sides of an inequation; false when a bound cut a search.
bool Settle(const Equations& beliefs, TermPtr& term)
{
    for (int round = 0; round < 64; ++round) {
        Terms nf = beliefs.NormalForms(*term);
        if (nf.Incomplete) return false;
        if (nf.Number() == 0) return true;
        nf.SortDescending(beliefs.Lex);
        term = nf.T[nf.Number()];
        if (term->Length() == 0) return false;
    }
    return false;
}

// Whether the beliefs alone entail the equation, as a proof with neither deduction nor
// pruning tells: directly for an equation the beliefs hold, or by normal forms when the
// beliefs stand completed, else by that proof.
Entailment Entailed(const Equations& beliefs, const Equation& e, const std::unordered_set<std::string>& held,
                    bool settled)
{
    if (held.count(Key(e)) != 0) return Entailment::Yes;
    if (settled) {
        TermPtr left = e.LHS;
        TermPtr right = e.RHS;
        if (Settle(beliefs, left) && Settle(beliefs, right)) {
            const bool joined = left->Equal(*right);
            if (e.Equality) return joined ? Entailment::Yes : Entailment::No;
            if (joined) return Entailment::No;
        }
    }
    const std::unique_ptr<Equations> proof = Prove(beliefs, e, false, false);
    if (proof->Ending != Outcome::Finished) return Entailment::Unknown;
    return proof->Inconsistent ? Entailment::Yes : Entailment::No;
}

bool HoldsEraseMarker(const Assistant::Term& t)
{
    for (int i = 1; i <= t.Length(); ++i)
        if (t.Word[i] == "!") return true;
    return false;
}

// Only the erase marker cuts words away, so a side can rewrite to nothing only when the goal
// or the right side of an equality holds one.
bool MayErase(const Equations& beliefs, const Equation& goal)
{
    if (HoldsEraseMarker(*goal.LHS) || HoldsEraseMarker(*goal.RHS)) return true;
    for (int i = 1; i <= beliefs.Number(); ++i)
        if (beliefs.Eqn[i]->Equality && HoldsEraseMarker(*beliefs.Eqn[i]->RHS)) return true;
    return false;
}

// A side that the erase marker cuts away entirely leaves a sentence without two sides.
bool ErasesToNothing(const Equations& beliefs, const Assistant::Term& side)
{
    const Terms nf = beliefs.NormalForms(side);
    for (int i = 1; i <= nf.Number(); ++i)
        if (nf.T[i]->Length() == 0) return true;
    return false;
}

std::unique_ptr<Equations> Unknown(std::unique_ptr<Equations> copy, const Equation& goal)
{
    Redim(copy->Eqn, 0);
    copy->RulesChanged();
    auto negated = std::make_shared<Equation>();
    negated->Copy(goal);
    negated->Equality = !negated->Equality;
    copy->Append(negated);
    copy->Inconsistent = false;
    copy->Ending = Outcome::Unbounded;
    return copy;
}

} // namespace

std::unique_ptr<Equations> Prove(const Equations& beliefs, const Equation& goal, bool deduce, bool prune)
{
    auto copy = std::make_unique<Equations>();
    copy->Copy(beliefs);
    const bool refused = !goal.HasWords() || (MayErase(*copy, goal) && (ErasesToNothing(*copy, *goal.LHS) ||
                                                                          ErasesToNothing(*copy, *goal.RHS)));
    if (refused) {
        Redim(copy->Eqn, 0);
        copy->RulesChanged();
        copy->Ending = Outcome::Refused;
        return copy;
    }
    auto negated = std::make_shared<Equation>();
    negated->Copy(goal);
    negated->Equality = !negated->Equality;
    copy->Append(negated);
    copy->KnuthBendixAll(deduce);
    if (copy->Ending != Outcome::Finished) return Unknown(std::move(copy), goal);
    if (copy->Inconsistent || !prune) return copy;

    // Going from the last position to the first, a removal never shifts an equation still
    // to be visited. The pruning proofs neither deduce nor prune, so nesting stops here.
    const std::unordered_set<std::string> held = Held(beliefs);
    const bool settled = SettledBeliefs(beliefs);
    for (int n = copy->Number(); n >= 1; --n) {
        const Entailment entailed = Entailed(beliefs, *copy->Eqn[n], held, settled);
        if (entailed == Entailment::Unknown) return Unknown(std::move(copy), goal);
        if (entailed == Entailment::Yes) copy->Remove(n);
    }

    if (copy->Number() > 1)
        for (int n = copy->Number(); n >= 1; --n)
            if (copy->Eqn[n]->Equal(*negated)) copy->Remove(n);
    return copy;
}

} // namespace MetaRoutines
