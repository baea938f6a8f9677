#pragma once
// Building blocks that keep densities of large arguments at full precision: forming
// -x + a ln x - ln Gamma(a) directly loses about log10(a) digits to cancellation, which at
// a = 5e8 leaves six. These split off Stirling's approximation and the deviance term instead.

namespace Numerics {

// ln Gamma(z + 1) - [(z + 1/2) ln z - z + ln sqrt(2 pi)], the error of Stirling's formula,
// for z > 0.
double StirlingError(double z);
// x ln(x / m) + m - x, the Poisson deviance term, without cancellation when x is near m.
double Deviance(double x, double m);
// m^x e^-m / Gamma(x + 1) for x > 0, m >= 0 (the Poisson probability, x need not be whole).
double PoissonDensity(double x, double m);
// ln of m^x e^-m / Gamma(x + 1) for real x >= 0, m >= 0 (R's dpois_raw on the log scale).
double PoissonTermLog(double x, double m);
// ln of the binomial term C(n, x) p^x q^(n - x) for real 0 <= x <= n, q = 1 - p given
// separately (R's dbinom_raw on the log scale): Loader's saddle-point form.
double BinomialTermLog(double x, double n, double p, double q);
// x^a y^b / B(a, b) for a, b > 0 and y = 1 - x given separately (so that neither loses
// digits when the other is near 1).
double BetaFront(double a, double b, double x, double y);
// ln(1 - e^v) for v <= 0, accurate on both sides of v = -ln 2 (M. Maechler, "Accurately
// computing log(1 - exp(-|a|))", a note with the Rmpfr package, 2012).
double Log1MinusExp(double v);
// ln(1 + t) - t, accurate for small t.
double Log1pMinusT(double t);

} // namespace Numerics
