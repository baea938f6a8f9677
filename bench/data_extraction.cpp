// Extraction of one numeric column from a data model of n observations (linear in n),
// and the level pass over a column of n distinct texts (an identifier column).
#include "model/DataModel.h"
#include "model/Extraction.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A model holding one numeric variable of n observations, every tenth missing.
std::unique_ptr<DataModel> NumericModel(int n)
{
    auto data = std::make_unique<DataModel>();
    data->Observations = n;
    data->ContinuousVariable = {QString(), QStringLiteral("X")};
    data->Continuous.assign(2, std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0));
    data->Present.assign(2, std::vector<bool>(static_cast<std::size_t>(n) + 1, true));
    for (int j = 1; j <= n; ++j) {
        data->Continuous[1][static_cast<std::size_t>(j)] = 0.5 * j;
        data->Present[1][static_cast<std::size_t>(j)] = j % 10 != 0;
    }
    data->Sliced.assign(static_cast<std::size_t>(n) + 1, true);
    return data;
}

void BM_ExtractOneColumn(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto data = NumericModel(n);
    for (auto _ : state) {
        const Extraction::Column column = Extraction::Numerical(*data, 1, QString());
        benchmark::DoNotOptimize(column.Values.data());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ExtractOneColumn)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity();

// A model whose one categorical variable holds n distinct texts.
std::unique_ptr<DataModel> IdentifierModel(int n)
{
    auto data = std::make_unique<DataModel>();
    data->Observations = n;
    data->CategoricalVariable = {QString(), QStringLiteral("Id")};
    data->TreatAsCategorical = {false, true};
    data->Categorical.assign(2, std::vector<QString>(static_cast<std::size_t>(n) + 1));
    for (int j = 1; j <= n; ++j) data->Categorical[1][static_cast<std::size_t>(j)] = QStringLiteral("Case%1").arg(j);
    data->Sliced.assign(static_cast<std::size_t>(n) + 1, true);
    return data;
}

void BM_LevelPassDistinctTexts(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto data = IdentifierModel(n);
    for (auto _ : state) {
        data->GetGroups();
        benchmark::DoNotOptimize(data->Groups[1]);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_LevelPassDistinctTexts)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Mostly distinct texts with some repeated: the counts must be sorted, with long runs of
// equal counts.
void BM_LevelPassManyTies(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto data = IdentifierModel(n);
    for (int j = 1; j <= n; j += 7) data->Categorical[1][static_cast<std::size_t>(j)] = QStringLiteral("Case%1").arg(j % 50);
    for (auto _ : state) {
        data->GetGroups();
        benchmark::DoNotOptimize(data->Groups[1]);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_LevelPassManyTies)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

#include "QtBenchMain.h"
