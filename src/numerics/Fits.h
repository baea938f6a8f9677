#pragma once
// Least-squares and logistic fits. Data arrays are used from index 1 (element 0 ignored);
// coefficient arrays are indexed from 0 by power. Paired arrays shorter than the first one
// throw std::out_of_range.
#include "numerics/LogisticSteps.h"

#include <atomic>
#include <optional>
#include <vector>

class DoubleVector;
class Matrix;
class RegressionSolution;

namespace Numerics {

// Normal equations scaled to a unit diagonal, for callers that hold X X' rather than X (the
// fits below factorise the design instead, which keeps twice the digits). Scaling rows and
// columns by 1/sqrt(diagonal) first, and the solution and inverse back afterwards, leaves a
// term out only when it is (nearly) collinear with the others.
//
// The solution of normal * e = b; normal is left unchanged. Nothing when b's length is not
// normal's column count.
std::optional<DoubleVector> SolveNormalEquations(const Matrix& normal, const DoubleVector& b);
// Replaces normal by its inverse, in place.
void InvertNormalMatrix(Matrix& normal);

// Least squares of y (from index 1) on the terms of design (one row per term, one column per
// observation), optionally weighted (weights from index 1, none negative; a zero weight
// removes its observation), solved on a Householder QR factorisation of the design itself. A
// term is aliased, and left out, when its column's norm after orthogonalisation against the
// terms before it falls below 1e-7 of its original norm (see RegressionSolution). Many cases
// are factorised in blocks fixed by the counts of cases and terms alone, side by side on the
// cores when parallel, and their triangles stacked in block order (LogisticBlocks): the fit
// is the same to the last bit on one core or many. Once stop holds true the work ends between
// blocks and gives a solution of no estimate, to be thrown away.
RegressionSolution MultipleRegression(const Matrix& design, const std::vector<double>& y,
                                      const std::vector<double>* weights = nullptr, bool parallel = true,
                                      const std::atomic<bool>* stop = nullptr);

// The least squares of the same data when each observation (column of design) stands for
// counts(j) alike observations (whole numbers, positive): the weighted fit with the counts as
// weights, whose residual degrees of freedom are the sum of the counts less the rank, so that
// its estimates, standard errors and tests are those of the data with each observation
// repeated its count times.
RegressionSolution CountedRegression(const Matrix& design, const std::vector<double>& y, const std::vector<double>& counts,
                                     bool parallel = true, const std::atomic<bool>* stop = nullptr);

// Least-squares polynomial of the given degree in x, with a constant term (degree + 1
// parameters) or through the origin (degree parameters, Origin true), by MultipleRegression on
// the raw powers of x (CountedRegression with counts). N is the upper bound of x; y must have
// at least N elements. Aliased powers are reported as such, never with a message.
RegressionSolution PolynomialRegression(int degree, const std::vector<double>& x, const std::vector<double>& y,
                                        const std::vector<double>* counts = nullptr);
RegressionSolution OriginRegression(int degree, const std::vector<double>& x, const std::vector<double>& y,
                                    const std::vector<double>* counts = nullptr);
// The fitted value at x.
double Predicted(double x, const RegressionSolution& fit);
// v' Covariance v for the powers v of x: the unscaled variance factor of the fitted mean.
double PredictedError(double x, const RegressionSolution& fit);
// 1 when power is exactly 0 (whatever x), else x to the power.
double Pow0(double x, double power);

// The least-squares line: coef is resized to upper bound 1, coef(0) the intercept and coef(1)
// the slope. Degenerate data give NaN (0/0), without a report.
void LeastSquaresLine(const std::vector<double>& x, const std::vector<double>& y, std::vector<double>& coef);
// The line minimising sum of w(i) (y(i) - a - b x(i))^2; coef as above.
void WeightedLeastSquares(const std::vector<double>& x, const std::vector<double>& y,
                          const std::vector<double>& w, std::vector<double>& coef);
// Sums over i = 1 to the upper bound of the first array, in index order, from 0.
double SumCross(const std::vector<double>& x, const std::vector<double>& y);           // x(i) y(i)
double WeightedSum(const std::vector<double>& x, const std::vector<double>& w);        // x(i) w(i)
double WeightedSumSquares(const std::vector<double>& x, const std::vector<double>& w); // x(i)^2 w(i)
double WeightedSumCross(const std::vector<double>& x, const std::vector<double>& y,
                        const std::vector<double>& w); // (x(i) y(i)) w(i)

// Logistic regression of a 0/1 response y(1..n) on the terms of X (one row per term, one
// column per observation) by Newton steps from all coefficients 0, until no estimate changes
// by 1e-6 of its size (of 1 when smaller) and no linear predictor by 1e-6, so that moving a
// predictor by a constant (dates, seconds since 1970) changes only the constant. On return
// Estimate holds the last iterate and, when the fit converged, Covariance the estimated
// covariance matrix. Diverged is true when the largest change grew more than 20-fold, when a
// change or estimate stopped being a finite number (complete separation), when the step limit
// (LogisticStepLimit, LogisticSteps.h) passed unconverged (StepLimit too, unless the steps
// were running off towards a separation: a case fitted within 1e-10 of 0 or 1, or the last
// step moving every case's predictor towards its own outcome), when the control's
// stop was raised (Stopped too), or when the fit has no maximum: the cases fitted with a
// probability within 1e-10 of 0 or 1 carry no information, and the others alone leave a term
// undetermined (quasi-complete separation, a response of one value), or, found before any
// step, when a term of one sign differs from 0 on cases of one outcome only (a level without
// a success); then Covariance is 0 and Estimate holds the last iterate, no estimates. Each
// Newton step is a weighted least-squares fit on the QR factor of W^1/2 X', taken a block of
// cases at a time (LogisticBlocks.h); a term aliased there (as in MultipleRegression, but at
// glm's tolerance of 1e-11 rather than lm's 1e-7) is held at 0 during the steps and reported
// in Aliased with a NaN estimate, and Covariance is the inverse information at the final
// estimates (from the triangular factor at their weights). The control tells each step and
// its deviance, stops the fit, and shares its passes over the cases out over the cores; with
// its Counts each case stands for that many alike cases (glm's prior weights), so that the
// fit equals the fit of the cases each repeated its count times.
RegressionSolution LogisticRegression(const Matrix& X, const std::vector<double>& y,
                                      const LogisticControl& control = {});

} // namespace Numerics
