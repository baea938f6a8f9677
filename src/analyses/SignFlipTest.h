#pragma once
// The exact sign-flip test of a hypothesised centre mu0: under the null hypothesis each
// deviation from mu0 is as likely positive as negative, so the sum of the positive
// deviations is distributed as a sum of the absolute deviations with random signs. The
// deviations are put on a lattice whose unit is the smallest gap between two absolute
// deviations; the distribution of the lattice sum comes from its characteristic function on
// a grid of points and one inverse Fourier transform. Values are used from index 1; at
// least one is needed. Counted values give the test of their expanded values (each value
// its count times), to the last bit: each value's factor is multiplied in its count times.
#include "analyses/Alternative.h"
#include "numerics/CountedValues.h"

#include <string>
#include <vector>

namespace Inference {

struct SignFlip {
    // The largest grid computed; a larger one is reported as too large.
    static constexpr int GridLimit = 4096;

    double n = 0; // observations, a whole number
    // The sum of the deviations above mu0, unrounded.
    double S = 0;
    // The total of the deviations in lattice units, and the observed sum in those units.
    double T = 0, s = 0;
    // The grid size: the smallest power of two above 2T; 0 when T is not finite.
    double grid = 0;
    // Refused when the grid would exceed GridLimit (or T is not finite): no P value then.
    enum class Outcome { Computed, TooLarge };
    Outcome outcome = Outcome::Computed;
    double p = 1;
    // Seconds spent evaluating the characteristic function.
    double seconds = 0;
};

SignFlip SignFlipTest(const Numerics::CountedValues& x, double mu0, Alternative alternative);
SignFlip SignFlipTest(const std::vector<double>& x, double mu0, Alternative alternative);

// Three lines (n, S, the exact P value) or the too-large message.
std::string SignFlipText(const SignFlip& test);
// The grid size, then " / " and the seconds when the test was computed.
std::string SignFlipTiming(const SignFlip& test);

} // namespace Inference
