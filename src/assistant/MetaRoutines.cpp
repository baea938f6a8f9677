#include "assistant/MetaRoutines.h"

#include "assistant/Equations.h"

namespace MetaRoutines {

using Assistant::Equation;
using Assistant::Equations;

std::unique_ptr<Equations> Prove(const Equations& beliefs, const Equation& goal, bool deduce, bool prune)
{
    return ProveWithin(beliefs, goal, deduce, prune, beliefs.Budget);
}

std::unique_ptr<Equations> ProveWithin(const Equations& beliefs, const Equation& goal, bool deduce, bool prune,
                                       std::shared_ptr<Assistant::CompletionBudget> budget)
{
    if (!budget) budget = std::make_shared<Assistant::CompletionBudget>();
    auto copy = std::make_unique<Equations>();
    copy->Copy(beliefs);
    copy->Budget = budget;
    auto negated = std::make_shared<Equation>();
    if (goal.HasSides()) {
        negated->Copy(goal);
        negated->Equality = !negated->Equality;
        copy->Append(negated);
    }
    copy->KnuthBendixAll(deduce);
    if (copy->Inconsistent || !prune) {
        copy->Budget.reset();
        return copy;
    }

    // Going from the last position to the first, a removal never shifts an equation still
    // to be visited. The pruning proofs neither deduce nor prune, so nesting stops here.
    for (int n = copy->Number(); n >= 1; --n)
        if (ProveWithin(beliefs, *copy->Eqn[n], false, false, budget)->Inconsistent) copy->Remove(n);

    if (copy->Number() > 1 && negated->HasSides())
        for (int n = copy->Number(); n >= 1; --n)
            if (copy->Eqn[n]->Equal(*negated)) copy->Remove(n);
    copy->Budget.reset();
    return copy;
}

} // namespace MetaRoutines
