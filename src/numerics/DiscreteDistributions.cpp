#include "numerics/DiscreteDistributions.h"

#include "numerics/ContinuousDistributions.h"
#include "numerics/LogDensities.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace Numerics {

namespace {

// A Double with a separate binary exponent, value m * 2^e, so that the binomial recurrence
// neither underflows nor overflows for large n. The exponent moves only when m leaves
// [2^-500, 2^500], by powers of two, which are exact: while the plain recurrence stays in the
// normal range, every operation rounds exactly as it would there.
class Scaled {
public:
    explicit Scaled(double m) : m_(m) {}

    static Scaled Power(double base, int n)
    {
        const double plain = std::pow(base, n);
        if (base == 0.0 || (std::isfinite(plain) && std::fabs(plain) >= DBL_MIN)) return Scaled(plain);
        // The plain power under- or overflows: square and multiply, renormalising as we go.
        Scaled result(1.0);
        Scaled square(base);
        square.Normalise();
        for (unsigned bits = static_cast<unsigned>(n); bits != 0; bits >>= 1) {
            if (bits & 1u) result.Multiply(square);
            if (bits > 1) square.Multiply(square);
        }
        return result;
    }

    // e^logValue, split into a power of two and a factor.
    static Scaled FromLog(double logValue)
    {
        constexpr double ln2 = 0.693147180559945309417232121458;
        const double twos = std::floor(logValue / ln2);
        Scaled result(std::exp(logValue - twos * ln2));
        result.e_ = static_cast<std::int64_t>(twos);
        result.Normalise();
        return result;
    }

    void Multiply(double f)
    {
        m_ *= f;
        Normalise();
    }

    void Divide(double f)
    {
        m_ /= f;
        Normalise();
    }

    void Add(const Scaled& other)
    {
        if (e_ == other.e_) {
            m_ += other.m_;
        } else if (other.m_ != 0.0) {
            if (m_ == 0.0) {
                *this = other;
                return;
            }
            int ea = 0, eb = 0;
            const double ma = std::frexp(m_, &ea);
            const double mb = std::frexp(other.m_, &eb);
            std::int64_t ta = e_ + ea, tb = other.e_ + eb;
            double big = ma, small = mb;
            if (ta < tb) {
                std::swap(big, small);
                std::swap(ta, tb);
            }
            m_ = big + std::ldexp(small, static_cast<int>(std::max<std::int64_t>(tb - ta, -2100)));
            e_ = ta;
        }
        Normalise();
    }

    double Value() const
    {
        if (e_ == 0) return m_;
        return std::ldexp(m_, static_cast<int>(std::clamp<std::int64_t>(e_, -4000, 4000)));
    }

private:
    void Multiply(const Scaled& other)
    {
        m_ *= other.m_;
        e_ += other.e_;
        Normalise();
    }

    void Normalise()
    {
        constexpr double low = 0x1p-500, high = 0x1p500;
        const double a = std::fabs(m_);
        if (a != 0.0 && std::isfinite(a) && (a < low || a > high)) {
            int shift = 0;
            m_ = std::frexp(m_, &shift);
            e_ += shift;
        }
    }

    double m_;
    std::int64_t e_ = 0;
};

// One step of the binomial recurrence: P(X = i) from P(X = i - 1).
void NextBinomialTerm(Scaled& term, double i, double n, double p)
{
    term.Multiply(n - i + 1);
    term.Multiply(p);
    term.Divide(i * (1.0 - p));
}

// P(X = 0) = (1 - p)^n. Rounding 1 - p costs up to 1.1e-16 relative, which the power
// multiplies by n: past a thousand trials the power is taken as exp(n ln(1 - p)) instead.
Scaled NoSuccesses(double n, double p)
{
    if (n <= 1000) return Scaled::Power(1.0 - p, static_cast<int>(n));
    return Scaled::FromLog(n * std::log1p(-p));
}

bool WholeNonNegative(double k) { return k >= 0.0 && std::floor(k) == k; }

// Sums from 0 run over k + 1 terms: past this many, the lower tail is summed from k outwards
// instead, where the terms fall off geometrically, so that a binomial of a billion trials costs
// a few hundred thousand terms rather than a billion.
constexpr int kLongestSum = 2000;

// P(X = k) for 0 < k < n, in Loader's form (no cancellation for large n).
double BinomialPoint(double k, double n, double p)
{
    constexpr double twoPi = 6.283185307179586476925286766559;
    const double x = k, m = n, y = m - x;
    const double exponent = StirlingError(m) - StirlingError(x) - StirlingError(y) - Deviance(x, m * p) -
                            Deviance(y, m * (1 - p));
    return std::exp(exponent) * std::sqrt(m / (twoPi * x * y));
}

// P(X <= k) for large k: the terms from k down (or, when k lies above the mean, 1 less the
// terms from k + 1 up) until they no longer change the sum.
double BinomialLowerTailFromK(double k, double n, double p)
{
    const double q = 1 - p;
    const bool below = k <= n * p;
    // Every value lies at or below n.
    if (!below && k >= n) return 1.0;
    double i = below ? k : k + 1;
    double term = i == n ? std::pow(p, n) : BinomialPoint(i, n, p);
    double sum = 0.0;
    while (term > 0.0) {
        const double next = sum + term;
        if (next == sum) break;
        sum = next;
        if (below) {
            if (i == 0) break;
            term *= i * q / ((n - i + 1) * p); // P(X = i - 1) from P(X = i)
            --i;
        } else {
            if (i == n) break;
            term *= (n - i) * p / ((i + 1) * q); // P(X = i + 1) from P(X = i)
            ++i;
        }
    }
    return below ? sum : 1.0 - sum;
}

} // namespace

double Binomial(int k, int n, double p)
{
    if (k > n || k < 0) return 0.0;
    if (k == n) return std::pow(p, n);
    if (p == 1.0) return 0.0;
    Scaled term = NoSuccesses(n, p);
    for (int i = 1; i <= k; ++i) NextBinomialTerm(term, i, n, p);
    return term.Value();
}

double BinomialCumulative(double k, double n, double p)
{
    if (k > n) return 1.0;
    if (k < 0) return 0.0;
    if (p == 1.0) return k == n ? 1.0 : 0.0;
    if (k > kLongestSum && p > 0.0) return BinomialLowerTailFromK(k, n, p);
    Scaled term = NoSuccesses(n, p);
    Scaled sum = term;
    for (int i = 1; i <= k; ++i) {
        NextBinomialTerm(term, i, n, p);
        sum.Add(term);
    }
    return sum.Value();
}

void ExactConfidenceInterval(int k, int n, double& lower, double& upper)
{
    // Each end is the fourteenth midpoint: 2^-14 is the first width not above 0.0001.
    constexpr int halvings = 14;
    double lo = 0.0, hi = 1.0, mid = 0.5;
    for (int step = 0; step < halvings; ++step) {
        mid = (lo + hi) / 2.0;
        if (BinomialCumulative(k, n, mid) < 0.05)
            hi = mid;
        else
            lo = mid;
    }
    upper = mid;
    lo = 0.0;
    hi = 1.0;
    for (int step = 0; step < halvings; ++step) {
        mid = (lo + hi) / 2.0;
        if (1.0 - BinomialCumulative(k - 1, n, mid) < 0.05)
            lo = mid;
        else
            hi = mid;
    }
    lower = mid;
}

double PoissonExact(double mu, double k)
{
    if (!WholeNonNegative(k)) return 0.0;
    if (k <= 170.0) {
        const double front = std::exp(-mu);
        const double numerator = front * std::pow(mu, k);
        // Only while e^-mu and the product are normal numbers: a subnormal keeps too few digits.
        if (std::isfinite(numerator) && ((front >= DBL_MIN && numerator >= DBL_MIN) || mu == 0.0))
            return numerator / Factorial(static_cast<int>(k));
    }
    // Large k or mu: e^-mu, mu^k or k! leave the range of a Double, their quotient need not.
    if (mu <= 0.0) return 0.0;
    if (k == 0.0) return std::exp(-mu);
    return PoissonDensity(k, mu);
}

double PoissonCumulative(double mu, double k)
{
    if (!WholeNonNegative(k)) return 0.0;
    if (k == 0.0) return 1.0;
    // P(X >= k) is the lower incomplete gamma P(k, mu), computed directly: as 1 - Q it would
    // lose every tail below 1e-16.
    return GammaIncompleteLower(k, mu);
}

} // namespace Numerics
