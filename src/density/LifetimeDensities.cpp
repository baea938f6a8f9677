/*
 * Evaluates a lifetime density chosen by name and fits three of them by moments. DensityFunction
 * looks the name up in a table that pairs it with a formula and a parameter count, checks the
 * array length once, and turns an infinite result into NaN, so the formulas index their parameters
 * unchecked. FitDensity writes arrays in the layout the formulas read, with element 0 a filler.
 */
#include "density/LifetimeDensities.h"

#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/TextEquality.h"

#include <array>
#include <cmath>
#include <limits>

namespace Reliability {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

using Parameters = std::vector<double>;

// Two-parameter Weibull density with shape b and scale e, and its survival function.
double Weibull(double x, double b, double e)
{
    // At x = 0 a shape below 1 makes the power infinite, while shape 1 gives the finite 1 / e.
    return (b / e) * std::pow(x / e, b - 1) * std::exp(-std::pow(x / e, b));
}

double WeibullSurvival(double x, double b, double e) { return std::exp(-std::pow(x / e, b)); }

double Normal(double x, const Parameters& p)
{
    return std::exp(-std::pow((x - p[1]) / p[2], 2) / 2) / (p[2] * std::sqrt(2 * Pi));
}

double StandardNormal(double x, const Parameters&) { return std::exp(-std::pow(x, 2) / 2) / std::sqrt(2 * Pi); }

double Exponential(double x, const Parameters& p) { return std::exp(-x / p[1]) / p[1]; }

double Weibull2(double x, const Parameters& p) { return Weibull(x, p[1], p[2]); }

double Weibull3(double x, const Parameters& p) { return Weibull(x - p[3], p[1], p[2]); }

double WeibullMixture(double x, const Parameters& p)
{
    // Shapes come before scales, so the first component reads elements 2 and 4, the second 3 and
    // 5.
    return p[1] * Weibull(x, p[2], p[4]) + (1 - p[1]) * Weibull(x, p[3], p[5]);
}

double WeibullMixtureCommon(double x, const Parameters& p)
{
    return p[1] * Weibull(x, p[2], p[3]) + (1 - p[1]) * Weibull(x, p[2], p[4]);
}

// The larger of two independent Weibull lifetimes.
double WeibullMultiplicative(double x, const Parameters& p)
{
    // With a shape below 1 the formula would multiply an infinite density by 1 - 1 = 0 and give
    // NaN.
    if (x == 0) return 0;
    return Weibull(x, p[1], p[3]) * (1 - WeibullSurvival(x, p[2], p[4]))
           + Weibull(x, p[2], p[4]) * (1 - WeibullSurvival(x, p[1], p[3]));
}

// The smaller of two independent Weibull lifetimes: the hazards add.
double WeibullCompetingRisk(double x, const Parameters& p)
{
    if (x == 0) return 0;
    const double b1 = p[1], b2 = p[2], e1 = p[3], e2 = p[4];
    // The exponential is the chance that both outlast x; the bracket is the sum of their hazards.
    return std::exp(-std::pow(x / e1, b1) - std::pow(x / e2, b2))
           * ((b1 / e1) * std::pow(x / e1, b1 - 1) + (b2 / e2) * std::pow(x / e2, b2 - 1));
}

double InverseWeibull(double x, const Parameters& p)
{
    const double e = p[1], b = p[2];
    // Scale comes first here, unlike in Weibull2. At x = 0 the formula yields NaN.
    return b * e * std::pow(e / x, b - 1) * std::exp(-std::pow(e / x, b)) / std::pow(x, 2);
}

struct Distribution {
    std::string_view Name;
    // Must equal the highest element the formula reads, as the length check relies on it.
    int ParameterCount;
    double (*Density)(double, const Parameters&);
};

constexpr std::array<Distribution, 10> Distributions{{
    {"Normal", 2, Normal},
    {"Standard Normal", 0, StandardNormal},
    {"Exponential", 1, Exponential},
    {"Weibull 2", 2, Weibull2},
    {"Weibull 3", 3, Weibull3},
    {"Weibull Mixture", 5, WeibullMixture},
    {"Weibull Mixture Common", 4, WeibullMixtureCommon},
    {"Weibull Multiplicative", 4, WeibullMultiplicative},
    {"Weibull Competing Risk", 4, WeibullCompetingRisk},
    {"Inverse Weibull", 2, InverseWeibull},
}};

} // namespace

double DensityFunction(std::string_view name, double x, const std::vector<double>& parameters)
{
    for (const Distribution& distribution : Distributions) {
        if (!Text::Equals(name, distribution.Name)) continue;
        // Two parameters need elements 0 to 2; a count of 0 accepts even an empty array.
        if (distribution.ParameterCount > 0 && UBound(parameters) < distribution.ParameterCount) return NotANumber;
        const double density = distribution.Density(x, parameters);
        return std::isfinite(density) ? density : NotANumber;
    }
    return 0;
}

void FitDensity(std::string_view name, const std::vector<double>& data, std::vector<double>& parameters)
{
    if (Text::Equals(name, "Normal"))
        parameters = {0, Numerics::Mean(data), Numerics::StandardDeviation(data)};
    else if (Text::Equals(name, "Standard Normal"))
        parameters = {0, 0, 1};
    else if (Text::Equals(name, "Exponential"))
        parameters = {0, Numerics::Mean(data)};
}

} // namespace Reliability
