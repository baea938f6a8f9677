#include "numerics/RegressionSolution.h"

RegressionSolution::RegressionSolution(int parameters) : Covariance(parameters, parameters) {}

bool RegressionSolution::IsAliased(int i) const
{
    return i >= 1 && static_cast<std::size_t>(i) < Aliased.Element.size() && Aliased.Element[static_cast<std::size_t>(i)];
}
