#pragma once
// The samples of the Random Numbers window and the number pattern they are written with.
#include <string>
#include <vector>

namespace RandomSample {

enum class Distribution { Normal, Uniform, Exponential };

struct Settings {
    Distribution Kind = Distribution::Normal;
    double Mean = 0.0, StandardDeviation = 1.0; // normal
    double Lower = 0.0, Upper = 1.0;            // uniform: each term
    bool Integer = false;                       // uniform: whole-number terms
    int Terms = 1;                              // uniform: terms summed per value
    double ExponentialMean = 1.0;
    int Count = 5;
};

// Count values from the platform's uniform random numbers, used from index 1 (element 0
// holds 0).
std::vector<double> Draw(const Settings& settings);

// The pattern of a sample of standard deviation s: three significant decimals of s, from
// "-0" (s of 100 or more, 0, or not finite) to "-0.00000".
std::string Pattern(double s);

} // namespace RandomSample
