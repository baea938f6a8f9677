/*
 * Tells entity words from function words and keeps the word list whose order settles which of two
 * terms is greater. A word's position in the list is its rank, looked up through a hashed map that
 * is rebuilt when the version or the size of the list has changed. Terms are compared by length
 * first, then at their first differing word by kind and rank. Code that reorders or replaces words
 * must call Changed, or old ranks stay in use.
 */
#include "assistant/Lexicon.h"

#include "assistant/Equation.h"
#include "assistant/Equations.h"
#include "assistant/Term.h"
#include "assistant/WordRoutines.h"
#include "numerics/Arrays.h"
#include "numerics/TextEquality.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace Assistant {

int Lexicon::Number() const { return UBound(Words); }

bool Lexicon::Entity(std::string_view word)
{
    if (word.empty()) return false;
    if (word.front() >= 'A' && word.front() <= 'Z') return true;
    return StringRoutines::NumberQ(word);
}

std::string Lexicon::Domain(std::string_view word) { return Entity(word) ? GroundDomain : FunctionDomain; }

bool Lexicon::Ground(std::string_view word) { return Entity(word); }

std::string Lexicon::Codomain(std::string_view word) { return word == "!" ? GroundDomain : FunctionDomain; }

std::size_t Lexicon::FoldedHash::operator()(std::string_view word) const
{
    // FoldedEqual ignores letter case, so words differing only in case must hash alike or the map
    // would miss them.
    std::size_t h = 14695981039346656037ULL; // FNV-1a over the case-folded bytes
    for (char c : word) h = (h ^ static_cast<unsigned char>(Text::FoldCase(c))) * 1099511628211ULL;
    return h;
}

bool Lexicon::FoldedEqual::operator()(std::string_view a, std::string_view b) const { return Text::Equals(a, b); }

unsigned long Lexicon::Version() const { return version_; }

void Lexicon::Changed() { ++version_; }

const Lexicon::RankMap& Lexicon::Ranks() const
{
    // The size is compared as well, which catches words added or erased without a call to Changed.
    if (ranksVersion_ != version_ || ranksSize_ != Words.size()) {
        ranks_.clear();
        ranks_.reserve(Words.size());
        for (int i = 1; i <= Number(); ++i) ranks_.emplace(Words[i], i); // the first of equal words
        ranksVersion_ = version_;
        ranksSize_ = Words.size();
    }
    return ranks_;
}

int Lexicon::Rank(std::string_view word) const
{
    const RankMap& ranks = Ranks();
    const auto found = ranks.find(word);
    // Positions start at 1, so 0 marks an unknown word and puts it below each listed word of its
    // kind.
    return found == ranks.end() ? 0 : found->second;
}

bool Lexicon::OrderedWords(std::string_view s, std::string_view t) const
{
    const bool sEntity = Entity(s);
    const bool tEntity = Entity(t);
    if (sEntity && !tEntity) return false;
    if (!sEntity && tEntity) return true;
    // A later position is greater: with "father" at 2 and "mother" at 3, "mother" counts as
    // greater than "father".
    return Rank(t) < Rank(s);
}

bool Lexicon::Ordered(const Term& a, const Term& b) const
{
    if (a.Length() != b.Length()) return a.Length() > b.Length();
    for (int i = 1; i <= a.Length(); ++i)
        if (a.Word[i] != b.Word[i]) return OrderedWords(a.Word[i], b.Word[i]);
    // Identical terms count as ordered, so Equation::Orient does not swap them.
    return true;
}

bool Lexicon::OrderedEquations(const Equation& e1, const Equation& e2) const
{
    if (e1.LHS->Equal(*e2.LHS)) return Ordered(*e1.RHS, *e2.RHS);
    return Ordered(*e1.LHS, *e2.LHS);
}

// True when s sorts after t in the order SortLocal uses, judged from the words alone without their
// ranks.
bool Lexicon::Alphabetic(std::string_view s, std::string_view t)
{
    const bool sEntity = Entity(s);
    const bool tEntity = Entity(t);
    if (sEntity != tEntity) return !sEntity;
    return Text::Compare(s, t) > 0;
}

// Entity words before function words, each kind in text order with letter case ignored.
// The kind of each word is decided once, not at every comparison.
void Lexicon::SortLocal(int first, int last)
{
    if (first < 1) first = 1;
    if (last > Number()) last = Number();
    // With fewer than two words nothing moves, and the version is not advanced either.
    if (last - first < 1) return;
    struct Keyed {
        bool function;
        std::string word;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(last - first + 1));
    // The braces evaluate left to right, so Entity reads the word before it is moved out.
    for (int p = first; p <= last; ++p) keyed.push_back({!Entity(Words[p]), std::move(Words[p])});
    // Stable, so of words equal but for letter case the first stays first and still supplies the
    // rank.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.function != b.function) return b.function;
        return Text::Compare(a.word, b.word) < 0;
    });
    for (int p = first; p <= last; ++p) Words[p] = std::move(keyed[static_cast<std::size_t>(p - first)].word);
    Changed();
}

void Lexicon::SortWords() { SortLocal(1, Number()); }

bool Lexicon::NewWord(const std::vector<std::string>& list, std::string_view word)
{
    for (int i = 1; i <= UBound(list); ++i)
        if (Text::Equals(list[i], word)) return false;
    return true;
}

void Lexicon::WordsFromTerm(const Term& t, std::vector<std::string>& list)
{
    for (int i = 1; i <= t.Length(); ++i)
        if (NewWord(list, t.Word[i])) Append(list, t.Word[i]);
}

// An equation read from a line without a sign has no sides; it contributes no words.
void Lexicon::WordsFromEquation(const Equation& e, std::vector<std::string>& list)
{
    if (e.LHS) WordsFromTerm(*e.LHS, list);
    if (e.RHS) WordsFromTerm(*e.RHS, list);
}

// The same as WordsFromEquation for each equation, with the words met so far held in a
// hashed set, so that a long beliefs text is read in time linear in its words.
void Lexicon::WordsFromEquations(const Equations& set, std::vector<std::string>& list)
{
    // Element 0 is a placeholder; without it, begin() + 1 below would step past the end of an
    // empty list.
    if (list.empty()) list.resize(1);
    std::unordered_set<std::string, FoldedHash, FoldedEqual> known(list.begin() + 1, list.end());
    auto collect = [&](const TermPtr& side) {
        if (!side) return;
        for (int w = 1; w <= side->Length(); ++w)
            if (known.insert(side->Word[w]).second) list.push_back(side->Word[w]);
    };
    for (int i = 1; i <= set.Number(); ++i) {
        collect(set.Eqn[i]->LHS);
        collect(set.Eqn[i]->RHS);
    }
}

void Lexicon::AddWordsFromEquations(const Equations& set)
{
    // New words go to the end unsorted, so the ranks of the words already listed do not change.
    WordsFromEquations(set, Words);
    Changed();
}

// Moves the equation's words to the end, above all others of their kind. With Ann, Bob, father,
// mother and an equation over "father" and "Ann", the list becomes Bob, mother, Ann, father, so
// "father" now outranks "mother".
void Lexicon::HighWordsFromEquation(const Equation& e)
{
    std::vector<std::string> collected(1);
    WordsFromEquation(e, collected);
    // Runs backwards so that an erasure shifts only positions already visited.
    for (int i = Number(); i >= 1; --i)
        if (!NewWord(collected, Words[i])) Words.erase(Words.begin() + i);
    const int m = Number();
    for (int i = 1; i <= UBound(collected); ++i) Words.push_back(collected[i]);
    // Sorts just the moved words; those before them keep their relative order.
    SortLocal(m + 1, Number());
    // Needed even after SortLocal, which returns early for a single word: one word erased and one
    // appended leaves the size equal, and the old ranks would survive.
    Changed();
}

std::string Lexicon::ToString() const
{
    std::string text;
    for (int i = 1; i <= Number(); ++i)
        text += Words[i] + " (" + std::to_string(Rank(Words[i])) + ")\r";
    return text;
}

void Lexicon::Copy(const Lexicon& other)
{
    // Only the words are taken over; this lexicon advances its own version, so its ranks are
    // rebuilt at the next lookup.
    Words = other.Words;
    Changed();
}

std::string Lexicon::DomainTerm(const Term& t) { return Domain(t.Tail()); }

bool Lexicon::EntityTerm(const Term& t) { return t.Length() == 1 && Entity(t.Word[1]); }

} // namespace Assistant
