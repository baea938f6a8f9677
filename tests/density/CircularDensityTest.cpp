#include "density/DensityEstimates.h"
#include "density/Kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Numerics::DensityEstimatesOriginal;

namespace {

const double TwoPi = 6.283185307179586;
const std::vector<std::string> KernelNames{"Gaussian", "Uniform", "Triangle", "Biweight",
                                           "Triweight", "Epanechnikov", "Cosine"};

// The circular plot's bandwidth at its opening smoothing setting 0.2.
double CircularBandwidth(const std::string& kernel)
{
    return TwoPi * KernelDensityEstimation::KernelEquivalence(kernel) / (5 + 95 * 0.2);
}

std::vector<double> Estimate(const std::string& kernel, const std::vector<double>& angles)
{
    std::vector<double> data{0};
    data.insert(data.end(), angles.begin(), angles.end());
    std::vector<double> density;
    DensityEstimatesOriginal(kernel, data, CircularBandwidth(kernel), 0, TwoPi, density);
    return density;
}

} // namespace

TEST(DensityEstimatesOriginal, EveryKernelIsSymmetricAboutASingleValueAtZeroAndIntegratesToOne)
{
    for (const std::string& kernel : KernelNames) {
        SCOPED_TRACE(kernel);
        const std::vector<double> density = Estimate(kernel, {0});
        ASSERT_EQ(density.size(), 129u);
        double sum = 0;
        for (int k = 1; k <= 128; ++k) sum += density[k];
        EXPECT_NEAR(sum * TwoPi / 128, 1, 1e-12);
        for (int k = 1; k < 128; ++k) EXPECT_NEAR(density[128 - k], density[k], 1e-12) << k;
    }
}

TEST(DensityEstimatesOriginal, SmoothsAcrossAngleZero)
{
    const double pi = TwoPi / 2;
    for (const std::string& kernel : KernelNames) {
        SCOPED_TRACE(kernel);
        const std::vector<double> acrossZero = Estimate(kernel, {0.01, TwoPi - 0.01});
        const std::vector<double> acrossPi = Estimate(kernel, {pi + 0.01, pi - 0.01});
        for (int k = 1; k <= 64; ++k) EXPECT_NEAR(acrossZero[k], acrossPi[k + 64], 1e-10) << k;
    }
}

TEST(DensityEstimatesOriginal, ReusedArrayGivesTheSameAsANewOne)
{
    // The first call puts weight on point 0, which a reused array must not carry over.
    std::vector<double> reused;
    DensityEstimatesOriginal("Gaussian", {0, 0.01, 3}, 0.3, 0, TwoPi, reused);
    DensityEstimatesOriginal("Gaussian", {0, 1, 2}, 0.3, 0, TwoPi, reused);
    std::vector<double> fresh;
    DensityEstimatesOriginal("Gaussian", {0, 1, 2}, 0.3, 0, TwoPi, fresh);
    for (int k = 1; k <= 128; ++k) EXPECT_EQ(reused[k], fresh[k]) << k;
}

TEST(DensityEstimatesOriginal, EdgeCases)
{
    // No values: zero everywhere.
    const std::vector<double> empty = Estimate("Gaussian", {});
    ASSERT_EQ(empty.size(), 129u);
    for (int k = 1; k <= 128; ++k) EXPECT_EQ(empty[k], 0) << k;

    // An unknown kernel leaves the binned density: a value on grid point 10 puts 1/delta there.
    std::vector<double> binned;
    DensityEstimatesOriginal("None", {0, 10}, 1, 0, 128, binned);
    ASSERT_EQ(binned.size(), 129u);
    for (int k = 1; k <= 128; ++k) EXPECT_EQ(binned[k], k == 10 ? 1.0 : 0.0) << k;

    // An angle that rounding put at 2 pi lies off the grid and is skipped.
    const std::vector<double> offGrid = Estimate("Gaussian", {TwoPi});
    for (int k = 1; k <= 128; ++k) EXPECT_EQ(offGrid[k], 0) << k;

    // Zero width or a bandwidth that is not finite: no estimate.
    std::vector<double> none;
    DensityEstimatesOriginal("Gaussian", {0, 1}, 0.3, 1, 1, none);
    EXPECT_EQ(none.size(), 1u);
    DensityEstimatesOriginal("Gaussian", {0, 1}, INFINITY, 0, TwoPi, none);
    EXPECT_EQ(none.size(), 1u);
}
