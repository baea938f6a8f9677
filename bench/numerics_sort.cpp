// Sorting a column with its permutation (Numerics::Permutation, the engine under OneSort) on
// the inputs that make a first-element-pivot quicksort degrade, each beside std::sort of the
// same values: random, already sorted, reversed, ten distinct values, ascending with ties then
// one smaller value, and an organ pipe. Each should grow as n log n and stay within a small
// factor of std::sort.
#include "numerics/Sorting.h"

#include "ForR.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

enum class Shape { Random, Sorted, Reversed, TenValues, TiesThenSmaller, OrganPipe };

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
        case Shape::TiesThenSmaller: v[i] = i < n ? (i - 1) / 2 : -1; break;
        case Shape::OrganPipe: v[i] = i <= n / 2 ? i : n - i + 1; break;
        }
    }
    if (shape == Shape::Random) Bench::SaveForR("uniform" + std::to_string(n), [&] { return Bench::ColumnsText({"x"}, {&v}); });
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

// The yardstick: std::sort of the same values, no permutation.
void StdSort(benchmark::State& state, Shape shape)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> column = Column(shape, n);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<double> values(column.begin() + 1, column.end());
        state.ResumeTiming();
        std::sort(values.begin(), values.end());
        benchmark::DoNotOptimize(values.data());
    }
    state.SetComplexityN(n);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {15625, 62500, 250000, 1000000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
}

// The values alone sorted, at the sizes compared with R's sort(x) (the order, R's order(x), is
// SortWithPermutation/Order below).
void SortValues(benchmark::State& state)
{
    const std::vector<double> column = Column(Shape::Random, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<double> values = column;
        state.ResumeTiming();
        Numerics::OneSort(values);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(SortValues)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

#define SORT_BENCHMARKS(name)                                                             \
    BENCHMARK_CAPTURE(SortWithPermutation, name, Shape::name)->Apply(Sizes);              \
    BENCHMARK_CAPTURE(StdSort, name, Shape::name)->Apply(Sizes);

SORT_BENCHMARKS(Random)
SORT_BENCHMARKS(Sorted)
SORT_BENCHMARKS(Reversed)
SORT_BENCHMARKS(TenValues)
SORT_BENCHMARKS(TiesThenSmaller)
SORT_BENCHMARKS(OrganPipe)
BENCHMARK_CAPTURE(SortWithPermutation, Order, Shape::Random)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
