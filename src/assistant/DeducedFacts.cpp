// Facts deduced from the equations: an equation whose left side ends in a function of the
// facts, applied to each case that function has a value for, may leave a two-word term on
// one side and a single value on the other, which is a new fact.
#include "assistant/Equations.h"

#include "numerics/TextEquality.h"

namespace Assistant {

namespace {

// The first normal form of the term, or the term itself when it is its own normal form.
TermPtr FirstNormalForm(Equations& set, TermPtr term)
{
    Terms nf = set.Reduce(*term);
    return nf.Number() >= 1 ? CopyOf(*nf.T[1]) : term;
}

} // namespace

void Equations::CompleteData()
{
    DeducedData = std::make_unique<DataRules>();
    for (int i = 1; i <= Number(); ++i) {
        const EquationPtr e = Eqn[i]; // held: the rule must outlive the reductions below
        if (!e->Equality || e->LHS->Length() == 0) continue;
        const std::string f = e->LHS->Tail();
        for (int j = 1; j <= Data.NumberOfFunctions(); ++j) {
            if (!Text::Equals(Data.Functions[j], f)) continue;
            for (int k = 1; k <= Data.Names[j].Number(); ++k) {
                const std::string x = Data.Names[j].Name[k];
                const std::string v = Data.Values[j].Name[k];
                auto left = CopyOf(*e->LHS);
                left->Word[left->Length()] = v;
                left = FirstNormalForm(*this, left);
                auto right = CopyOf(*e->RHS);
                right->Append(x);
                right = FirstNormalForm(*this, right);
                if (left->Equal(*right)) continue;
                if (left->Length() == 2 && right->Length() == 1)
                    DeducedData->AddFromString(left->ToString() + " = " + right->ToString());
                else if (left->Length() == 1 && right->Length() == 2)
                    DeducedData->AddFromString(right->ToString() + " = " + left->ToString());
            }
        }
    }
}

} // namespace Assistant
