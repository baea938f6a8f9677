#pragma once
// The standard normal distribution.

namespace Numerics {

// Tail area: P(Z > x) when upper is true, P(Z < x) when false (AS 66, cut-off at |x| = 15).
double ALNORM(double x, bool upper);
// The UPPER tail P(Z > z); exactly ALNORM(z, true).
double NormalCumulative(double z);
// The LOWER-tail quantile: the z with P(Z < z) = p (AS 111). -infinity for p <= 0, +infinity
// for p >= 1, NaN for a NaN p.
double InverseNormal(double p);

} // namespace Numerics
