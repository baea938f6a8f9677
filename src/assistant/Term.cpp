#include "assistant/Term.h"

#include "assistant/Lexicon.h"
#include "numerics/Arrays.h"
#include "numerics/TextEquality.h"

#include <algorithm>

namespace Assistant {

void Term::Append(std::string word) { Word.push_back(std::move(word)); }

const std::string& Term::Head() const { return Length() >= 1 ? Word[1] : Word[0]; }

void Term::FromString(std::string_view text)
{
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t blank = text.find(' ', start);
        if (blank == std::string_view::npos) blank = text.size();
        if (blank > start) Append(std::string(text.substr(start, blank - start)));
        start = blank + 1;
    }
}

std::string Term::ToString() const
{
    std::string text;
    for (int i = 1; i <= Length(); ++i) {
        if (i > 1) text += ' ';
        text += Word[i];
    }
    if (Conjecture) text += '?';
    return text;
}

bool Term::Equal(const Term& other) const
{
    if (Length() != other.Length()) return false;
    for (int i = 1; i <= Length(); ++i)
        if (Word[i] != other.Word[i]) return false;
    return true;
}

bool Term::Erase(const Lexicon& lexicon)
{
    const int n = Length();
    for (int i = 1; i <= n - 1; ++i) {
        if (Word[i] != "!") continue;
        // A constant function applied to a case gives the constant; composed with a
        // function it stays the same constant function.
        const int keep = lexicon.Ground(Word[n]) ? i - 1 : i;
        Redim(Word, keep);
        return true;
    }
    return false;
}

void Term::Copy(const Term& source)
{
    Word = source.Word;
    Conjecture = source.Conjecture;
}

// Removing identity words from the front while more than one word remains leaves every
// other word, or, when all are identity words, the last of them.
void Term::Identity()
{
    auto identity = [](const std::string& w) { return Text::Equals(w, "i"); };
    if (std::all_of(Word.begin() + 1, Word.end(), identity)) {
        if (Length() > 1) Word.erase(Word.begin() + 1, Word.end() - 1);
        return;
    }
    Word.erase(std::remove_if(Word.begin() + 1, Word.end(), identity), Word.end());
}

std::string Term::Tail() const { return Word[Length() < 0 ? 0 : Length()]; }

TermPtr MakeTerm(std::string_view text)
{
    auto term = std::make_shared<Term>();
    term->FromString(text);
    return term;
}

std::string KeyOf(const Term& t)
{
    std::string key;
    for (int i = 1; i <= t.Length(); ++i) {
        key += t.Word[i];
        key += ' ';
    }
    return key;
}

TermPtr CopyOf(const Term& source)
{
    auto term = std::make_shared<Term>();
    term->Copy(source);
    return term;
}

} // namespace Assistant
