#pragma once
// Why a logistic fit gave no estimates, in the words every window that fits one shows: the
// regression window in place of its report, the logistic plot in place of its curve.
#include <string>

class RegressionSolution;

namespace Numerics {

// "Could not determine maximum likelihood estimates." or, for a fit that took its last step
// without converging (StepLimit), the same saying so: "Could not determine maximum
// likelihood estimates: not converged in 50 steps."
std::string LogisticNoEstimatesText(const RegressionSolution& fit);

} // namespace Numerics
