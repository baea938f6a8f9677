#pragma once
// The standard normal distribution, to full double precision across the whole range.
//
// Tail areas follow Cody's rational Chebyshev approximations (W. J. Cody, "Rational Chebyshev
// approximations for the error function", Mathematics of Computation 23, 1969, 631-637), in
// the form R's nmath gives them (pnorm_both): each tail is computed directly, never as one
// less the other, so that a tail keeps its relative precision until it underflows (beyond
// |x| = 37.5 it is exactly 0, where the true value is below the smallest double).
//
// The quantile is Wichura's algorithm AS 241, PPND16 (M. J. Wichura, "The percentage points
// of the normal distribution", Applied Statistics 37, 1988, 477-484), accurate to about 1 part
// in 10^16.

namespace Numerics {

// Tail area: P(Z > x) when upper is true, P(Z < x) when false.
double ALNORM(double x, bool upper);
// The UPPER tail P(Z > z); exactly ALNORM(z, true).
double NormalCumulative(double z);
// The LOWER-tail quantile: the z with P(Z < z) = p. -infinity for p <= 0, +infinity for
// p >= 1, NaN for a NaN p. The quantile of an upper tail q is -InverseNormal(q), which keeps
// the precision that InverseNormal(1 - q) loses when q is small.
double InverseNormal(double p);

} // namespace Numerics
