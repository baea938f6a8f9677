// Kernel density estimates at the sizes the plot windows may meet: a one-dimensional estimate
// of 1,000,000 values, and a two-dimensional density on a 256 x 256 grid from 100,000 points
// (histogram, cosine transform and one smoothing).
#include "density/Density2D.h"
#include "density/DensityEstimates.h"
#include "density/Kernels.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

std::vector<double> NormalSample(int n, unsigned seed)
{
    std::mt19937_64 generator(seed);
    std::normal_distribution<double> normal;
    std::vector<double> values{0};
    for (int i = 0; i < n; ++i) values.push_back(normal(generator));
    return values;
}

void OneDimensionalEstimate(benchmark::State& state)
{
    const std::vector<double> data = NormalSample(static_cast<int>(state.range(0)), 1);
    const auto [lowest, highest] = std::minmax_element(data.begin() + 1, data.end());
    const double h = KernelDensityEstimation::KernelEquivalence("Epanechnikov") * (*highest - *lowest) / 20;
    std::vector<double> density;
    for (auto _ : state) {
        Numerics::DensityEstimates("Epanechnikov", data, h, *lowest - 3 * h, *highest + 3 * h, density);
        benchmark::DoNotOptimize(density.data());
    }
}
BENCHMARK(OneDimensionalEstimate)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void TwoDimensionalDensity(benchmark::State& state)
{
    const int points = static_cast<int>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    const std::vector<double> xs = NormalSample(points, 2);
    const std::vector<double> ys = NormalSample(points, 3);
    KernelDensityEstimation::Grid transformed, density;
    for (auto _ : state) {
        std::vector<double> x = xs, y = ys; // the histogram rescales them in place
        KernelDensityEstimation::KDEHistogram(x, y, n, transformed);
        KernelDensityEstimation::KDETransform(transformed);
        KernelDensityEstimation::KDE2D(density, n, 0.005, transformed);
        benchmark::DoNotOptimize(density(1, 1));
    }
}
BENCHMARK(TwoDimensionalDensity)->Args({100'000, 256})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
