#pragma once
// The equalities of a belief set as rewrite rules, indexed by the words of their left sides,
// with the two ways the belief set rewrites: every one-step rewrite of a term (for the search
// of all normal forms), and one normal form by innermost rewriting (a scan that keeps the
// rewritten part on a stack, linear in the term when rules shorten it).
#include "assistant/Equation.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Assistant {

class Lexicon;

// A term as the ids of its words, first word at index 0: the form in which the rules
// rewrite terms, comparing and hashing integers instead of texts.
using WordIds = std::vector<int>;

class RuleIndex {
public:
    struct Rule {
        int number = 0; // the equation's position in the belief set
        EquationPtr equation;
        TermPtr lhs; // the left side it was indexed by
        WordIds lhsIds;
        // Not skipped, and still the equality with the left side it was indexed by: a rule
        // whose left side changed is indexed again under a new entry.
        bool InForce(int skip) const { return number != skip && equation->Equality && equation->LHS == lhs; }
        // Kept by the index: the right side's ids, for the right side they were taken from (completion
        // replaces right sides without indexing the rule again).
        mutable TermPtr rhsSeen;
        mutable WordIds rhsIds;
    };

    // The equalities among equations 1 to the last, in order, less those without a left
    // side word.
    void Build(const std::vector<EquationPtr>& equations);
    // Adds the equalities appended since the last Build or Extend.
    void Extend(const std::vector<EquationPtr>& equations);
    // Indexes equation number again after its left side changed.
    void Reindex(int number, const EquationPtr& e) { Add(number, e); }
    int IndexedEquations() const { return indexed_; }

    // The term in word ids, and back. Ids are given to new words as they are met and stay
    // for the life of the index.
    WordIds Encode(const Term& term) const;
    TermPtr Decode(const WordIds& ids) const;

    // Every term that one rewrite at one position makes of the term, in the order of the
    // rules, then of the positions (equal terms and the term itself included). Counts the
    // words made, and notes a rule that does not make terms smaller.
    // Stops once the terms made hold more than wordLimit words, and says so.
    struct OneStep {
        std::vector<WordIds> terms;
        long words = 0;
        bool unorderedRule = false;
        bool cut = false;
    };
    OneStep Rewrites(const WordIds& term, int skip, const Lexicon& lexicon, long wordLimit) const;
    // Some rule in force applies to the term.
    bool Reducible(const WordIds& term, int skip) const;

    // One normal form, rewriting the leftmost-ending redex first. `rewrote` tells that some
    // rule applied; `cut` that the step or length bound stopped it before a normal form.
    WordIds Normalize(const WordIds& term, int skip, long maxSteps, int maxLength, bool& rewrote, bool& cut) const;
    TermPtr Normalize(const Term& term, int skip, long maxSteps, int maxLength, bool& rewrote, bool& cut) const;

    // Every rule in force makes terms smaller in the lexicon's order and every overlap of two
    // left sides (one inside the other, or a suffix of one the prefix of the other) rewrites
    // both ways to the same normal form: the rules then give each term exactly one normal form.
    bool Confluent(int skip, const Lexicon& lexicon) const;
    // Every rule in force makes terms smaller in the lexicon's order.
    bool AllDecreasing(int skip, const Lexicon& lexicon) const;

    // The rules in force whose left side begins with the word, in order.
    template <typename Visit> void ForEachStartingWith(std::string_view word, int skip, Visit visit) const
    {
        const auto found = byFirst_.find(word);
        if (found == byFirst_.end()) return;
        for (int slot : found->second) {
            ++visits_;
            if (rules_[slot].InForce(skip)) visit(rules_[slot]);
        }
    }

    // The rules the indexes of this thread have looked up so far, each one compared with a
    // term or paired with another rule: the engine's work, counted the same on any machine
    // and in any build, so that its bounds are tested by work and not by time.
    static long Visits() { return visits_; }

private:
    struct WordHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using WordMap = std::unordered_map<std::string, std::vector<int>, WordHash, std::equal_to<>>;

    void Add(int number, const EquationPtr& e);
    bool Decreasing(const Rule& rule, const Lexicon& lexicon) const;
    int Id(std::string_view word) const;
    bool Identity(int id) const { return identity_[static_cast<std::size_t>(id)] != 0; }
    const WordIds& RightSide(const Rule& rule) const;
    // The term with the rule's right side put in place of its left side at start (a word
    // index), identity words removed as Term::Identity removes them.
    WordIds Rewritten(const WordIds& term, std::size_t start, const Rule& rule) const;
    void RemoveIdentityWords(WordIds& term) const;

    std::vector<Rule> rules_;
    // The rules whose left side ends at a word of a term: those of one word, by that word,
    // and the longer ones, by their last two words.
    template <typename Visit> void ForEachEndingAt(const WordIds& words, std::size_t end, Visit visit) const;

    // The words met, each with its id (its index in text_).
    mutable std::unordered_map<std::string, int, WordHash, std::equal_to<>> ids_;
    mutable std::vector<const std::string*> text_;
    mutable std::vector<char> identity_;

    // By the id of the word a left side ends with: the rules of one-word left sides, and for
    // longer ones the id of the word before it with the rule. A term's word meets few of them.
    std::vector<std::vector<int>> byLastOnly_;
    std::vector<std::vector<std::pair<int, int>>> byLastTwo_;
    WordMap byFirst_; // first word of the left side
    WordMap byFirstTwo_; // first two words of a left side of two or more words
    WordMap byOnly_;     // the word of a one-word left side
    int indexed_ = 0;
    inline static thread_local long visits_ = 0;
};

// The word is the identity word "i", letter case ignored.
bool IdentityWord(std::string_view word);

} // namespace Assistant
