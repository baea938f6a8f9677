#pragma once
// One belief: an equality "s = t" or an inequation "s ≠ t" between two terms. An equality
// doubles as the rewrite rule that puts its right side in place of its left side.
#include "assistant/Term.h"

#include <memory>
#include <string>
#include <string_view>

namespace Assistant {

class Lexicon;
class Terms;

// The inequation sign, U+2260 in UTF-8.
inline constexpr std::string_view NotEqualSign = "\xE2\x89\xA0";

class Equation {
public:
    // Both sides are unset until FromString finds a sign or Copy gives them.
    TermPtr LHS;
    TermPtr RHS;
    bool Equality = false; // true for "=", false for "≠"

    // Splits the text at its first "=", or, when it has none, at its first "≠". A text
    // without either sign leaves the equation as it was.
    void FromString(std::string_view text);
    // LHS, " = " or " ≠ ", RHS.
    std::string ToString() const;
    // Every term that one rewrite step, left side to right side, makes of the term.
    Terms Reduce(const Term& term) const;
    // Puts the greater side on the left.
    void Orient(const Lexicon& lexicon);
    // A deep copy of the other equation, which must have both sides.
    void Copy(const Equation& other);
    // Same sign and both sides Term-equal, sides not swapped.
    bool Equal(const Equation& other) const;

    // Both sides are present.
    bool HasSides() const;
    // Both sides are present and hold at least one word each.
    bool HasWords() const;
};

using EquationPtr = std::shared_ptr<Equation>;

// The text holds "=" or "≠".
bool HasSign(std::string_view text);

} // namespace Assistant
