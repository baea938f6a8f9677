/*
 * Chooses the message by StepLimit alone, so diverged and stopped fits read alike.
 */
#include "numerics/LogisticFailure.h"

#include "numerics/LogisticSteps.h"
#include "numerics/RegressionSolution.h"

namespace Numerics {

std::string LogisticNoEstimatesText(const RegressionSolution& fit)
{
    const std::string noEstimates = "Could not determine maximum likelihood estimates";
    if (!fit.StepLimit) return noEstimates + '.';
    // The fitting loop stops at this same constant, so the count shown stays true.
    return noEstimates + ": not converged in " + std::to_string(LogisticStepLimit) + " steps.";
}

} // namespace Numerics
