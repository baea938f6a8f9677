#include "demos/DiscreteProbabilities.h"

#include "numerics/DiscreteDistributions.h"
#include "numerics/LogDensities.h"

#include <algorithm>
#include <cmath>

namespace DiscreteProbabilities {

namespace {

// Up to here the library's recurrence, which takes x steps, is used for P(X = x).
constexpr int kLongestRecurrence = 1000;

// P(X = x) for X binomial, 0 < p < 1.
double BinomialPoint(int x, int n, double p)
{
    if (x < 0 || x > n) return 0.0;
    if (x <= kLongestRecurrence || x == n) return Numerics::Binomial(x, n, p);
    // C(n, x) p^x q^(n-x) = n / (x (n - x)) * p^x q^(n-x) / B(x, n - x).
    const double k = x, m = n;
    return Numerics::BetaFront(k, m - k, p, 1.0 - p) * m / (k * (m - k));
}

} // namespace

Tails Binomial(int x, int n, double p)
{
    p = std::max(std::min(p, 1.0), 0.0);
    double exact = 0.0, atMost = 0.0;
    if (p == 1.0) {
        // The library's recurrences divide by 1 - p: every trial succeeds, X = n.
        exact = x == n && x >= 0 ? 1.0 : 0.0;
        atMost = x >= n ? 1.0 : 0.0;
    } else if (p == 0.0) {
        // X = 0 (or below every x when n < 0, where every x >= 0 lies above n).
        exact = x == 0 && n >= 0 ? 1.0 : 0.0;
        atMost = x >= 0 || x > n ? 1.0 : 0.0;
    } else {
        exact = BinomialPoint(x, n, p);
        atMost = Numerics::BinomialCumulative(x, n, p);
    }
    return {exact, exact + (1.0 - atMost), atMost};
}

std::optional<Tails> Poisson(double x, double lambda)
{
    if (lambda < 0.0) return std::nullopt;
    // Below 0 lies no value of X.
    if (x < 0.0) return Tails{0.0, 1.0, 0.0};
    const double below = std::floor(x);
    const double exactBelow = Numerics::PoissonExact(lambda, below);
    const double atMost = exactBelow + (1.0 - Numerics::PoissonCumulative(lambda, below));
    if (below == x) return Tails{exactBelow, Numerics::PoissonCumulative(lambda, x), atMost};
    return Tails{0.0, Numerics::PoissonCumulative(lambda, std::ceil(x)), atMost};
}

} // namespace DiscreteProbabilities
