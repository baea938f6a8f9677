#pragma once
// The studentized range distribution of r normal means with df error degrees of freedom.
// df >= 1 and r >= 2 are expected; outside that the results are NaN.

namespace Numerics {

// How closely a value is sought: the probability integral to Probability (absolute), a
// quantile to Quantile (relative). The defaults give ten significant figures; a table printed
// to three may ask for fewer and pay for far fewer evaluations of the integrand.
struct RangeAccuracy {
    double Probability = 1e-11;
    double Quantile = 1e-11;
};

// The UPPER tail P(Q > q); exactly 1 for q <= 0.
double StudentizedRangeCumulative(double q, int df, int r, double tolerance = RangeAccuracy{}.Probability);
// The q with P(Q > q) = alpha (an upper-tail probability); 0 for alpha >= 1.
double StudentizedRangeInverse(double alpha, int df, int r, RangeAccuracy accuracy = {});
// A first approximation of the q with P(Q < q) = p (a LOWER-tail probability).
double QTRNG(double p, int df, int r);

} // namespace Numerics
