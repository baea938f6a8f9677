#pragma once
// The refutation prover: a goal follows from the beliefs when the beliefs together with the
// goal's negation complete to an inconsistent set.
#include <memory>

namespace Assistant {
class Equation;
class Equations;
} // namespace Assistant

namespace MetaRoutines {

// A completed copy of the beliefs (less their skipped equation) with the goal's negation
// added; Inconsistent on it means the goal is proved. With prune, a consistent result keeps
// only what the beliefs alone do not entail, the negated goal removed when more remains.
// When a completion of the proof stops on a bound, the result is unknown: it holds only the
// negated goal, which reads as "I don't know", and its Ending is Unbounded. A goal without
// two sides with words, or with a side that rewrites to nothing, is refused: no equation,
// Ending Refused.
std::unique_ptr<Assistant::Equations> Prove(const Assistant::Equations& beliefs, const Assistant::Equation& goal,
                                            bool deduce, bool prune);

} // namespace MetaRoutines
