#pragma once
// The refutation prover: a goal follows from the beliefs when the beliefs together with the
// goal's negation complete to an inconsistent set.
#include <memory>

namespace Assistant {
class Equation;
class Equations;
struct CompletionBudget;
} // namespace Assistant

namespace MetaRoutines {

// A completed copy of the beliefs (less their skipped equation) with the goal's negation
// added; Inconsistent on it means the goal is proved. With prune, a consistent result keeps
// only what the beliefs alone do not entail, the negated goal removed when more remains.
std::unique_ptr<Assistant::Equations> Prove(const Assistant::Equations& beliefs, const Assistant::Equation& goal,
                                            bool deduce, bool prune);

// The same within a given budget, which every completion of the proof and of the proofs it
// starts shares (a new one when null).
std::unique_ptr<Assistant::Equations> ProveWithin(const Assistant::Equations& beliefs, const Assistant::Equation& goal,
                                                  bool deduce, bool prune,
                                                  std::shared_ptr<Assistant::CompletionBudget> budget);

} // namespace MetaRoutines
