// The normal forms of a term. Rewriting runs in passes over the terms not yet in normal
// form, every one-step rewrite of each (all normal forms of a rule set that is not yet
// confluent are wanted). Each distinct term is examined once. A search that makes more than
// MaxSearchWords words of terms stops: for a confluent rule set the one normal form is then
// found by innermost rewriting, which is exact; otherwise the terms found so far are
// rewritten to normal forms that way and the result is marked incomplete.
#include "assistant/Equations.h"

#include "assistant/RuleIndex.h"

#include <unordered_set>

namespace Assistant {
namespace {

// Long terms of a confluent rule set go straight to innermost rewriting.
constexpr int DirectLength = 64;

std::string Key(const Term& t)
{
    std::string key;
    for (int i = 1; i <= t.Length(); ++i) {
        key += t.Word[i];
        key += ' ';
    }
    return key;
}

} // namespace

Terms Equations::NormalForms(const Term& term) const
{
    Terms result;
    if (FactAnswer(term, result)) return result;

    const RuleIndex& index = Index();
    const int maxLength = term.Length() + MaxTermGrowth;
    // A step bound for innermost rewriting: every step of a rule set ordered by the lexicon
    // makes the term smaller, so it is only reached by rules that rewrite back and forth.
    const long maxSteps = 64L * (term.Length() + 64) * (Number() + 16);
    bool changed = false;
    bool incomplete = false;

    auto innermost = [&](const Term& t, bool& cut) {
        bool rewrote = false;
        TermPtr nf = index.Normalize(t, SkipEquation, maxSteps, maxLength, rewrote, cut);
        if (rewrote) changed = true;
        return nf;
    };

    if (term.Length() > DirectLength && Confluent()) {
        bool cut = false;
        result.Add(innermost(term, cut));
        incomplete = cut;
    } else if (RuleIndex::OneStep first = index.Rewrites(term, SkipEquation, Lex); first.terms.empty()) {
        result.Add(CopyOf(term)); // no rule applies: only erasing may change it
    } else {
        // A pass keeps the terms no rule rewrites, in order, and appends the new rewrites of
        // the others; each distinct term enters once.
        std::vector<TermPtr> current{CopyOf(term)};
        std::unordered_set<std::string> seen{Key(term)};
        long words = 0;
        bool stopped = false;
        for (bool passChanged = true; passChanged && !stopped;) {
            passChanged = false;
            std::vector<TermPtr> kept, appended;
            for (std::size_t j = 0; j < current.size(); ++j) {
                if (stopped) {
                    kept.push_back(current[j]);
                    continue;
                }
                RuleIndex::OneStep step = index.Rewrites(*current[j], SkipEquation, Lex);
                if (step.terms.empty()) {
                    kept.push_back(current[j]);
                    continue;
                }
                // Rules the lexicon cannot order may rewrite in a circle, where no term of
                // the circle is a normal form.
                if (step.unorderedRule) incomplete = true;
                for (TermPtr& t : step.terms) {
                    if (t->Length() > maxLength) stopped = true;
                    if (seen.insert(Key(*t)).second) appended.push_back(std::move(t));
                }
                passChanged = changed = true;
                words += step.words;
                if (words > MaxSearchWords) stopped = true;
            }
            current = std::move(kept);
            current.insert(current.end(), appended.begin(), appended.end());
        }
        if (!stopped) {
            for (TermPtr& t : current) result.Add(t);
        } else if (Confluent()) {
            bool cut = false;
            result.Add(innermost(term, cut));
            incomplete = cut;
        } else {
            std::unordered_set<std::string> distinct;
            for (const TermPtr& t : current) {
                bool cut = false;
                TermPtr nf = innermost(*t, cut);
                if (distinct.insert(Key(*nf)).second) result.Add(nf);
            }
            incomplete = true;
        }
    }

    // Erasing may make two normal forms one; the first is kept.
    std::unordered_set<std::string> distinct;
    Terms erased;
    for (int i = 1; i <= result.Number(); ++i) {
        if (result.T[i]->Erase(Lex)) changed = true;
        if (distinct.insert(Key(*result.T[i])).second) erased.Add(result.T[i]);
    }
    result = std::move(erased);
    if (!changed) result.Clear();
    result.Incomplete = incomplete;
    return result;
}

} // namespace Assistant
