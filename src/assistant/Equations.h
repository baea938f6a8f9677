#pragma once
// The belief set: equations and inequations between terms, the lexicon that orders terms,
// the facts about named cases and the facts deduced from both. Its equalities are rewrite
// rules; completion turns the set into a confluent rule set or finds it inconsistent.
#include "assistant/DataRules.h"
#include "assistant/Equation.h"
#include "assistant/Lexicon.h"
#include "assistant/Terms.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Assistant {

// The rewriting allowed to one completion together with every proof it starts (and to one
// proof with every completion and proof inside it): when it is spent, each completion under
// it ends unfinished, as on unbounded growth. "Possibly unbounded" is shown once per budget.
struct CompletionBudget {
    static constexpr long MaxSteps = 400000; // rules tried on a term
    long Steps = 0;
    bool MessageShown = false;
    bool Spent() const { return Steps > MaxSteps; }
};

class Equations {
public:
    Equations() = default; // the constructor: no equations, empty lexicon, facts and overlaps
    Equations(const Equations&) = delete;
    Equations& operator=(const Equations&) = delete;

    // The beliefs from index 1; element 0 holds no equation.
    std::vector<EquationPtr> Eqn = std::vector<EquationPtr>(1);
    Lexicon Lex;
    // The position of one equation that rewriting and copying leave out; 0 for none.
    int SkipEquation = 0;
    // The overlap terms met by deduction, and for each whether it is finished.
    Terms MatchedTerms;
    std::vector<bool> MatchTried = std::vector<bool>(1);
    bool Inconsistent = false;
    // Reduce calls since the last completion began (for inspection only).
    int Reductions = 0;
    DataRules Data;
    // The facts the last completion that ended quietly deduced; null before that.
    std::unique_ptr<DataRules> DeducedData;
    // Set when a rewriting in the current completion ran into one of its bounds.
    bool RewriteBoundReached = false;
    // The budget of the completion or proof under way; null outside one.
    std::shared_ptr<CompletionBudget> Budget;

    // Appends one equation per non-empty line holding a sign and two non-empty sides.
    void FromString(std::string_view text);
    // One equation a line, each ended by CR, or the single line "Inconsistent".
    std::string ToString() const;
    int Number() const;
    // The normal forms of the term; empty when the term is its own normal form.
    Terms Reduce(const Term& term);
    void Orient();
    bool Simplify();
    bool Collapse();
    Terms Matches() const;
    static Terms MatchTerms(const Term& a, const Term& b);
    bool Deduce();
    void KnuthBendixAll(bool deduceInequations);
    bool SimplifyU();
    // This set becomes a copy of the other, less the other's skipped equation.
    void Copy(const Equations& other);
    void ReduceDeduceU();
    // An equality about a named case becomes a fact; any other sentence a belief.
    void AddFromString(std::string_view sentence);
    void CompleteData();

    void Append(const EquationPtr& e);
    void Remove(int position);

    // Bounds that keep any typed input from running without end.
    static constexpr int MaxRewritePasses = 100;        // passes of one reduction
    static constexpr int MaxRewriteSteps = 2000;        // one-step rewrites made by one reduction
    static constexpr int MaxNormalForms = 200;
    static constexpr int MaxTermGrowth = 32;            // words beyond the term reduced
    static constexpr int MaxCompletionCycles = 200;

private:
    void RunCompletion(bool deduceInequations);
    void EndUnfinished();
    bool FactAnswer(const Term& term, Terms& result) const;
    Terms OneStepRewrites(const Term& t) const;
    bool Clash(const Equation& e) const;
};

// An equation read from a sentence, or null when the sentence holds no sign or has a side
// without words.
EquationPtr ReadEquation(std::string_view sentence);

} // namespace Assistant
