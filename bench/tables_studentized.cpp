// The printed table of studentized range quantiles: 522 quantiles (2 to 30 error degrees of
// freedom, 2 to 10 means, upper tails .05 and .01) as the table's text (R: qtukey for each).
#include "demos/tables/StatisticalTables.h"

#include <benchmark/benchmark.h>

namespace {

void BM_StudentizedRangeTable(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(StatisticalTables::TableText(StatisticalTables::Table::Q));
}
BENCHMARK(BM_StudentizedRangeTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
