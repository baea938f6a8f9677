// Completion of the belief set: orient the equations into rules, reduce the rules by one
// another, add the equations that overlapping left sides force, and watch for a
// contradiction. A completion that outgrows its bound, or whose rewriting a bound cut, ends
// "unbounded": its result is unknown, so it leaves the equations as they stood when it began
// (oriented) and deduces nothing from them.
#include "assistant/Equations.h"

#include "assistant/MetaRoutines.h"
#include "assistant/RuleIndex.h"
#include "numerics/Arrays.h"

#include <algorithm>

namespace Assistant {

// The completion replaces sides by new terms and never changes a term in place, so the
// equations as they stood are their objects with their sides and signs.
struct Equations::Snapshot {
    struct Entry {
        EquationPtr equation;
        TermPtr lhs;
        TermPtr rhs;
        bool equality;
    };
    std::vector<Entry> entries;
    int matchedTerms = 0;
    std::vector<bool> matchTried;
};

Equations::Snapshot Equations::Take() const
{
    Snapshot s;
    s.entries.reserve(Eqn.size());
    for (int i = 1; i <= Number(); ++i) s.entries.push_back({Eqn[i], Eqn[i]->LHS, Eqn[i]->RHS, Eqn[i]->Equality});
    s.matchedTerms = MatchedTerms.Number();
    s.matchTried = MatchTried;
    return s;
}

void Equations::Restore(const Snapshot& entry)
{
    Redim(Eqn, 0);
    for (const Snapshot::Entry& e : entry.entries) {
        e.equation->LHS = e.lhs;
        e.equation->RHS = e.rhs;
        e.equation->Equality = e.equality;
        Eqn.push_back(e.equation);
    }
    RulesChanged();
    Redim(MatchedTerms.T, entry.matchedTerms);
    MatchTried = entry.matchTried;
    matchedKeys_.clear();
}

long Equations::Words() const
{
    long words = 0;
    for (int i = 1; i <= Number(); ++i) words += Eqn[i]->LHS->Length() + Eqn[i]->RHS->Length();
    return words;
}

bool Equations::Outgrown() const { return Number() > growthLimit_ || Words() > wordLimit_; }

Terms Equations::CompletionForms(const Term& term)
{
    ++Reductions;
    Terms nf = Search(term, false);
    if (nf.Incomplete) deferred_ = true;
    return nf;
}

// An equality whose sides begin with two different entity words equates two entities.
bool Equations::Clash(const Equation& e) const
{
    const std::string& left = e.LHS->Head();
    const std::string& right = e.RHS->Head();
    return Lex.Entity(left) && Lex.Entity(right) && left != right;
}

// An equality whose two sides are the same term says nothing and would rewrite a term into
// itself, so it is dropped here.
void Equations::Orient()
{
    int i = 1;
    while (i <= Number()) {
        Equation& e = *Eqn[i];
        if (e.Equality && e.LHS->Equal(*e.RHS)) {
            Remove(i);
            continue;
        }
        e.Orient(Lex);
        ++i;
    }
    RulesChanged();
}

// A right side that rewrites only to nothing (the erase marker cut it all away) leaves an
// equation without two sides, which is dropped.
bool Equations::Simplify()
{
    bool changed = false;
    for (int i = 1; i <= Number(); ++i) {
        Equation& e = *Eqn[i];
        if (!e.Equality) continue;
        Terms nf = CompletionForms(*e.RHS);
        if (nf.Number() > 0 && !nf.Incomplete) {
            changed = true;
            nf.RemoveEmpty(); // a side erased to nothing is no side
            if (nf.Number() == 0) {
                Remove(i--);
                continue;
            }
            nf.SortDescending(Lex);
            e.RHS = nf.T[nf.Number()];
            ++rulesVersion_;
        }
        if (Clash(e)) {
            Inconsistent = true;
            break;
        }
    }
    return changed;
}

bool Equations::Collapse()
{
    bool changed = false;
    for (int n = Number(); n >= 1; --n) {
        Equation& e = *Eqn[n];
        if (!e.Equality) continue;
        SkipEquation = n;
        Terms nf = CompletionForms(*e.LHS);
        if (nf.Number() == 0 || nf.Incomplete) continue;
        changed = true;
        nf.RemoveEmpty(); // a side erased to nothing is no side
        if (nf.Number() == 0 || nf.Member(*e.RHS)) {
            Remove(n);
            break;
        }
        nf.SortDescending(Lex);
        e.LHS = nf.T[1];
        e.Orient(Lex);
        LeftSideChanged(n);
        if (Clash(e)) {
            Inconsistent = true;
            break;
        }
    }
    SkipEquation = 0;
    return changed;
}

bool Equations::SimplifyU()
{
    bool changed = false;
    for (int i = 1; i <= Number(); ++i) {
        Equation& e = *Eqn[i];
        if (e.Equality) continue;
        bool erased = false;
        for (TermPtr* side : {&e.LHS, &e.RHS}) {
            Terms nf = CompletionForms(**side);
            if (nf.Number() == 0 || nf.Incomplete) continue;
            changed = true;
            nf.RemoveEmpty(); // a side erased to nothing is no side
            if (nf.Number() == 0) {
                erased = true;
                break;
            }
            nf.SortDescending(Lex);
            *side = nf.T[nf.Number()];
        }
        if (erased) {
            Remove(i--);
            continue;
        }
        if (e.LHS->Equal(*e.RHS)) {
            Inconsistent = true;
            break;
        }
    }
    return changed;
}

void Equations::KnuthBendixAll(bool deduceInequations)
{
    Reductions = 0;
    Ending = Outcome::Finished;
    deferred_ = runaway_ = false;
    RunCompletion(deduceInequations);
    deferred_ = runaway_ = false;
    SkipEquation = 0;
}

void Equations::RunCompletion(bool deduceInequations)
{
    const int entryCount = Number();
    growthLimit_ = GrowthFactor * entryCount;
    int longest = 0;
    for (int i = 1; i <= entryCount; ++i)
        longest = std::max({longest, Eqn[i]->LHS->Length(), Eqn[i]->RHS->Length()});
    sideLimit_ = SideGrowthFactor * longest + SideGrowthWords;
    wordLimit_ = GrowthFactor * Words() + WordAllowance;
    overlapWords_ = 0;
    Orient();
    const Snapshot entry = Take();
    auto stopUnbounded = [&] {
        Restore(entry);
        Ending = Outcome::Unbounded;
    };
    // Each cycle either shrinks a side, drops an equation or adds one within the growth
    // bound; the cycle bound is a last guard far above what any of these allows in practice.
    const long maxCycles = 1000L + 64L * GrowthFactor * entryCount;
    for (long cycle = 1;; ++cycle) {
        deferred_ = false;
        const bool simplified = Simplify();
        if (Inconsistent) return;
        bool changed = Collapse();
        changed = changed || simplified;
        if (Inconsistent) return;
        const bool simplifiedU = SimplifyU();
        changed = changed || simplifiedU;
        if (Inconsistent) return;
        if (!changed) changed = Deduce();
        // A search cut by its bound leaves its equation for a later cycle, when other rules
        // may have made it short; a cycle that changes nothing else ends the run unfinished.
        if (runaway_ || Outgrown() || (changed && cycle >= maxCycles) || (!changed && deferred_)) {
            stopUnbounded();
            return;
        }
        if (!changed) break;
    }
    completedVersion_ = rulesVersion_;
    if (deduceInequations && !ReduceDeduceU()) {
        stopUnbounded();
        return;
    }
    CompleteData();
}

// A proof that stopped on a bound tells nothing about its inequation, so nothing is taken
// from it, and the deduction as a whole is then unknown.
bool Equations::ReduceDeduceU()
{
    for (int n = Number(); n >= 1; --n) {
        if (Eqn[n]->Equality) continue;
        SkipEquation = n;
        std::unique_ptr<Equations> proof = MetaRoutines::Prove(*this, *Eqn[n], false, true);
        SkipEquation = 0;
        if (proof->Ending != Outcome::Finished) return false;
        if (proof->Inconsistent) {
            Remove(n);
            continue;
        }
        if (proof->Number() == 0) continue;
        for (int i = 1; i <= proof->Number(); ++i) proof->Eqn[i]->Equality = !proof->Eqn[i]->Equality;
        if (proof->Eqn[1]->Equal(*Eqn[n])) continue;
        for (int i = 1; i <= proof->Number(); ++i) Append(proof->Eqn[i]);
        if (Outgrown()) return false;
    }
    return true;
}

} // namespace Assistant
