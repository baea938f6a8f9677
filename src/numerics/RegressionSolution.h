#pragma once
// The result of a fitted model: estimates, their covariance and, after a least-squares fit,
// the residual standard error, its degrees of freedom and the standard errors.
//
// After a polynomial or through-origin fit with p parameters: Estimate(1..p) holds the
// coefficient of x^(i-1), or of x^i when Origin is true; Covariance is (X X')^-1, NOT scaled by
// the residual variance (the covariance of the estimates is ResidualError^2 * Covariance);
// StandardError(i) = ResidualError * sqrt(Covariance(i, i)).
// A term whose column is (nearly) a combination of the others is aliased: Aliased(i) is true,
// its Estimate and StandardError are NaN, and its row and column of Covariance are 0, so that
// predictions use the other terms alone. DegreesOfFreedom counts the terms that are not
// aliased; it is a whole number held in a double, as a fit of counted observations can have
// more than an int holds.
// After a logistic fit only Estimate, Covariance (the estimated covariance itself, or 0 when
// Diverged), CovarianceFactor (when it converged), Aliased, Diverged, StepLimit and Stopped are set.
#include "numerics/BooleanVector.h"
#include "numerics/DoubleVector.h"
#include "numerics/Matrix.h"

class RegressionSolution {
public:
    // Covariance becomes a p x p matrix of zeros; Estimate and StandardError stay empty.
    explicit RegressionSolution(int parameters);

    DoubleVector Estimate;
    Matrix Covariance;
    bool Diverged = false;
    // A logistic fit that took its last step without converging, or that was stopped (both
    // Diverged too).
    bool StepLimit = false;
    bool Stopped = false;
    DoubleVector StandardError;
    double ResidualError = 0.0;
    bool Origin = false;
    double DegreesOfFreedom = 0;
    BooleanVector Aliased; // empty until a fit fills it, then one flag per parameter
    // After a least-squares fit or a converged logistic one, F with Covariance = F F'
    // (QRFactor::InverseFactor); no columns otherwise. Quadratic forms in the covariance are
    // taken through it.
    Matrix CovarianceFactor{0, 0};

    // v' Covariance v for v from index 1 (one element per parameter): |F' v|^2 when the fit
    // left its factor, where the terms of a predictor far from 0 do not cancel, else the sum
    // over the covariance.
    double QuadraticForm(const std::vector<double>& v) const;

    // Whether term i (from 1) was left out as aliased; false when the fit filled no flags.
    bool IsAliased(int i) const;
};
