#pragma once
// A term: a sequence of words read from right to left as function application. The last
// word is the argument (usually a case name such as Tom); each word before it is a function
// applied to everything to its right, so "mother father Tom" is the mother of Tom's father.
// Two words have a fixed meaning: the identity word "i" and the erase marker "!".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Assistant {

class Lexicon;

class Term {
public:
    // The words from index 1; element 0 exists and stays empty.
    std::vector<std::string> Word = std::vector<std::string>(1);
    // Set on a one-word answer that came from a conjecture or a deduced fact.
    bool Conjecture = false;

    int Length() const { return static_cast<int>(Word.size()) - 1; }
    // Appends the blank-separated words of the text after the words already present.
    void FromString(std::string_view text);
    // The words joined by single blanks, "?" appended when Conjecture is set.
    std::string ToString() const;
    // Same words in the same order, letter case counting; Conjecture plays no part.
    bool Equal(const Term& other) const;
    // Cuts the term at its first erase marker (never the last word); true when it cut.
    bool Erase(const Lexicon& lexicon);
    // This term's words and Conjecture flag become those of the source.
    void Copy(const Term& source);
    // Removes identity words while more than one word remains.
    void Identity();
    // The last word; the empty text for a term without words.
    std::string Tail() const;

    // Appends one word.
    void Append(std::string word);
    // The first word; the empty text for a term without words.
    const std::string& Head() const;
};

// Terms are shared objects: a set of terms holds the very terms it is given.
using TermPtr = std::shared_ptr<Term>;

// A new term read from a text.
TermPtr MakeTerm(std::string_view text);
// A new term holding a copy of another.
TermPtr CopyOf(const Term& source);
// The words as one text for hashing, each followed by a blank (words never hold one); equal
// exactly when the terms are Equal.
std::string KeyOf(const Term& t);

} // namespace Assistant
