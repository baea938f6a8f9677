#include "assistant/window/Assertions.h"

#include "assistant/Equations.h"

namespace Assertions {
namespace {

// A side with exactly one normal form stands for it; any other stays as typed.
void Settle(Assistant::Equations& beliefs, Assistant::TermPtr& side)
{
    const Assistant::Terms forms = beliefs.Reduce(*side);
    if (forms.Number() != 1) return;
    auto settled = std::make_shared<Assistant::Term>();
    settled->Copy(*forms.T[1]);
    side = settled;
}

} // namespace

std::string Assert(std::unique_ptr<Assistant::Equations>& beliefs, std::string_view sentence)
{
    if (!Assistant::HasSign(sentence)) return std::string(NoVerb);
    // A side without words leaves no statement to believe.
    const Assistant::EquationPtr e = Assistant::ReadEquation(sentence);
    if (!e) return std::string(NoVerb);
    Settle(*beliefs, e->LHS);
    Settle(*beliefs, e->RHS);
    if (e->LHS->Equal(*e->RHS)) return std::string(Known);
    if (beliefs->Lex.EntityTerm(*e->LHS) && beliefs->Lex.EntityTerm(*e->RHS)) return std::string(Unbelievable);
    // The statement is tried on a copy, so that one the beliefs contradict leaves them as
    // they were.
    auto trial = std::make_unique<Assistant::Equations>();
    trial->Copy(*beliefs);
    trial->AddFromString(sentence);
    trial->KnuthBendixAll(false);
    if (trial->Inconsistent && !beliefs->Inconsistent) return std::string(Unbelievable);
    beliefs = std::move(trial);
    return std::string(Okay);
}

std::string AssertSentence(Assistant::Equations& beliefs, std::string_view sentence)
{
    if (!Assistant::ReadEquation(sentence)) return std::string(NoVerb);
    beliefs.AddFromString(sentence);
    beliefs.KnuthBendixAll(false);
    return std::string(Okay);
}

std::string BeliefsText(const Assistant::Equations& beliefs)
{
    std::string text = beliefs.ToString();
    if (beliefs.DeducedData) text += beliefs.DeducedData->ToString();
    return text;
}

} // namespace Assertions
