#pragma once
// Whether a fit gave estimates that can be shown: it did not diverge, no term was aliased,
// and every estimate and variance is a finite number (variances above 0).
class RegressionSolution;

namespace Numerics {

bool HasEstimates(const RegressionSolution& fit);

// The same for the terms that are not aliased: a fit that left a term out as a linear
// combination of the terms before it still estimates the rest.
bool HasEstimatesBesideAliased(const RegressionSolution& fit);

} // namespace Numerics
