// Extraction of one numeric column from a data model of n observations (linear in n),
// and the level pass over a column of n distinct texts (an identifier column).
#include "model/BuiltTable.h"
#include "model/Extraction.h"
#include "model/TextImport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A model built from one column of n cells as a file's is: the heading, then cell(j) for
// observations j = 1 .. n.
template <class Cell>
std::unique_ptr<BuiltTable> OneColumn(const char* heading, int n, Cell cell)
{
    std::string text = heading;
    text += '\n';
    for (int j = 1; j <= n; ++j) {
        text += cell(j);
        text += '\n';
    }
    return std::make_unique<BuiltTable>(BuiltTable::Build(TextImport::ReadUtf8(text)).value());
}

// A model holding one numeric variable of n observations, every tenth missing.
std::unique_ptr<BuiltTable> NumericModel(int n)
{
    return OneColumn("X", n, [](int j) { return j % 10 == 0 ? std::string("NA") : std::to_string(j / 2) + (j % 2 ? ".5" : ""); });
}

void BM_ExtractOneColumn(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto data = NumericModel(n);
    for (auto _ : state) {
        const Extraction::Column column = Extraction::Numerical(data->Model, 1, QString());
        benchmark::DoNotOptimize(column.Values.data());
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ExtractOneColumn)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity();

// A model whose one categorical variable holds n distinct texts; with ties, every seventh
// observation from the first repeats one of 50 texts.
std::unique_ptr<BuiltTable> IdentifierModel(int n, bool ties = false)
{
    return OneColumn("Id", n, [ties](int j) { return "Case" + std::to_string(ties && j % 7 == 1 ? j % 50 : j); });
}

void BM_LevelPassDistinctTexts(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto data = IdentifierModel(n);
    for (auto _ : state) {
        data->Model.GetGroups();
        benchmark::DoNotOptimize(data->Model.Groups()[1]);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_LevelPassDistinctTexts)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

// Mostly distinct texts with some repeated: the counts must be sorted, with long runs of
// equal counts.
void BM_LevelPassManyTies(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto data = IdentifierModel(n, true);
    for (auto _ : state) {
        data->Model.GetGroups();
        benchmark::DoNotOptimize(data->Model.Groups()[1]);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_LevelPassManyTies)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

#include "QtBenchMain.h"
