#pragma once
// Small builders shared by the reasoning-engine tests.
#include "assistant/Equations.h"
#include "assistant/Lexicon.h"
#include "assistant/Term.h"
#include "assistant/Terms.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace AssistantTest {

inline const std::string NotEqual = "\xE2\x89\xA0"; // ≠

// Replaces "!=" by the inequation sign, so that tables stay readable.
inline std::string Sentence(std::string text)
{
    for (std::size_t p = text.find("!="); p != std::string::npos; p = text.find("!=", p))
        text.replace(p, 2, NotEqual);
    return text;
}

inline Assistant::Terms TermSet(std::initializer_list<const char*> texts)
{
    Assistant::Terms set;
    for (const char* text : texts) set.Add(Assistant::MakeTerm(text));
    return set;
}

// The terms of a set as one text, "a | b | c".
inline std::string Listed(const Assistant::Terms& set)
{
    std::string text;
    for (int i = 1; i <= set.Number(); ++i) text += (i > 1 ? " | " : "") + set.T[i]->ToString();
    return text;
}

inline Assistant::Lexicon LexiconOf(std::initializer_list<const char*> words)
{
    Assistant::Lexicon lexicon;
    for (const char* w : words) lexicon.Words.push_back(w);
    return lexicon;
}

// The equations of a belief set as one text, "a = b; c ≠ d", or "Inconsistent".
inline std::string Listed(const Assistant::Equations& set)
{
    if (set.Inconsistent) return "Inconsistent";
    std::string text;
    for (int i = 1; i <= set.Number(); ++i) text += (i > 1 ? "; " : "") + set.Eqn[i]->ToString();
    return text;
}

// A belief set read from lines separated by ";", its words added to the lexicon and sorted,
// as the assistant window builds one.
inline void Believe(Assistant::Equations& set, const std::string& lines)
{
    std::string text = Sentence(lines);
    for (char& c : text)
        if (c == ';') c = '\r';
    set.FromString(text);
    set.Lex.AddWordsFromEquations(set);
    set.Lex.SortWords();
}

} // namespace AssistantTest
