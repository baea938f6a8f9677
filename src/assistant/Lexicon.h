#pragma once
// The lexicon: classifies words as entity words (numbers and capitalised words: case names
// and values) or function words, and ranks them by their position in its word list. The
// term order built on the ranks orients equations into rewrite rules.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Assistant {

class Term;
class Equation;
class Equations;

class Lexicon {
public:
    // The words from index 1; a word's index is its rank (1 is the lowest).
    std::vector<std::string> Words = std::vector<std::string>(1);

    static bool Entity(std::string_view word);
    // Term a is greater than term b or word for word the same.
    bool Ordered(const Term& a, const Term& b) const;
    // Word s is greater than word t.
    bool OrderedWords(std::string_view s, std::string_view t) const;
    // "Ground" for an entity word, "ß" otherwise.
    static std::string Domain(std::string_view word);
    static bool Ground(std::string_view word);
    // "Ground" for the erase marker "!", "ß" otherwise.
    static std::string Codomain(std::string_view word);
    static void WordsFromEquations(const Equations& set, std::vector<std::string>& list);
    static void WordsFromEquation(const Equation& e, std::vector<std::string>& list);
    // No element of the list equals the word, letter case ignored.
    static bool NewWord(const std::vector<std::string>& list, std::string_view word);
    static void WordsFromTerm(const Term& t, std::vector<std::string>& list);
    // One line per word: the word, " (", its rank, ")" and CR.
    std::string ToString() const;
    void SortLocal(int first, int last);
    // Word s sorts after word t: entity words first, each kind alphabetical, case ignored.
    static bool Alphabetic(std::string_view s, std::string_view t);
    void SortWords();
    int Rank(std::string_view word) const;
    void AddWordsFromEquations(const Equations& set);
    // Moves the equation's words to the top ranks of their kinds.
    void HighWordsFromEquation(const Equation& e);
    void Copy(const Lexicon& other);
    bool OrderedEquations(const Equation& e1, const Equation& e2) const;
    static std::string DomainTerm(const Term& t);
    // The term is a single entity word.
    static bool EntityTerm(const Term& t);

    int Number() const;
    // Counts every change of the word list made through these operations; term orders
    // cached elsewhere are keyed on it.
    unsigned long Version() const;

private:
    // Letter case of A-Z ignored, as everywhere in the lexicon.
    struct FoldedHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view word) const;
    };
    struct FoldedEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    using RankMap = std::unordered_map<std::string, int, FoldedHash, FoldedEqual>;

    void Changed();
    const RankMap& Ranks() const;

    unsigned long version_ = 0;
    // The rank of each word, built when first needed after a change; the size check also
    // catches words appended to Words directly.
    mutable RankMap ranks_;
    mutable unsigned long ranksVersion_ = ~0UL;
    mutable std::size_t ranksSize_ = 0;
};

// The two domain texts.
inline constexpr const char* GroundDomain = "Ground";
inline constexpr const char* FunctionDomain = "\xC3\x9F"; // ß

} // namespace Assistant
