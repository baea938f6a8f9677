#pragma once
// Small builders shared by the reasoning-engine tests.
#include "assistant/Equations.h"
#include "assistant/Lexicon.h"
#include "assistant/MetaRoutines.h"
#include "assistant/RuleIndex.h"
#include "assistant/Term.h"
#include "assistant/Terms.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace AssistantTest {

inline const std::string NotEqual = "\xE2\x89\xA0"; // ≠

// The engine's work is bounded by the rules it looks up (RuleIndex::Visits), the same on any
// machine and in any build; bench/assistant_reasoning times the same sentences. A sentence
// of the tests may look up this many (the most any takes today is 63,700: a runaway search
// or completion takes hundreds of times more).
inline constexpr long SentenceVisits = 200000;
// A rewriting of a 1,000-word term whose rules reorder it takes a number of rewrites that
// grows with the square of its length (125,750 for "g f = f g" over 500 pairs).
inline constexpr long ReorderingVisits = 500000;

// The rules looked up since the count before.
inline long VisitsSince(long before) { return Assistant::RuleIndex::Visits() - before; }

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

// Lines separated by ";" as a Beliefs text, lines ended by CR.
inline std::string BeliefsText(const std::string& lines)
{
    std::string text = Sentence(lines);
    for (char& c : text)
        if (c == ';') c = '\r';
    return text;
}

// A belief set read from lines separated by ";", its words added to the lexicon and sorted,
// as the assistant window builds one.
inline void Believe(Assistant::Equations& set, const std::string& lines)
{
    set.FromString(BeliefsText(lines));
    set.Lex.AddWordsFromEquations(set);
    set.Lex.SortWords();
}

// The answer the assistant window gives to an equation question: the question's words are
// raised in the lexicon, and the goal is proved with deduction and pruning.
inline std::string Answer(Assistant::Equations& beliefs, const std::string& question)
{
    Assistant::EquationPtr goal = Assistant::ReadEquation(Sentence(question));
    if (!goal) return "(no equation)";
    beliefs.Lex.HighWordsFromEquation(*goal);
    std::unique_ptr<Assistant::Equations> result = MetaRoutines::Prove(beliefs, *goal, true, true);
    if (result->Ending == Assistant::Outcome::Refused) return "(refused)";
    if (result->Inconsistent) return "Yes";
    if (result->Number() == 0) return "No";
    for (int i = 1; i <= result->Number(); ++i) result->Eqn[i]->Equality = !result->Eqn[i]->Equality;
    if (result->Number() == 1 && result->Eqn[1]->Equal(*goal)) return "I don't know";
    return "Yes, if \r" + result->ToString();
}

// The belief set the window builds from its Beliefs text: read, its words ranked and sorted,
// completed without the inequation step.
inline void Rebuild(Assistant::Equations& set, const std::string& text)
{
    set.FromString(text);
    set.Lex.AddWordsFromEquations(set);
    set.Lex.SortWords();
    set.KnuthBendixAll(false);
}

} // namespace AssistantTest
