#pragma once
// The studentized range distribution of r normal means with df error degrees of freedom.
// df >= 1 and r >= 2 are expected; outside that the results are NaN.

namespace Numerics {

// The UPPER tail P(Q > q); exactly 1 for q <= 0.
double StudentizedRangeCumulative(double q, int df, int r);
// The q with P(Q > q) = alpha (an upper-tail probability); 0 for alpha >= 1.
double StudentizedRangeInverse(double alpha, int df, int r);
// A first approximation of the q with P(Q < q) = p (a LOWER-tail probability).
double QTRNG(double p, int df, int r);

} // namespace Numerics
