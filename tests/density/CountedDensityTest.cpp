// Estimates of values given with counts: each value weighs as its count of alike values, so
// the estimate, and the smoothed mean shade, are those of the values repeated their counts
// times, made without repeating them.
#include "density/DensityEstimates.h"
#include "density/KernelAverages1D.h"
#include "density/Kernels.h"
#include "FakeObservationLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Counted {
    std::vector<double> Values{0.0};
    std::vector<double> Counts{0.0};
    std::vector<double> Levels{0.0};
};

// Values with counts (a 0 and a large one), and each repeated its count times.
Counted Sample()
{
    return {{0.0, 2.5, 3.1, 3.35, 4.05, 5.2, 7.7, 12.9, 0.4, 6.6, 30.2},
            {0.0, 3, 0, 5, 1000, 2, 7, 1, 4, 0, 1},
            {0.0, 0.1, 0.9, 0.3, 0.75, 0.5, 0.2, 1.0, 0.0, 0.6, 0.45}};
}

Counted Repeated(const Counted& c)
{
    Counted r;
    for (std::size_t i = 1; i < c.Values.size(); ++i)
        for (int k = 0; k < static_cast<int>(c.Counts[i]); ++k) {
            r.Values.push_back(c.Values[i]);
            r.Counts.push_back(1.0);
            r.Levels.push_back(c.Levels[i]);
        }
    return r;
}

void ExpectSame(const std::vector<double>& got, const std::vector<double>& expected, const std::string& what)
{
    ASSERT_EQ(got.size(), expected.size()) << what;
    ASSERT_GT(got.size(), 1u) << what;
    double largest = 0;
    for (double v : expected) largest = std::max(largest, std::abs(v));
    for (std::size_t i = 1; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-12 * largest) << what << " at " << i;
}

} // namespace

TEST(CountedDensityTest, EachKernelEstimatesTheRepeatedValues)
{
    const Counted counted = Sample();
    const Counted repeated = Repeated(counted);
    const double lo = -5, hi = 36, h = 1.7;
    for (const char* kernel : {"Gaussian", "Epanechnikov", "Biweight", "Triangle", "Uniform"}) {
        std::vector<double> weighted, expanded;
        Numerics::DensityEstimates(kernel, counted.Values, h, lo, hi, weighted, &counted.Counts);
        Numerics::DensityEstimates(kernel, repeated.Values, h, lo, hi, expanded);
        ExpectSame(weighted, expanded, kernel);
        // Counts of 1 are no counts at all.
        std::vector<double> once;
        Numerics::DensityEstimates(kernel, repeated.Values, h, lo, hi, once, &repeated.Counts);
        EXPECT_EQ(once, expanded) << kernel;
    }
}

TEST(CountedDensityTest, TheMeanShadeWeighsEachObservationByItsCount)
{
    const Counted counted = Sample();
    const Counted repeated = Repeated(counted);
    FakeObservationLevels weighted = FakeObservationLevels::InOrder({counted.Levels.begin() + 1, counted.Levels.end()});
    weighted.Counts = counted.Counts;
    const FakeObservationLevels expanded =
        FakeObservationLevels::InOrder({repeated.Levels.begin() + 1, repeated.Levels.end()});
    std::vector<double> a, b;
    KernelDensityEstimation::KDE1Average(weighted, weighted.Variable, counted.Values, a, -5, 36);
    KernelDensityEstimation::KDE1Average(expanded, expanded.Variable, repeated.Values, b, -5, 36);
    ExpectSame(a, b, "transformed mean shade");
}
