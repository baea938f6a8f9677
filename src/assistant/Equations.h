#pragma once
// The belief set: equations and inequations between terms, the lexicon that orders terms,
// the facts about named cases and the facts deduced from both. Its equalities are rewrite
// rules; completion turns the set into a confluent rule set or finds it inconsistent.
#include "assistant/DataRules.h"
#include "assistant/Equation.h"
#include "assistant/Lexicon.h"
#include "assistant/Terms.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Assistant {

class RuleIndex;

// What the assistant shows, once, after an assertion or a question whose completion stopped
// on a bound.
inline constexpr std::string_view PossiblyUnbounded = "Possibly unbounded";

// How the last completion of a set ended, or what the prover made of a goal.
enum class Outcome {
    Finished,  // quietly, or inconsistent: the result is known
    Unbounded, // stopped on a bound: neither consistent nor inconsistent is known
    Refused,   // the goal lacked a side with words, so nothing was proved
};

class Equations {
public:
    Equations(); // the constructor: no equations, empty lexicon, facts and overlaps
    ~Equations();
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
    // How the last completion ended; set anew by every completion. A set that stopped on a
    // bound holds its equations as they stood when that completion began.
    Outcome Ending = Outcome::Finished;

    // Appends one equation per non-empty line holding a sign and two non-empty sides.
    void FromString(std::string_view text);
    // One equation a line, each ended by CR, or the single line "Inconsistent".
    std::string ToString() const;
    int Number() const;
    // The normal forms of the term; empty when the term is its own normal form. Incomplete
    // on the result when a bound cut the search.
    Terms Reduce(const Term& term);
    // The same normal forms, without counting the call.
    Terms NormalForms(const Term& term) const;
    void Orient();
    bool Simplify();
    bool Collapse();
    Terms Matches() const;
    static Terms MatchTerms(const Term& a, const Term& b);
    bool Deduce();
    void KnuthBendixAll(bool deduceInequations);
    bool SimplifyU();
    // This set becomes a copy of the other, less the other's skipped equation: equations,
    // flag, lexicon, facts with their conjectures, and deduced facts.
    void Copy(const Equations& other);
    // False when a proof it ran stopped on a bound or the set outgrew its bound: nothing
    // was then deduced from it.
    bool ReduceDeduceU();
    // An equality about a named case becomes a fact; any other sentence a belief.
    void AddFromString(std::string_view sentence);
    void CompleteData();

    void Append(const EquationPtr& e);
    void Remove(int position);

    // The equalities in force (all but SkipEquation) make every term smaller and rewrite
    // every overlap of two left sides to one normal form, so each term has exactly one.
    bool Confluent() const;
    // The last completion ended quietly, the set is consistent, and no equality changed
    // since: the equalities stand completed.
    bool Completed() const;
    // Counts the changes of the equalities (not of the inequations); caches key on it.
    unsigned long RulesVersion() const;
    // Tells the set that an equality was changed in place from outside.
    void RulesChanged();

    // The bounds, on what runs away in a completion that does not end: the set may grow to
    // GrowthFactor times the number of equations the completion began with, and to
    // GrowthFactor times the words they held, plus WordAllowance words (the overlap terms
    // met in the completion likewise); a deduced rule's left side may grow to
    // SideGrowthFactor times the longest side it began with, plus SideGrowthWords. A rewriting may lengthen a term by MaxTermGrowth words (only rules
    // the lexicon could not orient lengthen terms at all). The search for every normal form
    // of a term stops after making MaxSearchWords words of terms, after which the one normal
    // form of a confluent set is found directly.
    static constexpr int GrowthFactor = 4;
    static constexpr long WordAllowance = 1000;
    static constexpr int SideGrowthFactor = 3;
    static constexpr int SideGrowthWords = 4;
    static constexpr int MaxTermGrowth = 64;
    static constexpr long MaxSearchWords = 10000;

private:
    struct Snapshot;
    void RunCompletion(bool deduceInequations);
    Snapshot Take() const;
    void Restore(const Snapshot& entry);
    bool FactAnswer(const Term& term, Terms& result) const;
    bool Clash(const Equation& e) const;
    // Reduce within a completion, noting a search cut by its bound.
    Terms CompletionForms(const Term& term);
    // The normal forms; when a bound cuts the search of a set that is not confluent, the
    // terms met are rewritten to some normal forms only if cutForms is set (a completion
    // takes nothing from an incomplete result, so it asks for none).
    Terms Search(const Term& term, bool cutForms) const;
    const RuleIndex& Index() const;
    // The left side of an equality was replaced: the index takes it under its new words.
    void LeftSideChanged(int position);

    struct ConfluenceKey {
        unsigned long rules;
        unsigned long lexicon;
        int words;
        int skip;
        bool operator==(const ConfluenceKey&) const = default;
    };

    unsigned long rulesVersion_ = 0;
    mutable ConfluenceKey confluenceKey_{~0UL, ~0UL, -1, -1};
    mutable bool confluent_ = false;
    unsigned long completedVersion_ = ~0UL;
    void ForEachOverlap(const std::function<bool(const TermPtr&)>& visit) const;
    long Words() const;
    bool Outgrown() const;

    int growthLimit_ = 0;
    long wordLimit_ = 0;
    long overlapWords_ = 0;
    int sideLimit_ = 0;
    bool deferred_ = false; // a search was cut in this cycle
    bool runaway_ = false;  // a deduced rule outgrew the side bound
    std::unordered_set<std::string> matchedKeys_;
    mutable std::unique_ptr<RuleIndex> index_;
};

// An equation read from a sentence, or null when the sentence holds no sign or has a side
// without words.
EquationPtr ReadEquation(std::string_view sentence);

} // namespace Assistant
