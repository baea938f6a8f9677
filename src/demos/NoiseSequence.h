#pragma once
// Coloured noise for the noise melodies: white (uniform or summed), pink (the Voss
// generators over k rows) and brown (random walks), from the platform's uniform random
// numbers or, with dice, from throws of a six-sided die.
#include <vector>

namespace NoiseSequence {

enum class Method { Uniform, Sum, Voss, VossMcCartney, VossMcCartneyWhite, Discrete, Continuous };

// N values used from index 1 (element 0 holds 0), N = 2^k. With dice every single uniform
// draw becomes one die throw (a whole number 1 to 6); brown noise ignores it.
std::vector<double> Generate(Method method, int k, bool dice);

// The 1-based position of the lowest set bit of a > 0: 1 for odd a, 3 for a = 4.
int LeadingZeros(int a);

// True when the method writes whole numbers whatever the dice (the discrete walk).
bool WholeNumbers(Method method);

} // namespace NoiseSequence
