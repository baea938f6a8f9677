#include "numerics/LogisticFailure.h"

#include "numerics/RegressionSolution.h"

namespace Numerics {

std::string LogisticNoEstimatesText(const RegressionSolution& fit, int cases, int terms, double workAllowed)
{
    const std::string noEstimates = "Could not determine maximum likelihood estimates";
    if (!fit.OutOfWork) return noEstimates + '.';
    const int steps = LogisticFactorisationsAllowed(cases, terms, workAllowed);
    return noEstimates + " within the work allowed: " + std::to_string(cases) + " cases and " + std::to_string(terms) +
           " terms allow " + std::to_string(steps) + (steps == 1 ? " step" : " steps") +
           ". Fewer terms or a slice of the cases would allow more.";
}

} // namespace Numerics
