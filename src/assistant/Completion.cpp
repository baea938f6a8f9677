// Completion of the belief set: orient the equations into rules, reduce the rules by one
// another, add the equations that overlapping left sides force, and watch for a
// contradiction, for unbounded growth and for rewriting that never ends.
#include "assistant/Equations.h"

#include "assistant/MetaRoutines.h"
#include "numerics/Arrays.h"
#include "platform/Platform.h"

namespace Assistant {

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
}

bool Equations::Simplify()
{
    bool changed = false;
    for (int i = 1; i <= Number(); ++i) {
        Equation& e = *Eqn[i];
        if (!e.Equality) continue;
        Terms nf = Reduce(*e.RHS);
        if (nf.Number() > 0) {
            changed = true;
            nf.SortDescending(Lex);
            e.RHS = nf.T[nf.Number()];
        }
        if (Clash(e)) {
            Inconsistent = true;
            break;
        }
        if (RewriteBoundReached) break;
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
        Terms nf = Reduce(*e.LHS);
        if (RewriteBoundReached) break;
        if (nf.Number() == 0) continue;
        changed = true;
        if (nf.Member(*e.RHS)) {
            Remove(n);
            break;
        }
        nf.SortDescending(Lex);
        e.LHS = nf.T[1];
        e.Orient(Lex);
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
        for (TermPtr* side : {&e.LHS, &e.RHS}) {
            Terms nf = Reduce(**side);
            if (nf.Number() == 0) continue;
            changed = true;
            nf.SortDescending(Lex);
            *side = nf.T[nf.Number()];
        }
        if (e.LHS->Equal(*e.RHS)) {
            Inconsistent = true;
            break;
        }
        if (RewriteBoundReached) break;
    }
    return changed;
}

Terms Equations::MatchTerms(const Term& a, const Term& b)
{
    Terms result;
    const int la = a.Length();
    const int lb = b.Length();
    for (int k = 1; k <= la && k <= lb; ++k) {
        bool overlap = true;
        for (int m = 1; m <= k && overlap; ++m) overlap = a.Word[la - k + m] == b.Word[m];
        if (!overlap) continue;
        auto term = CopyOf(a);
        term->Conjecture = false;
        for (int m = k + 1; m <= lb; ++m) term->Append(b.Word[m]);
        result.Add(term);
    }
    return result;
}

Terms Equations::Matches() const
{
    Terms result;
    for (int i = 1; i <= Number(); ++i) {
        const Equation& first = *Eqn[i];
        if (!first.Equality || Lex.DomainTerm(*first.LHS) == GroundDomain) continue;
        for (int j = 1; j <= Number(); ++j) {
            if (j == i || !Eqn[j]->Equality) continue;
            result.Union(MatchTerms(*first.LHS, *Eqn[j]->LHS));
        }
    }
    return result;
}

bool Equations::Deduce()
{
    MatchedTerms.Union(Matches());
    const int overlaps = MatchedTerms.Number();
    Redim(MatchTried, overlaps);
    bool changed = false;
    for (int i = 1; i <= overlaps; ++i) {
        if (MatchTried[i]) continue;
        Terms nf = Reduce(*MatchedTerms.T[i]);
        if (RewriteBoundReached) break;
        const int count = nf.Number();
        if (count >= 2) {
            nf.SortDescending(Lex);
            auto e = std::make_shared<Equation>();
            e->LHS = nf.T[count - 1];
            e->RHS = nf.T[count];
            e->Equality = true;
            Append(e);
            changed = true;
        }
        MatchTried[i] = count <= 2;
    }
    return changed;
}

// A completion started from outside any proof gets a budget of its own, which the proofs of
// its inequation deduction share; inside a proof the proof's budget is used.
void Equations::KnuthBendixAll(bool deduceInequations)
{
    Reductions = 0;
    RewriteBoundReached = false;
    const bool ownBudget = Budget == nullptr;
    if (ownBudget) Budget = std::make_shared<CompletionBudget>();
    RunCompletion(deduceInequations);
    if (ownBudget) Budget.reset();
}

void Equations::EndUnfinished()
{
    if (Budget && Budget->MessageShown) return;
    if (Budget) Budget->MessageShown = true;
    Platform::ShowMessage("Possibly unbounded");
}

void Equations::RunCompletion(bool deduceInequations)
{
    const int entryCount = Number();
    Orient();
    for (int cycle = 1;; ++cycle) {
        const bool simplified = Simplify();
        if (Inconsistent) return;
        bool changed = Collapse();
        changed = changed || simplified;
        if (Inconsistent) return;
        const bool simplifiedU = SimplifyU();
        changed = changed || simplifiedU;
        if (Inconsistent) return;
        if (!changed && !RewriteBoundReached) changed = Deduce();
        // Growth past four times the entry count, a rewriting that ran into its bound and
        // a further cycle past the cycle bound all end the run the same way: unfinished.
        if (Number() > 4 * entryCount || RewriteBoundReached || (changed && cycle >= MaxCompletionCycles)) {
            EndUnfinished();
            return;
        }
        if (!changed) break;
    }
    if (deduceInequations) ReduceDeduceU();
    CompleteData();
}

void Equations::ReduceDeduceU()
{
    for (int n = Number(); n >= 1; --n) {
        if (Eqn[n]->Equality) continue;
        SkipEquation = n;
        std::unique_ptr<Equations> proof = MetaRoutines::ProveWithin(*this, *Eqn[n], false, true, Budget);
        if (proof->Inconsistent) {
            Remove(n);
            continue;
        }
        if (proof->Number() == 0) continue;
        for (int i = 1; i <= proof->Number(); ++i) proof->Eqn[i]->Equality = !proof->Eqn[i]->Equality;
        if (proof->Eqn[1]->Equal(*Eqn[n])) continue;
        for (int i = 1; i <= proof->Number(); ++i) Append(proof->Eqn[i]);
    }
    SkipEquation = 0;
}

} // namespace Assistant
