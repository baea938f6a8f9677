/*
 * Checks the density formulas that DensityFunction selects by name, and the parameters that
 * FitDensity estimates from data. Both use one-based parameter arrays in the same order, so a
 * fitted array can go straight into the density. The tests compare with R, with values worked by
 * hand and with special cases in which one distribution reduces to another, and they pin down
 * which inputs give NaN.
 */
#include "density/LifetimeDensities.h"
#include "RReference.h"

#include "OneBased.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Reliability::DensityFunction;
using Reliability::FitDensity;

namespace {

const double RootTwoPi = std::sqrt(2 * 3.141592653589793);

} // namespace

TEST(DensityFunction, AgreesWithR)
{
    struct Case {
        std::string Name;
        std::vector<double> Parameters;
        const std::vector<double>* Expected;
    };
    const std::vector<Case> cases{
        {"Normal", {1.5, 0.8}, &RReference::NormalAt},
        {"Exponential", {2}, &RReference::ExponentialAt},
        {"Weibull 2", {1.7, 2}, &RReference::Weibull2At},
        {"Weibull 3", {1.7, 2, 0.3}, &RReference::Weibull3At},
        {"Weibull Mixture", {0.3, 1.7, 0.8, 2, 3}, &RReference::WeibullMixtureAt},
        {"Weibull Mixture Common", {0.3, 1.7, 2, 3}, &RReference::WeibullMixtureCommonAt},
        {"Weibull Multiplicative", {1.7, 0.8, 2, 3}, &RReference::WeibullMultiplicativeAt},
        {"Weibull Competing Risk", {1.7, 0.8, 2, 3}, &RReference::WeibullCompetingRiskAt},
        {"Inverse Weibull", {2, 1.7}, &RReference::InverseWeibullAt},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < RReference::LifetimeAt.size(); ++i) {
            const double x = RReference::LifetimeAt[i];
            const double expected = (*c.Expected)[i];
            // The tolerance is relative, so small densities far out in a tail are held to as many
            // digits as large ones.
            EXPECT_NEAR(DensityFunction(c.Name, x, OneBased(c.Parameters)), expected, 1e-14 * std::fabs(expected))
                << c.Name << " at " << x;
        }
    }
}

TEST(DensityFunction, WorkedValues)
{
    struct Case {
        std::string Name;
        std::vector<double> Parameters;
        double X, Expected;
    };
    const double e = std::exp(1.0);
    // These rows fix the parameter order. "Weibull 2" takes shape, then scale, but "Inverse
    // Weibull" takes scale first: at x = 2 = scale it gives 1.7 / 2 / e. The mixture takes the
    // weight, both shapes, then both scales, so weight 1 leaves shape 1.7 with scale 2, and weight
    // 0 leaves 0.8 with 3. An unknown name gives 0, not NaN, and the case of a name does not
    // matter.
    const std::vector<Case> cases{
        {"Standard Normal", {}, 0, 1 / RootTwoPi},
        {"Standard Normal", {5, 9}, 0, 1 / RootTwoPi}, // parameters are not read
        {"Normal", {0, 1}, 0, 1 / RootTwoPi},
        {"Normal", {0, 1}, 1.3, std::exp(-1.69 / 2) / RootTwoPi},
        {"Exponential", {2}, 0, 0.5},
        {"Exponential", {2}, 2, 0.5 / e},
        {"Exponential", {2}, -1, std::exp(0.5) / 2}, // no cut at the support
        {"Weibull 2", {1, 3}, 2, std::exp(-2.0 / 3) / 3},
        {"Weibull 3", {1.7, 2, 0}, 1.1, DensityFunction("Weibull 2", 1.1, OneBased({1.7, 2}))},
        {"Weibull Mixture", {1, 1.7, 0.8, 2, 3}, 1.1, DensityFunction("Weibull 2", 1.1, OneBased({1.7, 2}))},
        {"Weibull Mixture", {0, 1.7, 0.8, 2, 3}, 1.1, DensityFunction("Weibull 2", 1.1, OneBased({0.8, 3}))},
        {"Weibull Mixture Common", {0.4, 1.7, 2, 2}, 1.1, DensityFunction("Weibull 2", 1.1, OneBased({1.7, 2}))},
        {"Weibull Multiplicative", {0.5, 0.8, 2, 3}, 0, 0},
        {"Weibull Competing Risk", {0.5, 0.8, 2, 3}, 0, 0},
        {"Inverse Weibull", {2, 1.7}, 2, 1.7 / e / 2},
        {"Gamma", {2, 3}, 1, 0},
        {"normal", {0, 1}, 0, 1 / RootTwoPi},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DensityFunction(c.Name, c.X, OneBased(c.Parameters)), c.Expected, 1e-15) << c.Name << " at " << c.X;
}

TEST(DensityFunction, NoValueGivesNaN)
{
    struct Case {
        const char* Why;
        std::string Name;
        std::vector<double> Parameters;
        double X;
    };
    // Infinite results count as no value too: the zero mean at x = -1 would give exp(1 / 0) / 0,
    // plain infinity, yet NaN is expected. The same holds for zero to the power 0.5 - 1. The
    // mixture needs five parameters and gets three, which must be noticed before any is read past
    // the end.
    const std::vector<Case> cases{
        {"zero spread", "Normal", {1, 0}, 1},
        {"zero spread away from the mean", "Normal", {1, 0}, 2},
        {"zero mean", "Exponential", {0}, -1},
        {"zero scale", "Weibull 2", {1.5, 0}, 1},
        {"negative base to a fractional power", "Weibull 2", {1.5, 2}, -1},
        {"before the location", "Weibull 3", {1.5, 2, 3}, 2},
        {"zero to a negative power", "Weibull 2", {0.5, 2}, 0},
        {"inverse Weibull at zero", "Inverse Weibull", {2, 1.7}, 0},
        {"too few parameters", "Weibull Mixture", {0.5, 1, 2}, 1},
        {"no parameters", "Normal", {}, 1},
    };
    for (const Case& c : cases) EXPECT_TRUE(std::isnan(DensityFunction(c.Name, c.X, OneBased(c.Parameters)))) << c.Why;
    // This array lacks even element 0, unlike the "no parameters" case above.
    EXPECT_TRUE(std::isnan(DensityFunction("Normal", 1, {})));
}

TEST(FitDensity, MomentFits)
{
    struct Case {
        std::string Name;
        std::vector<double> Data, Before, After;
    };
    // The normal's spread divides by n - 1: for 1, 2, 3 it is sqrt((1 + 0 + 1) / 2) = 1, where
    // dividing by n would give about 0.816. "Standard Normal" gets 0 and 1 whatever the data, and
    // "Weibull 2" keeps the parameters passed in, so they have to be set elsewhere.
    const std::vector<Case> cases{
        {"Normal", {1, 2, 3}, {}, {0, 2, 1}},
        {"Exponential", {1, 2, 3}, {}, {0, 2}},
        {"Standard Normal", {10, 20}, {}, {0, 0, 1}},
        {"Weibull 2", {1, 2, 3}, {0, 1.5, 2}, {0, 1.5, 2}},
    };
    for (const Case& c : cases) {
        std::vector<double> parameters = c.Before;
        FitDensity(c.Name, OneBased(c.Data), parameters);
        EXPECT_EQ(parameters, c.After) << c.Name;
    }
    // A single value has no spread; the fitted normal then has no density.
    std::vector<double> parameters;
    FitDensity("Normal", OneBased({4}), parameters);
    EXPECT_TRUE(std::isnan(DensityFunction("Normal", 4, parameters)));
}
