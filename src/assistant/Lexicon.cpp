#include "assistant/Lexicon.h"

#include "assistant/Equation.h"
#include "assistant/Equations.h"
#include "assistant/Term.h"
#include "assistant/WordRoutines.h"
#include "numerics/Arrays.h"
#include "numerics/TextEquality.h"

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

int Lexicon::Rank(std::string_view word) const
{
    for (int i = 1; i <= Number(); ++i)
        if (Text::Equals(Words[i], word)) return i;
    return 0;
}

bool Lexicon::OrderedWords(std::string_view s, std::string_view t) const
{
    const bool sEntity = Entity(s);
    const bool tEntity = Entity(t);
    if (sEntity && !tEntity) return false;
    if (!sEntity && tEntity) return true;
    return Rank(t) < Rank(s);
}

bool Lexicon::Ordered(const Term& a, const Term& b) const
{
    if (a.Length() != b.Length()) return a.Length() > b.Length();
    for (int i = 1; i <= a.Length(); ++i)
        if (a.Word[i] != b.Word[i]) return OrderedWords(a.Word[i], b.Word[i]);
    return true;
}

bool Lexicon::OrderedEquations(const Equation& e1, const Equation& e2) const
{
    if (e1.LHS->Equal(*e2.LHS)) return Ordered(*e1.RHS, *e2.RHS);
    return Ordered(*e1.LHS, *e2.LHS);
}

bool Lexicon::Alphabetic(std::string_view s, std::string_view t)
{
    const bool sEntity = Entity(s);
    const bool tEntity = Entity(t);
    if (sEntity != tEntity) return !sEntity;
    return Text::Compare(s, t) > 0;
}

void Lexicon::SortLocal(int first, int last)
{
    if (first < 1) first = 1;
    if (last > Number()) last = Number();
    for (int p = first; p < last; ++p) {
        int candidate = p;
        for (int q = p + 1; q <= last; ++q)
            if (Alphabetic(Words[candidate], Words[q])) candidate = q;
        if (candidate != p) std::swap(Words[candidate], Words[p]);
    }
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

void Lexicon::WordsFromEquations(const Equations& set, std::vector<std::string>& list)
{
    for (int i = 1; i <= set.Number(); ++i) WordsFromEquation(*set.Eqn[i], list);
}

void Lexicon::AddWordsFromEquations(const Equations& set) { WordsFromEquations(set, Words); }

void Lexicon::HighWordsFromEquation(const Equation& e)
{
    std::vector<std::string> collected(1);
    WordsFromEquation(e, collected);
    for (int i = Number(); i >= 1; --i)
        if (!NewWord(collected, Words[i])) Words.erase(Words.begin() + i);
    const int m = Number();
    for (int i = 1; i <= UBound(collected); ++i) Words.push_back(collected[i]);
    SortLocal(m + 1, Number());
}

std::string Lexicon::ToString() const
{
    std::string text;
    for (int i = 1; i <= Number(); ++i)
        text += Words[i] + " (" + std::to_string(Rank(Words[i])) + ")\r";
    return text;
}

void Lexicon::Copy(const Lexicon& other) { Words = other.Words; }

std::string Lexicon::DomainTerm(const Term& t) { return Domain(t.Tail()); }

bool Lexicon::EntityTerm(const Term& t) { return t.Length() == 1 && Entity(t.Word[1]); }

} // namespace Assistant
