#include "density/DensityEstimates.h"
#include "density/Kernels.h"
#include "RReference.h"

#include "OneBased.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using KernelDensityEstimation::KernelEquivalence;
using Numerics::DensityEstimates;

namespace {

const std::vector<std::string> KernelNames{"Gaussian", "Uniform", "Triangle", "Biweight",
                                           "Triweight", "Epanechnikov", "Cosine"};

double SumOfElements(const std::vector<double>& v)
{
    double sum = 0;
    for (std::size_t i = 1; i < v.size(); ++i) sum += v[i];
    return sum;
}

// The interval the plot windows use: three bandwidths beyond the data on each side.
struct Interval {
    double H, Lo, Hi;
};

Interval WindowInterval(const std::vector<double>& data, const std::string& kernel, double setting)
{
    const auto [lowest, highest] = std::minmax_element(data.begin() + 1, data.end());
    const double h = KernelEquivalence(kernel) * (*highest - *lowest) / setting;
    return {h, *lowest - 3 * h, *highest + 3 * h};
}

} // namespace

TEST(KernelEquivalence, FactorsByName)
{
    const std::vector<std::pair<std::string, double>> cases{
        {"Gaussian", 1},       {"Uniform", 1.74},  {"Triangle", 2.432}, {"Biweight", 2.623}, {"Triweight", 2.978},
        {"Epanechnikov", 2.214}, {"Cosine", 2.275}, {"Box", 1},         {"", 1},              {"uniform", 1.74},
    };
    for (const auto& [name, factor] : cases) EXPECT_EQ(KernelEquivalence(name), factor) << name;
}

TEST(DensityEstimates, EveryKernelIntegratesToOneOverItsGrid)
{
    const std::vector<double> data = OneBased(RReference::Eruptions);
    // Also with the data crowding the ends of the interval: mass beyond max reappears above min.
    const std::vector<Interval> intervals{WindowInterval(data, "Gaussian", 10), {0.4, 1.55, 5.15}};
    for (const std::string& kernel : KernelNames) {
        for (const Interval& interval : intervals) {
            std::vector<double> density;
            DensityEstimates(kernel, data, interval.H, interval.Lo, interval.Hi, density);
            ASSERT_EQ(density.size(), 257u) << kernel;
            EXPECT_NEAR(SumOfElements(density) * (interval.Hi - interval.Lo) / 256, 1, 1e-12) << kernel;
        }
    }
}

TEST(DensityEstimates, AgreesWithR)
{
    // R's density() with the kernel rescaled to the same shape (Triweight: R's direct sum).
    // The tolerances, relative to the peak, allow for linear binning and, for the kernels with
    // corners or jumps, for the ripple of cutting the kernel's transform at the Nyquist frequency.
    struct Case {
        std::string Kernel;
        const std::vector<double>* Expected;
        double Tolerance;
    };
    const std::vector<Case> cases{
        {"Gaussian", &RReference::GaussianDensity, 5e-4},   {"Uniform", &RReference::UniformDensity, 4e-2},
        {"Triangle", &RReference::TriangleDensity, 2e-3},   {"Biweight", &RReference::BiweightDensity, 1e-3},
        {"Triweight", &RReference::TriweightDensity, 1e-3}, {"Epanechnikov", &RReference::EpanechnikovDensity, 1e-3},
        {"Cosine", &RReference::CosineDensity, 1e-3},
    };
    const std::vector<double> data = OneBased(RReference::Eruptions);
    const double lowest = *std::min_element(data.begin() + 1, data.end());
    const double highest = *std::max_element(data.begin() + 1, data.end());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kernel);
        const Interval interval = WindowInterval(data, c.Kernel, 10);
        std::vector<double> density;
        DensityEstimates(c.Kernel, data, interval.H, interval.Lo, interval.Hi, density);
        const std::vector<double> expected = OneBased(*c.Expected);
        const double peak = *std::max_element(expected.begin() + 1, expected.end());
        double worst = 0;
        for (int k = 1; k <= 256; ++k) {
            const double x = interval.Lo + k * (interval.Hi - interval.Lo) / 256;
            // The Gaussian's tails wrap around the circular grid; R's estimate does not.
            if (c.Kernel == "Gaussian" && (x < lowest || x > highest)) continue;
            worst = std::max(worst, std::fabs(density[k] - expected[k]) / peak);
        }
        EXPECT_LT(worst, c.Tolerance);
    }
}

TEST(DensityEstimates, SingleCentralValueGivesSymmetricPeak)
{
    const double min = 0, max = 256; // spacing 1: grid point k at k
    std::vector<double> density;
    DensityEstimates("Gaussian", OneBased({128}), 10, min, max, density);
    EXPECT_EQ(std::max_element(density.begin() + 1, density.end()) - density.begin(), 128);
    for (int k = 1; k < 128; ++k) EXPECT_NEAR(density[128 - k], density[128 + k], 1e-15) << k;
}

TEST(DensityEstimates, UniformKernelDipsBelowZeroInTheTails)
{
    std::vector<double> data{0};
    for (int i = 1; i <= 200; ++i) data.push_back(std::sin(i * 1.7) * 2 + std::cos(i * 0.3)); // spread-out values
    const Interval interval = WindowInterval(data, "Gaussian", 10);
    std::vector<double> density;
    DensityEstimates("Uniform", data, interval.H, interval.Lo, interval.Hi, density);
    EXPECT_LT(*std::min_element(density.begin() + 1, density.end()), 0);
}

TEST(DensityEstimates, UnknownKernelGivesTheMeanEverywhere)
{
    std::vector<double> density(257, 42.0); // an array from an earlier call: nothing of it survives
    DensityEstimates("Box", OneBased({1, 2.5, 3}), 0.5, 0, 4, density);
    ASSERT_EQ(density.size(), 257u);
    for (int k = 1; k <= 256; ++k) EXPECT_NEAR(density[k], 0.25, 1e-15) << k;
}

TEST(DensityEstimates, ZeroBandwidthLeavesTheBinnedDensity)
{
    // Every kernel's transform is 1 at zero: no smoothing, and no 0/0.
    for (const std::string& kernel : KernelNames) {
        std::vector<double> density;
        DensityEstimates(kernel, OneBased({10, 20.5}), 0, 0, 256, density);
        ASSERT_EQ(density.size(), 257u);
        EXPECT_NEAR(density[10], 0.5, 1e-13) << kernel; // on a grid point: all its weight there
        EXPECT_NEAR(density[20], 0.25, 1e-13) << kernel;
        EXPECT_NEAR(density[21], 0.25, 1e-13) << kernel;
        EXPECT_NEAR(density[100], 0, 1e-13) << kernel;
    }
}

TEST(DensityEstimates, NoEstimateWithoutAnIntervalOrBandwidth)
{
    const double inf = INFINITY;
    struct Case {
        double H, Min, Max;
    };
    for (const Case& c : std::vector<Case>{{1, 0, 0}, {1, 3, 3}, {NAN, 0, 1}, {inf, 0, 1}, {1, 0, inf}, {1, NAN, 1}}) {
        std::vector<double> density(257, 1.0);
        DensityEstimates("Gaussian", OneBased({0.5}), c.H, c.Min, c.Max, density);
        EXPECT_EQ(density.size(), 1u) << c.H << " " << c.Min << " " << c.Max;
    }
}

TEST(DensityEstimates, ValuesOffTheGridAreSkipped)
{
    // Values that are not finite, at max (whose right neighbour would lie past the grid) or
    // outside the interval add nothing; each kept value still carries 1/(n delta).
    std::vector<double> clean, mixed;
    DensityEstimates("Biweight", OneBased({1.3}), 0.5, 0, 4, clean);
    DensityEstimates("Biweight", OneBased({1.3, NAN, INFINITY, -INFINITY, 4, 4.5, -1e300, 1e300}), 0.5, 0, 4, mixed);
    ASSERT_EQ(mixed.size(), 257u);
    for (int k = 1; k <= 256; ++k) EXPECT_NEAR(mixed[k] * 8, clean[k], 1e-12) << k;
}

TEST(DensityEstimates, ReversedIntervalReversesTheSign)
{
    std::vector<double> forward, reversed;
    DensityEstimates("Gaussian", OneBased({1, 2, 2.5}), 0.4, 0, 4, forward);
    DensityEstimates("Gaussian", OneBased({1, 2, 2.5}), 0.4, 4, 0, reversed);
    EXPECT_NEAR(SumOfElements(reversed) * (0.0 - 4) / 256, 1, 1e-12);
    EXPECT_LT(reversed[128], 0);
}

TEST(KDE1D, NoEstimateOutsideItsLimits)
{
    const std::vector<double> transform(257, 1.0);
    struct Case {
        int M;
        double H, Range;
    };
    for (const Case& c : std::vector<Case>{{300, 1, 4}, {512, 1, 4}, {0, 1, 4}, {256, NAN, 4}, {256, 1, 0}, {256, 1, NAN}}) {
        std::vector<double> density;
        KernelDensityEstimation::KDE1D("Gaussian", transform, density, c.M, c.H, c.Range);
        EXPECT_EQ(density.size(), 1u) << c.M << " " << c.H << " " << c.Range;
    }
}

TEST(KernelTransform, CosineTakesItsLimitAtTheSingularity)
{
    using KernelDensityEstimation::Kernel;
    using KernelDensityEstimation::KernelTransform;
    const double halfPi = 1.5707963267948966;
    const double quarterPi = 0.78539816339744831;
    EXPECT_DOUBLE_EQ(KernelTransform(Kernel::Cosine, halfPi), quarterPi);
    EXPECT_DOUBLE_EQ(KernelTransform(Kernel::Cosine, -halfPi), quarterPi);
    for (double offset : {1e-9, 1e-7, 1e-5}) {
        EXPECT_NEAR(KernelTransform(Kernel::Cosine, halfPi + offset), quarterPi, 1e-5) << offset;
        EXPECT_NEAR(KernelTransform(Kernel::Cosine, halfPi - offset), quarterPi, 1e-5) << offset;
    }
    // A grid whose period is 4h reaches the singularity at frequency 1.
    std::vector<double> density;
    DensityEstimates("Cosine", OneBased({1, 2}), 1, 0, 4, density);
    for (int k = 1; k <= 256; ++k) ASSERT_TRUE(std::isfinite(density[k])) << k;
    EXPECT_NEAR(SumOfElements(density) * 4 / 256, 1, 1e-12);
}

// The polynomial kernels' transforms near 0, where their closed forms cancel to nothing (the
// Triweight's gave -182146 at u = 0.001), and on both sides of the switch to the closed form
// at |u| = 2. Reference values from the closed forms in 50-digit arithmetic.
TEST(KernelTransform, PolynomialKernelsKeepTheirDigitsNearZero)
{
    using KernelDensityEstimation::Kernel;
    using KernelDensityEstimation::KernelTransform;
    struct Case {
        Kernel kernel;
        double u, expected;
    };
    const Case cases[] = {
        {Kernel::Biweight, 1e-8, 0.99999999999999998},       {Kernel::Biweight, 0.001, 0.99999992857143056},
        {Kernel::Biweight, 0.1, 0.99928591266835306},        {Kernel::Biweight, 1.99, 0.74645382326851347},
        {Kernel::Biweight, -2.01, 0.7418996890486479},       {Kernel::Biweight, 5, 0.080838726051075131},
        {Kernel::Triweight, 1e-8, 1 - 1e-16 / 18},           {Kernel::Triweight, 0.001, 0.99999994444444571},
        {Kernel::Triweight, 0.1, 0.99944457069088454},       {Kernel::Triweight, 0.5, 0.98618977284874814},
        {Kernel::Triweight, 1.99, 0.79882255391817619},      {Kernel::Triweight, 2.01, 0.7951267287997553},
        {Kernel::Triweight, 5, 0.19304931925800865},         {Kernel::Triangle, 1e-8, 0.99999999999999999},
        {Kernel::Triangle, 0.001, 0.99999991666666944},      {Kernel::Triangle, 1.5, 0.82601137629537519},
        {Kernel::Triangle, 2.01, 0.70553642340444662},       {Kernel::Epanechnikov, 0.001, 0.99999950000008929},
        {Kernel::Epanechnikov, 0.5, 0.88045299955910178},    {Kernel::Epanechnikov, 1.99, 0.0064513552853493533},
        {Kernel::Epanechnikov, 2.01, -0.0001576022130802931},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(KernelTransform(c.kernel, c.u), c.expected, 1e-14 * std::max(1.0, std::fabs(c.expected)))
            << static_cast<int>(c.kernel) << " at " << c.u;
}
