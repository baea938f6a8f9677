#pragma once
// Gamma and beta functions and the t, chi-square and F distributions as the program first
// had them: every "Cumulative" gives the UPPER tail, and every inverse takes an upper-tail
// probability. Each is the routine of Distributions.h with the upper tail chosen; the
// algorithms and their sources are named there.

#include "numerics/GammaFunctions.h"

#include <vector>

namespace Numerics {

// n! formed as a Double product; 1 for n <= 0, infinite from n = 171 on.
double Factorial(int n);
// Gamma(n/2) for n >= 1, formed without logarithms.
double Gamma2(int n);
// Regularized incomplete beta I_x(a, b) for 0 <= x <= 1, and its continued fraction.
double BetaIncomplete(double a, double b, double x);
double BetaContinuedFraction(double a, double b, double x);
// Regularized incomplete gamma: P(a, x) by its series, Q(a, x) by its continued fraction
// (NaN if either fails to converge), and Q(a, x) and P(a, x) each computed directly where it
// is the smaller tail, by the series, the fraction or, for a >= 1e5, Temme's uniform
// asymptotic expansion.
double GammaSeries(double a, double x);
double GammaContinuedFraction(double a, double x);
double GammaIncomplete(double a, double x);
double GammaIncompleteLower(double a, double x);

// P(T > t), Student's t with df degrees of freedom.
double StudentsCumulative(double t, double df);
// The t with P(T > t) = p; +infinity for p <= 0, -infinity for p >= 1.
double StudentsInverse(double p, double df);
// P(X > x), chi-square with df degrees of freedom.
double ChiSquareCumulative(double x, double df);
// The x with P(X > x) = p; +infinity for p <= 0, 0 for p >= 1.
double ChiSquareInverse(double p, double df);
// ChiSquareInverse of each of p(1 ..) from index 1, each found from the one before when p does
// not increase (a few Newton steps instead of a bisection): the same quantiles to rounding, for
// the many quantiles of a probability plot.
std::vector<double> ChiSquareInverses(const std::vector<double>& p, double df);
// P(F > x), F with df1 numerator and df2 denominator degrees of freedom; 1 for x <= 0.
double FCumulative(double x, double df1, double df2);
// The x with P(F > x) = p; +infinity for p <= 0, 0 for p >= 1.
double FInverse(double p, double df1, double df2);

// Power of a one-sided one-sample t test of n observations at level alpha against a
// standardized effect (central t shifted by the effect).
double PowerOneSample(int n, double alpha, double effect);

} // namespace Numerics
