#pragma once
// The studentized range distribution of r normal means with df error degrees of freedom.
// df >= 1 (not necessarily whole) and r >= 2 are expected; outside that the results are NaN.
//
// The probability is the double integral of D. E. Copenhaver and B. Holland ("Computation of
// the distribution of the maximum studentized range statistic with application to multiple
// comparisons of means", Journal of Statistical Computation and Simulation 30, 1988, 1-15):
// the range of r standard normals averaged over the distribution of the standard error, by
// adaptive Gauss-Legendre quadrature. The quantile starts from Odeh and Evans' approximation as
// AS 190 gives it (R. E. Lund and J. R. Lund, "Algorithm AS 190: Probabilities and upper
// quantiles for the studentized range", Applied Statistics 32, 1983, 204-210; QTRNG) and is
// refined by secant steps. Distributions.h offers both tails and logarithms.

namespace Numerics {

// How closely a value is sought: the probability integral to Probability (absolute), a
// quantile to Quantile (relative). The defaults give ten significant figures; a table printed
// to three may ask for fewer and pay for far fewer evaluations of the integrand.
struct RangeAccuracy {
    double Probability = 1e-11;
    double Quantile = 1e-11;
};

// The UPPER tail P(Q > q); exactly 1 for q <= 0.
double StudentizedRangeCumulative(double q, double df, int r, double tolerance = RangeAccuracy{}.Probability);
// The q with P(Q > q) = alpha (an upper-tail probability); 0 for alpha >= 1.
double StudentizedRangeInverse(double alpha, double df, int r, RangeAccuracy accuracy = {});
// A first approximation of the q with P(Q < q) = p (a LOWER-tail probability).
double QTRNG(double p, double df, int r);

} // namespace Numerics
