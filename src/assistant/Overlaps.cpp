// The overlaps of rule left sides, a suffix of one the prefix of another, and the equations
// they force: an overlap term with two normal forms makes them equal.
#include "assistant/Equations.h"

#include "assistant/RuleIndex.h"
#include "numerics/Arrays.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace Assistant {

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

// Every pair of equalities, the first with a left side that is not ground. A second left
// side overlaps the first only when it begins with one of the first's words, so only those
// are paired; the order is that of all pairs, i then j then overlap length. Stops when the
// visitor returns false.
void Equations::ForEachOverlap(const std::function<bool(const TermPtr&)>& visit) const
{
    const RuleIndex& index = Index();
    std::vector<int> partners;
    for (int i = 1; i <= Number(); ++i) {
        const Equation& first = *Eqn[i];
        if (!first.Equality || first.LHS->Length() == 0 || Lex.DomainTerm(*first.LHS) == GroundDomain) continue;
        partners.clear();
        const Term& a = *first.LHS;
        for (int w = 1; w <= a.Length(); ++w) {
            bool repeated = false;
            for (int v = 1; v < w && !repeated; ++v) repeated = a.Word[v] == a.Word[w];
            if (repeated) continue;
            index.ForEachStartingWith(a.Word[w], 0, [&](const RuleIndex::Rule& rule) {
                if (rule.number != i) partners.push_back(rule.number);
            });
        }
        std::sort(partners.begin(), partners.end());
        for (int j : partners) {
            const Terms overlaps = MatchTerms(a, *Eqn[j]->LHS);
            for (int k = 1; k <= overlaps.Number(); ++k)
                if (!visit(overlaps.T[k])) return;
        }
    }
}

Terms Equations::Matches() const
{
    Terms result;
    std::unordered_set<std::string> met;
    ForEachOverlap([&](const TermPtr& t) {
        if (met.insert(KeyOf(*t)).second) result.Add(t);
        return true;
    });
    return result;
}

// Two normal forms of an overlap term that erase to nothing give no equation.
bool Equations::Deduce()
{
    if (static_cast<int>(matchedKeys_.size()) != MatchedTerms.Number()) {
        matchedKeys_.clear();
        for (int i = 1; i <= MatchedTerms.Number(); ++i) matchedKeys_.insert(KeyOf(*MatchedTerms.T[i]));
    }
    // New overlap terms join the set in the order of Matches; their words are bounded.
    ForEachOverlap([&](const TermPtr& t) {
        if (!matchedKeys_.insert(KeyOf(*t)).second) return true;
        MatchedTerms.Add(t);
        overlapWords_ += t->Length();
        return overlapWords_ <= wordLimit_;
    });
    if (overlapWords_ > wordLimit_) { // overlaps that grow without end
        runaway_ = true;
        Redim(MatchTried, MatchedTerms.Number());
        return false;
    }
    const int overlaps = MatchedTerms.Number();
    Redim(MatchTried, overlaps);
    bool changed = false;
    for (int i = 1; i <= overlaps; ++i) {
        if (MatchTried[i]) continue;
        Terms nf = CompletionForms(*MatchedTerms.T[i]);
        if (nf.Incomplete) continue; // tried again in a later cycle
        nf.RemoveEmpty(); // a side erased to nothing is no side
        const int count = nf.Number();
        if (count >= 2) {
            nf.SortDescending(Lex);
            auto e = std::make_shared<Equation>();
            e->LHS = nf.T[count - 1];
            e->RHS = nf.T[count];
            e->Equality = true;
            Append(e);
            if (e->LHS->Length() > sideLimit_) runaway_ = true; // rules that lengthen without end
            changed = true;
        }
        MatchTried[i] = count <= 2;
    }
    return changed;
}

} // namespace Assistant
