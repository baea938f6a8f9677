#include "assistant/Equations.h"

#include "assistant/RuleIndex.h"
#include "assistant/WordRoutines.h"
#include "numerics/Arrays.h"

namespace Assistant {

EquationPtr ReadEquation(std::string_view sentence)
{
    auto e = std::make_shared<Equation>();
    e->FromString(sentence);
    if (!e->HasWords()) return nullptr;
    return e;
}

Equations::Equations() = default;
Equations::~Equations() = default;

int Equations::Number() const { return UBound(Eqn); }

unsigned long Equations::RulesVersion() const { return rulesVersion_; }

void Equations::RulesChanged()
{
    ++rulesVersion_;
    index_.reset();
}

void Equations::LeftSideChanged(int position)
{
    ++rulesVersion_;
    if (index_) index_->Reindex(position, Eqn[position]);
}

void Equations::Append(const EquationPtr& e)
{
    Eqn.push_back(e);
    if (e && e->Equality) ++rulesVersion_; // the index takes appended equations in lazily
}

void Equations::Remove(int position)
{
    const bool equality = Eqn[position]->Equality;
    Eqn.erase(Eqn.begin() + position);
    if (equality) ++rulesVersion_;
    index_.reset(); // the positions behind it have moved
}

const RuleIndex& Equations::Index() const
{
    if (!index_ || index_->IndexedEquations() > Number()) {
        index_ = std::make_unique<RuleIndex>();
        index_->Build(Eqn);
    } else if (index_->IndexedEquations() < Number()) {
        index_->Extend(Eqn);
    }
    return *index_;
}

bool Equations::Confluent() const
{
    const RuleIndex& index = Index();
    const ConfluenceKey key{rulesVersion_, Lex.Version(), Lex.Number(), SkipEquation};
    if (!(confluenceKey_ == key)) {
        confluent_ = index.Confluent(SkipEquation, Lex);
        confluenceKey_ = key;
    }
    return confluent_;
}

bool Equations::Completed() const
{
    return completedVersion_ == rulesVersion_ && Ending == Outcome::Finished && !Inconsistent;
}

// A line without a sign, or with a side that holds no word, is no belief and is skipped.
void Equations::FromString(std::string_view text)
{
    for (const std::string& line : StringRoutines::AssistantLines(text)) {
        if (line.empty()) continue;
        if (EquationPtr e = ReadEquation(line)) Append(e);
    }
}

std::string Equations::ToString() const
{
    if (Inconsistent) return "Inconsistent\r";
    std::string text;
    for (int i = 1; i <= Number(); ++i) text += Eqn[i]->ToString() + '\r';
    return text;
}

// The assistant completes a copy before it takes a statement in, so a copy keeps all that
// answers questions: the facts with the conjectures mined from them, and the deduced facts.
void Equations::Copy(const Equations& other)
{
    Redim(Eqn, 0);
    for (int i = 1; i <= other.Number(); ++i) {
        if (i == other.SkipEquation) continue;
        auto e = std::make_shared<Equation>();
        e->Copy(*other.Eqn[i]);
        Eqn.push_back(e);
    }
    RulesChanged();
    Inconsistent = other.Inconsistent;
    Lex.Copy(other.Lex);
    Data = other.Data;
    DeducedData = other.DeducedData ? std::make_unique<DataRules>(*other.DeducedData) : nullptr;
}

// Only an equality about a named case (a left side of a function and a case, a last word
// that is an entity word) is a fact; inequations and every other sentence are beliefs. A
// sentence without a sign or with an empty side is ignored.
void Equations::AddFromString(std::string_view sentence)
{
    EquationPtr e = ReadEquation(sentence);
    if (!e) return;
    const bool fact = e->Equality && e->LHS->Length() >= 2 && Lex.Ground(StringRoutines::LastWord(sentence));
    if (fact) {
        Data.AddFromString(sentence);
        Data.FunctionConjectures();
    } else {
        Append(e);
    }
}

bool Equations::FactAnswer(const Term& term, Terms& result) const
{
    if (term.Length() < 2 || !Lex.Ground(term.Tail())) return false;
    std::string value = Data.Reduce(term);
    bool conjecture = false;
    if (value.empty()) {
        value = Data.ConjectureReduce(term);
        conjecture = true;
    }
    if (value.empty() && DeducedData) value = DeducedData->Reduce(term);
    if (value.empty()) return false;
    auto answer = std::make_shared<Term>();
    answer->Append(value); // one word, whatever it holds
    answer->Conjecture = conjecture;
    result.Add(answer);
    return true;
}

Terms Equations::Reduce(const Term& term)
{
    ++Reductions;
    return NormalForms(term);
}

} // namespace Assistant
