#pragma once
// Random variates from the platform's uniform random numbers (Platform::Rnd).
#include <cstdint>

namespace Numerics {

// One normal variate with the given mean and standard deviation, by the polar method; only
// the first variate of each accepted pair is used.
double RndNormal(double mean, double sd);
// The sum of n throws of a six-sided die; 0 when n <= 0.
std::int64_t DiceSum(int n);

} // namespace Numerics
