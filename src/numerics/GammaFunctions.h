#pragma once
// The logarithms of the gamma and beta functions, safe to call from several threads at once
// (std::lgamma is not: it writes the process-wide sign of Gamma, signgam).

namespace Numerics {

// ln |Gamma(x)|, to a few units in the last place for x > 0. From the C library's reentrant
// lgamma_r, which keeps the sign in a local instead of signgam; its algorithm is fdlibm's
// e_lgamma_r.c (Sun Microsystems, 1993): rational approximations about the zeros at 1 and 2
// and on [2, 8], Stirling's series beyond.
double GammaLog(double x);
// ln B(a, b) = ln Gamma(a) + ln Gamma(b) - ln Gamma(a + b) for a, b > 0, without the
// cancellation of that sum when a or b is large: where the smaller is at least 10 (or the
// larger is), Stirling's formula is written out and only its error terms (StirlingError) are
// subtracted. The arrangement is R's lbeta (R Core Team, nmath/lbeta.c, after W. Fullerton's
// SLATEC dlbeta, 1980); the error of Stirling's formula is its asymptotic series (Abramowitz and
// Stegun, Handbook of Mathematical Functions, 1964, 6.1.41).
double BetaLog(double a, double b);

} // namespace Numerics
