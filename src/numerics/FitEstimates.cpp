/*
 * Screens a fit's numbers: the strict test rejects an aliased term, then hands over to the lenient
 * one, which skips such terms.
 */
#include "numerics/FitEstimates.h"

#include "numerics/Arrays.h"
#include "numerics/RegressionSolution.h"

#include <cmath>

namespace Numerics {

bool HasEstimatesBesideAliased(const RegressionSolution& fit)
{
    if (fit.Diverged) return false;
    for (int k = 1; k <= fit.Estimate.Number(); ++k) {
        if (fit.IsAliased(k)) continue;
        if (!std::isfinite(fit.Estimate.Element[Arrays::At(k)])) return false;
        const double variance = fit.Covariance.Cell(k, k);
        // Negated so that a NaN variance, which fails every comparison, is rejected too.
        if (!(variance > 0) || !std::isfinite(variance)) return false;
    }
    return true;
}

bool HasEstimates(const RegressionSolution& fit)
{
    for (int k = 1; k <= fit.Estimate.Number(); ++k)
        if (fit.IsAliased(k)) return false;
    return HasEstimatesBesideAliased(fit);
}

} // namespace Numerics
