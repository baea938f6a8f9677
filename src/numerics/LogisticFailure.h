#pragma once
// Why a logistic fit gave no estimates, in the words every window that fits one shows: the
// regression window in place of its report, the logistic plot in place of its curve.
#include "numerics/LogisticSteps.h"

#include <string>

class RegressionSolution;

namespace Numerics {

// "Could not determine maximum likelihood estimates." or, for a fit stopped by the work it
// may take (OutOfWork), the same with the sizes and what would allow more: "Could not
// determine maximum likelihood estimates within the work allowed: 1000000 cases and 22 terms
// allow 1 step. Fewer terms or a slice of the cases would allow more."
std::string LogisticNoEstimatesText(const RegressionSolution& fit, int cases, int terms,
                                    double workAllowed = LogisticWorkAllowed);

} // namespace Numerics
