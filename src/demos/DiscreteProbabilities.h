#pragma once
// The three probabilities of the binomial and Poisson calculator: P(X = x), P(X >= x) and
// P(X <= x). Each costs a time that does not grow with x, so that a typed value of a
// billion answers as fast as a typed 5.
#include <optional>

namespace DiscreteProbabilities {

struct Tails {
    double Exact;   // P(X = x)
    double AtLeast; // P(X >= x)
    double AtMost;  // P(X <= x)
};

// X binomial with n trials and success probability p (clamped to [0, 1]).
Tails Binomial(int x, int n, double p);
// X Poisson with mean lambda; none for a negative lambda. A fractional x counts the whole
// numbers on its side: P(X = x) = 0, P(X >= x) = P(X >= ceil x), P(X <= x) = P(X <= floor x).
std::optional<Tails> Poisson(double x, double lambda);

} // namespace DiscreteProbabilities
