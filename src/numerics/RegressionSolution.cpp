#include "numerics/RegressionSolution.h"

RegressionSolution::RegressionSolution(int parameters) : Covariance(parameters, parameters) {}
