// Exact null distributions at the sizes where they are most expensive: the rank-sum
// distribution of two samples of 50 (a fresh memo each time) and the signed-rank
// distribution of 100 ranks.
#include "numerics/RankDistributions.h"
#include "numerics/WilcoxonClass.h"

#include <benchmark/benchmark.h>

#include <vector>

static void RankSumDistribution(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    std::vector<double> dist;
    for (auto _ : state) {
        WilcoxonClass counter;
        counter.Constructor(size, size);
        counter.Distribution(dist);
        benchmark::DoNotOptimize(dist.data());
    }
}
BENCHMARK(RankSumDistribution)->Arg(15)->Arg(30)->Arg(50)->Unit(benchmark::kMillisecond);

static void SignedRankDistribution(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::vector<double> dist;
    for (auto _ : state) {
        Numerics::SignedRankDistribution(n, dist);
        benchmark::DoNotOptimize(dist.data());
    }
}
BENCHMARK(SignedRankDistribution)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
