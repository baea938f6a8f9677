/*
 * Splits a sentence into two terms around its sign and applies an equality as a rewrite rule.
 * Orient uses the lexicon to pick the left side, and Reduce replaces occurrences of that side in a
 * term by the right one. ToString, Reduce, Orient and Equal dereference both sides, so HasSides
 * must hold before they are called.
 */
#include "assistant/Equation.h"

#include "assistant/Lexicon.h"
#include "assistant/Terms.h"

#include <utility>

namespace Assistant {

bool HasSign(std::string_view text)
{
    return text.find('=') != std::string_view::npos || text.find(NotEqualSign) != std::string_view::npos;
}

void Equation::FromString(std::string_view text)
{
    std::size_t sign = text.find('=');
    std::size_t signLength = 1;
    bool equality = true;
    if (sign == std::string_view::npos) {
        sign = text.find(NotEqualSign);
        // Three bytes in UTF-8, so the right side starts past the whole sign.
        signLength = NotEqualSign.size();
        equality = false;
    }
    if (sign == std::string_view::npos) return;
    LHS = MakeTerm(text.substr(0, sign));
    RHS = MakeTerm(text.substr(sign + signLength));
    Equality = equality;
}

std::string Equation::ToString() const
{
    return LHS->ToString() + (Equality ? " = " : std::string(" ") + std::string(NotEqualSign) + " ") +
           RHS->ToString();
}

// Each matching start j gives its own term: "a b = c" makes "c a b" and "a b c" of "a b a b",
// before Identity is applied. The sign is not looked at, so keeping inequations out is up to the
// caller.
Terms Equation::Reduce(const Term& term) const
{
    Terms result;
    const int n = term.Length();
    const int m = LHS->Length();
    if (n < m) return result;
    for (int j = 1; j <= n - m + 1; ++j) {
        bool occurs = true;
        for (int i = 1; i <= m && occurs; ++i) occurs = term.Word[j + i - 1] == LHS->Word[i];
        if (!occurs) continue;
        auto rewritten = std::make_shared<Term>();
        for (int i = 1; i <= j - 1; ++i) rewritten->Append(term.Word[i]);
        for (int i = 1; i <= RHS->Length(); ++i) rewritten->Append(RHS->Word[i]);
        for (int i = j + m; i <= n; ++i) rewritten->Append(term.Word[i]);
        rewritten->Identity();
        result.AddIfNew(rewritten);
    }
    return result;
}

void Equation::Orient(const Lexicon& lexicon)
{
    // Ordered is true for identical sides, so those stay put.
    if (!lexicon.Ordered(*LHS, *RHS)) std::swap(LHS, RHS);
}

void Equation::Copy(const Equation& other)
{
    LHS = CopyOf(*other.LHS);
    RHS = CopyOf(*other.RHS);
    Equality = other.Equality;
}

bool Equation::Equal(const Equation& other) const
{
    return Equality == other.Equality && LHS->Equal(*other.LHS) && RHS->Equal(*other.RHS);
}

bool Equation::HasSides() const { return LHS && RHS; }

bool Equation::HasWords() const { return HasSides() && LHS->Length() > 0 && RHS->Length() > 0; }

} // namespace Assistant
