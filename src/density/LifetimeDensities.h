#pragma once
// Densities of named lifetime distributions and moment fits of three of them, for fitted curves.
// Parameters are arrays used from element 1, in the order of each name:
//   "Normal" mean, sd | "Standard Normal" none | "Exponential" mean | "Weibull 2" shape, scale |
//   "Weibull 3" shape, scale, location | "Weibull Mixture" p, shape1, shape2, scale1, scale2 |
//   "Weibull Mixture Common" p, shape, scale1, scale2 | "Weibull Multiplicative" and
//   "Weibull Competing Risk" shape1, shape2, scale1, scale2 | "Inverse Weibull" scale, shape.
#include <string_view>
#include <vector>

namespace Reliability {

// The density of the named distribution at x, the formula applied as it stands for every x. Where
// it has no finite value (a zero spread or scale, a negative base to a fractional power, zero to a
// negative power, too few parameters) the result is NaN, which callers skip. A name that is not in
// the list gives 0.
double DensityFunction(std::string_view name, double x, const std::vector<double>& parameters);

// Moment fit from the sample mean and standard deviation (divisor n - 1) of data elements 1..n:
// "Normal" (mean, sd), "Standard Normal" (0, 1), "Exponential" (mean). Any other name leaves the
// parameters as they are.
void FitDensity(std::string_view name, const std::vector<double>& data, std::vector<double>& parameters);

} // namespace Reliability
