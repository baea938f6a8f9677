// Sorting a column with its permutation (Numerics::Permutation, the engine under OneSort) on
// the inputs that make a first-element-pivot quicksort degrade: random, already sorted,
// reversed, and ten distinct values. Each should grow as n log n.
#include "numerics/Sorting.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

enum class Shape { Random, Sorted, Reversed, TenValues };

std::vector<double> Column(Shape shape, int n)
{
    std::vector<double> v(static_cast<std::size_t>(n) + 1, 0.0);
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> uniform(0, 1);
    for (int i = 1; i <= n; ++i) {
        switch (shape) {
        case Shape::Random: v[i] = uniform(rng); break;
        case Shape::Sorted: v[i] = i; break;
        case Shape::Reversed: v[i] = n - i; break;
        case Shape::TenValues: v[i] = static_cast<double>(rng() % 10); break;
        }
    }
    return v;
}

void SortWithPermutation(benchmark::State& state, Shape shape)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> column = Column(shape, n);
    std::vector<int> perm;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<double> values = column;
        state.ResumeTiming();
        Numerics::Permutation(values, perm);
        benchmark::DoNotOptimize(values.data());
        benchmark::DoNotOptimize(perm.data());
    }
    state.SetComplexityN(n);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {15625, 62500, 250000, 1000000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
}

} // namespace

BENCHMARK_CAPTURE(SortWithPermutation, Random, Shape::Random)->Apply(Sizes);
BENCHMARK_CAPTURE(SortWithPermutation, Sorted, Shape::Sorted)->Apply(Sizes);
BENCHMARK_CAPTURE(SortWithPermutation, Reversed, Shape::Reversed)->Apply(Sizes);
BENCHMARK_CAPTURE(SortWithPermutation, TenValues, Shape::TenValues)->Apply(Sizes);

BENCHMARK_MAIN();
