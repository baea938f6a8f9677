#pragma once
// The result of a fitted model: estimates, their covariance and, after a least-squares fit,
// the residual standard error, its degrees of freedom and the standard errors.
//
// After a polynomial or through-origin fit with p parameters: Estimate(1..p) holds the
// coefficient of x^(i-1), or of x^i when Origin is true; Covariance is (X X')^-1, NOT scaled by
// the residual variance (the covariance of the estimates is ResidualError^2 * Covariance);
// StandardError(i) = ResidualError * sqrt(Covariance(i, i)).
// After a logistic fit only Estimate, Covariance (the estimated covariance itself, or the last
// uninverted X W X' when Diverged) and Diverged are set.
#include "numerics/DoubleVector.h"
#include "numerics/Matrix.h"

class RegressionSolution {
public:
    // Covariance becomes a p x p matrix of zeros; Estimate and StandardError stay empty.
    explicit RegressionSolution(int parameters);

    DoubleVector Estimate;
    Matrix Covariance;
    bool Diverged = false;
    DoubleVector StandardError;
    double ResidualError = 0.0;
    bool Origin = false;
    int DegreesOfFreedom = 0;
};
