// The masses, distribution functions and quantiles of the binomial, Poisson and
// hypergeometric distributions of Distributions.h (masses as R's dbinom, dpois and dhyper).

#include "numerics/Distributions.h"

#include "numerics/LogDensities.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Numerics {

namespace {

// A count read from a double: a value within 1e-7 of a whole number is that number (a k
// formed by arithmetic on whole numbers may miss it by a few units of rounding).
double WholeBelow(double k) { return std::floor(k + 1e-7); }
bool NotWholeCount(double v) { return std::fabs(v - std::nearbyint(v)) > 1e-7 * std::max(1.0, std::fabs(v)); }

// The probability 0 or 1 in the chosen form.
double Certain(bool one, TailChoice tail)
{
    if (tail.Log) return one ? 0 : -HUGE_VAL;
    return one ? 1 : 0;
}

double MassValue(double logValue, bool log) { return log ? logValue : std::exp(logValue); }
double MassZero(bool log) { return log ? -HUGE_VAL : 0.0; }

// Whether white and black balls and a number drawn make no urn.
bool NoUrn(double white, double black, double drawn)
{
    return white < 0 || black < 0 || drawn < 0 || drawn > white + black || NotWholeCount(white) || NotWholeCount(black) || NotWholeCount(drawn);
}

bool OutOfRange(double p, TailChoice tail) { return tail.Log ? p > 0 : (p < 0 || p > 1); }

// The smallest whole k in [lo, hi] (hi may be infinite) whose tail reaches p: P(X <= k) >= p for
// a lower tail, P(X > k) <= p for an upper one, each compared in the form given.
template <class TailAt>
double SmallestReaching(const TailAt& tailAt, double p, TailChoice tail, double lo, double hi)
{
    const auto reached = [&](double k) {
        const double value = tailAt(k, tail);
        return tail.Lower ? value >= p : value <= p;
    };
    if (reached(lo)) return lo;
    // Bracket: (below, above] with reached(above).
    double below = lo;
    double above = hi;
    if (std::isinf(hi)) {
        double step = 1;
        above = lo + step;
        for (int i = 0; i < 1100 && !reached(above); ++i) {
            below = above;
            step *= 2;
            above = lo + step;
        }
    }
    while (above - below > 1) { // halves a whole-number gap: at most about 1100 turns
        const double mid = std::floor(below + (above - below) / 2);
        if (reached(mid)) above = mid;
        else below = mid;
    }
    return above;
}

// A quantile's answer at the ends: the bottom or the top of the support when the probability
// asked for is 0 or 1; NaN when there is none.
bool AtEnd(double p, TailChoice tail, double bottom, double top, double& end)
{
    if (std::isnan(p) || OutOfRange(p, tail)) {
        end = NAN;
        return true;
    }
    const bool nothing = tail.Log ? p == -HUGE_VAL : p == 0;
    const bool everything = tail.Log ? p == 0 : p == 1;
    if (!nothing && !everything) return false;
    end = (tail.Lower == everything) ? top : bottom;
    return true;
}

} // namespace

// P(X <= k) = I_{1-p}(n - k, k + 1), the upper tail of the beta law of (k + 1, n - k) at p.
double BinomialProbability(double k, double n, double p, TailChoice tail)
{
    if (std::isnan(k) || std::isnan(n) || std::isnan(p)) return k + n + p;
    if (n < 0 || NotWholeCount(n) || p < 0 || p > 1) return NAN;
    n = std::nearbyint(n);
    k = WholeBelow(k);
    if (k < 0) return Certain(!tail.Lower, tail);
    if (k >= n) return Certain(tail.Lower, tail);
    return BetaProbability(p, k + 1, n - k, TailChoice{!tail.Lower, tail.Log});
}

double BinomialQuantile(double probability, double n, double p, TailChoice tail)
{
    if (std::isnan(n) || std::isnan(p) || n < 0 || NotWholeCount(n) || p < 0 || p > 1) return NAN;
    n = std::nearbyint(n);
    double end = 0;
    if (AtEnd(probability, tail, 0, n, end)) return end;
    const auto at = [n, p](double k, TailChoice t) { return BinomialProbability(k, n, p, t); };
    return SmallestReaching(at, probability, tail, 0, n);
}

// P(X <= k) = Q(k + 1, mu), the upper tail of the gamma law of shape k + 1 at mu.
double PoissonProbability(double k, double mu, TailChoice tail)
{
    if (std::isnan(k) || std::isnan(mu)) return k + mu;
    if (mu < 0) return NAN;
    k = WholeBelow(k);
    if (k < 0) return Certain(!tail.Lower, tail);
    if (mu == 0 || std::isinf(k)) return Certain(tail.Lower, tail);
    return GammaProbability(mu, k + 1, 1, TailChoice{!tail.Lower, tail.Log});
}

double PoissonQuantile(double probability, double mu, TailChoice tail)
{
    if (std::isnan(mu) || mu < 0) return NAN;
    double end = 0;
    if (AtEnd(probability, tail, 0, mu == 0 ? 0 : HUGE_VAL, end)) return end;
    const auto at = [mu](double k, TailChoice t) { return PoissonProbability(k, mu, t); };
    return SmallestReaching(at, probability, tail, 0, HUGE_VAL);
}

// From the side of the smaller tail, the mass at k times 1 + the sum of the ratios of the
// masses beyond it to the mass at k (each the one before times a ratio of whole numbers),
// summed until a term no longer counts (R's phyper and pdhyper).
double HypergeometricProbability(double k, double white, double black, double drawn, TailChoice tail)
{
    if (std::isnan(k) || std::isnan(white) || std::isnan(black) || std::isnan(drawn)) return k + white + black + drawn;
    if (NoUrn(white, black, drawn))
        return NAN;
    double x = WholeBelow(k);
    double nr = std::nearbyint(white), nb = std::nearbyint(black);
    const double n = std::nearbyint(drawn);
    bool lower = tail.Lower;
    if (x * (nr + nb) > n * nr) { // above the mean: the other tail, counted in black balls
        std::swap(nr, nb);
        x = n - x - 1;
        lower = !lower;
    }
    const TailChoice side{lower, tail.Log};
    if (x < 0 || x < n - nb) return Certain(!side.Lower, side);
    if (x >= nr || x >= n) return Certain(side.Lower, side);
    const double logMass = HypergeometricMass(x, nr, nb, n, true);
    if (logMass == -HUGE_VAL) return Certain(!side.Lower, side);
    long double sum = 0, term = 1;
    for (double i = x; i > 0 && term >= std::numeric_limits<double>::epsilon() * sum; --i) {
        term *= i * (nb - n + i) / (n + 1 - i) / (nr + 1 - i);
        sum += term;
    }
    const double logTail = logMass + std::log1p(static_cast<double>(sum));
    if (side.Lower) return tail.Log ? logTail : std::exp(logTail);
    if (tail.Log) return Log1MinusExp(logTail);
    return 0.5 - std::exp(logTail) + 0.5;
}

double HypergeometricQuantile(double probability, double white, double black, double drawn, TailChoice tail)
{
    if (std::isnan(white) || std::isnan(black) || std::isnan(drawn)) return white + black + drawn;
    if (NoUrn(white, black, drawn))
        return NAN;
    const double bottom = std::max(0.0, drawn - black), top = std::min(drawn, white);
    double end = 0;
    if (AtEnd(probability, tail, bottom, top, end)) return end;
    const auto at = [=](double k, TailChoice t) { return HypergeometricProbability(k, white, black, drawn, t); };
    return SmallestReaching(at, probability, tail, bottom, top);
}

double BinomialMass(double k, double n, double p, bool log)
{
    if (std::isnan(k) || std::isnan(n) || std::isnan(p)) return k + n + p;
    if (p < 0 || p > 1 || n < 0 || NotWholeCount(n)) return NAN;
    if (NotWholeCount(k) || k < 0 || !std::isfinite(k)) return MassZero(log);
    return MassValue(BinomialTermLog(std::nearbyint(k), std::nearbyint(n), p, 1 - p), log);
}

double PoissonMass(double k, double mu, bool log)
{
    if (std::isnan(k) || std::isnan(mu)) return k + mu;
    if (mu < 0) return NAN;
    if (NotWholeCount(k) || k < 0 || !std::isfinite(k)) return MassZero(log);
    return MassValue(PoissonTermLog(std::nearbyint(k), mu), log);
}

double HypergeometricMass(double k, double white, double black, double drawn, bool log)
{
    if (std::isnan(k) || std::isnan(white) || std::isnan(black) || std::isnan(drawn)) return k + white + black + drawn;
    if (NoUrn(white, black, drawn))
        return NAN;
    if (k < 0 || NotWholeCount(k)) return MassZero(log);
    k = std::nearbyint(k);
    if (drawn < k || white < k || drawn - k > black) return MassZero(log);
    if (drawn == 0) return k == 0 ? (log ? 0 : 1) : MassZero(log);
    const double total = white + black;
    const double p = drawn / total, q = (total - drawn) / total;
    const double p1 = BinomialTermLog(k, white, p, q);
    const double p2 = BinomialTermLog(drawn - k, black, p, q);
    const double p3 = BinomialTermLog(drawn, total, p, q);
    return MassValue(p1 + p2 - p3, log);
}

} // namespace Numerics
