#pragma once
// The probability distributions with one set of choices throughout: the density (or mass),
// the distribution function and the quantile, each tail on request and probabilities as they
// are or as their natural logarithms. A tail is always computed directly, never as one less
// the other, and a logarithm without passing through the probability, so that a tail keeps its
// relative precision far beyond the smallest double (log probabilities to -1e5 and below).
// Degrees of freedom and shapes are real numbers wherever the distribution allows it.
// One limit: where a shape is 1e5 or more against a small one (the gamma's uniform expansion,
// the beta's sum of gamma tails, so also t beyond 2e5 degrees of freedom) a logarithm is that
// of the probability, and holds only down to the smallest double.
//
// Domain: a parameter out of range (a non-positive scale, shape or degrees of freedom, a
// probability of success outside [0, 1]) gives NaN, as does a NaN argument.

namespace Numerics {

// Which probability a distribution function gives or a quantile takes: the lower tail
// P(X <= x) or the upper P(X > x), and the probability itself or its natural logarithm.
struct TailChoice {
    bool Lower = true;
    bool Log = false;
};
inline constexpr TailChoice LowerTail{true, false};
inline constexpr TailChoice UpperTail{false, false};
inline constexpr TailChoice LogLowerTail{true, true};
inline constexpr TailChoice LogUpperTail{false, true};

// --- The standard normal --------------------------------------------------------------------
// Tails by Cody's rational Chebyshev approximations (W. J. Cody, "Rational Chebyshev
// approximations for the error function", Mathematics of Computation 23, 1969, 631-637), the
// logarithm of a far tail from the same approximation without forming the exponential.
// Quantile by Wichura's AS 241 (M. J. Wichura, "The percentage points of the normal
// distribution", Applied Statistics 37, 1988, 477-484), from the logarithm of the probability
// where that is given, with Newton steps on the log tail where AS 241 is no longer exact
// (tails below 1e-11 given as logarithms).
double NormalDensity(double x, bool log = false);
double NormalProbability(double x, TailChoice tail = {});
double NormalQuantile(double p, TailChoice tail = {});

// --- Gamma (shape, scale), chi-square, exponential --------------------------------------------
// The regularized incomplete gamma function: the series for P(a, x) below x = a + 1, Legendre's
// continued fraction for Q(a, x) above it, evaluated by the modified Lentz method
// (W. J. Lentz, "Generating Bessel functions in Mie scattering calculations using continued
// fractions", Applied Optics 15, 1976, 668-671; I. J. Thompson and A. R. Barnett, "Coulomb and
// Bessel functions of complex arguments and order", Journal of Computational Physics 64, 1986,
// 490-509), each front factor x^a e^-x / Gamma(a) formed from Stirling's error and the deviance
// as C. Loader does for the Poisson ("Fast and accurate computation of binomial probabilities",
// 2000); for a >= 1e5 Temme's uniform asymptotic expansion (N. M. Temme, "On the computation of
// the incomplete gamma functions for large values of the parameters", in Algorithms for
// Approximation, Mason and Cox eds., 1987, 479-489). Densities as R's dgamma, on Loader's
// Poisson term.
double GammaDensity(double x, double shape, double scale = 1, bool log = false);
double GammaProbability(double x, double shape, double scale = 1, TailChoice tail = {});
double GammaQuantile(double p, double shape, double scale = 1, TailChoice tail = {});
double ChiSquareDensity(double x, double df, bool log = false);
double ChiSquareProbability(double x, double df, TailChoice tail = {});
double ChiSquareQuantile(double p, double df, TailChoice tail = {});
// The exponential of the given rate (mean 1/rate), in closed form with expm1 and log1p.
double ExponentialDensity(double x, double rate = 1, bool log = false);
double ExponentialProbability(double x, double rate = 1, TailChoice tail = {});
double ExponentialQuantile(double p, double rate = 1, TailChoice tail = {});

// --- Beta, Student's t, F ---------------------------------------------------------------------
// The regularized incomplete beta function I_x(a, b) by its continued fraction (Abramowitz and
// Stegun, Handbook of Mathematical Functions, 1964, 26.5.8) under the modified Lentz method
// (Thompson and Barnett 1986, above), on the side x < (a + 1)/(a + b + 2) where it converges
// fast and the other by symmetry; the front factor x^a y^b / B(a, b) by Loader's binomial
// form (C. Loader 2000). Where one shape is at least 1e5 and the other at most 50 the tails are
// a short sum of gamma tails (the expansion of ln x about 1). t and F are their beta tails:
// P(|T| > t) = I_{n/(n+t^2)}(n/2, 1/2), P(F > x) = I_{n/(n+mx)}(n/2, m/2). Densities as R's dt,
// df and dbeta (C. Loader's saddle-point forms). Quantiles by bisection on the tail on the
// side of the given probability (on its logarithm where that is given), to adjacent doubles
// or a relative width of 1e-15.
double BetaDensity(double x, double a, double b, bool log = false);
double BetaProbability(double x, double a, double b, TailChoice tail = {});
double BetaQuantile(double p, double a, double b, TailChoice tail = {});
double StudentsDensity(double t, double df, bool log = false);
double StudentsProbability(double t, double df, TailChoice tail = {});
double StudentsQuantile(double p, double df, TailChoice tail = {});
double FDensity(double x, double df1, double df2, bool log = false);
double FProbability(double x, double df1, double df2, TailChoice tail = {});
double FQuantile(double p, double df1, double df2, TailChoice tail = {});

// --- Uniform on [a, b] ------------------------------------------------------------------------
double UniformDensity(double x, double a = 0, double b = 1, bool log = false);
double UniformProbability(double x, double a = 0, double b = 1, TailChoice tail = {});
double UniformQuantile(double p, double a = 0, double b = 1, TailChoice tail = {});

// --- Discrete: binomial, Poisson, hypergeometric ----------------------------------------------
// Masses by Loader's saddle-point expansion (C. Loader, "Fast and accurate computation of
// binomial probabilities", 2000): Stirling's error and the deviance term, never a product of
// factorials; a k that is not whole has mass 0. The binomial and Poisson distribution functions
// are their beta and gamma tails (P(X <= k) = I_{1-p}(n - k, k + 1) and Q(k + 1, mu)); the
// hypergeometric sums the terms beyond the mass at k, each the one before times a ratio, from
// the side of the smaller tail (as R's phyper, after C. Loader's pdhyper). Quantiles are the
// smallest k whose tail reaches the probability, by bisection over the whole numbers.
// Hypergeometric: `white` and `black` balls in the urn, `drawn` drawn, k the white among them.
double BinomialMass(double k, double n, double p, bool log = false);
double BinomialProbability(double k, double n, double p, TailChoice tail = {});
double BinomialQuantile(double probability, double n, double p, TailChoice tail = {});
double PoissonMass(double k, double mu, bool log = false);
double PoissonProbability(double k, double mu, TailChoice tail = {});
double PoissonQuantile(double probability, double mu, TailChoice tail = {});
double HypergeometricMass(double k, double white, double black, double drawn, bool log = false);
double HypergeometricProbability(double k, double white, double black, double drawn, TailChoice tail = {});
double HypergeometricQuantile(double probability, double white, double black, double drawn, TailChoice tail = {});

// --- Studentized range ------------------------------------------------------------------------
// The range of `means` normal means over an independent standard error of df degrees of
// freedom (StudentizedRange.h): the double integral of D. E. Copenhaver and B. Holland
// ("Computation of the distribution of the maximum studentized range statistic with application
// to multiple comparisons of means", Journal of Statistical Computation and Simulation 30, 1988,
// 1-15) by adaptive Gauss-Legendre quadrature, good to about 1e-11 absolute (so neither tail
// nor its logarithm holds relative digits below that); the quantile from the first
// approximation of AS 190 (R. E. Lund and J. R. Lund, Applied Statistics 32, 1983, 204-210)
// refined by secant steps.
double StudentizedRangeProbability(double q, double means, double df, TailChoice tail = {});
double StudentizedRangeQuantile(double p, double means, double df, TailChoice tail = {});

} // namespace Numerics
