// The tasks on a million rows that scripts/bench-against-r compares with R's data.table and
// lm.fit, each the same work on the same data on both sides:
// - a data window of a million rows sorted by a heading click, by a number column and by a
//   column of distinct texts (R: setorder of a data.table of the same columns, which moves
//   every column as the window moves every column); each sort starts from the rows as opened;
// - the count, mean and standard deviation of a number by each of 500,000 levels of a text
//   over a million rows, the levels built when the data opened (R: data.table's grouped
//   .N, mean and sd, its text column a factor);
// - least squares of a million cases on the constant and 20 terms made from the case number,
//   the design built beforehand: the coefficients and their standard errors (R: lm.fit and the
//   standard errors from its QR factor), on one core and on every core.
#include "data/DataWindow.h"
#include "model/DataModel.h"
#include "model/GroupSummaries.h"
#include "numerics/Fits.h"
#include "numerics/Matrix.h"
#include "numerics/RegressionSolution.h"

#include "ForR.h"
#include "LevelsData.h"
#include "SharedWindows.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Rows = 1000000;

// id: distinct texts in shuffled order, g: 20 levels, x: numbers to three decimals.
std::string SortTable()
{
    std::mt19937 random(29);
    std::vector<int> ids(Rows);
    for (int r = 0; r < Rows; ++r) ids[static_cast<std::size_t>(r)] = r + 1;
    std::shuffle(ids.begin(), ids.end(), random);
    std::uniform_real_distribution<double> uniform(0.0, 1000.0);
    std::string text = "id\tg\tx\n";
    text.reserve(static_cast<std::size_t>(Rows) * 32);
    char number[32];
    for (int r = 0; r < Rows; ++r) {
        std::snprintf(number, sizeof number, "%07d", ids[static_cast<std::size_t>(r)]);
        text += "case";
        text += number;
        text += "\tlevel" + std::to_string(random() % 20) + '\t';
        // Three decimals, the shortest form (no trailing zero), as R writes them.
        text += QByteArray::number(std::round(uniform(random) * 1000.0) / 1000.0, 'g', 15).toStdString();
        text += '\n';
    }
    return text;
}

struct SortFixture {
    SortFixture()
    {
        const std::string text = SortTable();
        Bench::SaveForR("sorts", [&] { return text; });
        window.ImportBytes(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    }
    DataWindow window;
};

// A heading clicked, the rows as opened given back untimed before the next click.
void SortByColumn(benchmark::State& state, int column)
{
    SortFixture& f = Bench::Shared<SortFixture>();
    for (auto _ : state) {
        if (!f.window.DataBox_SortColumn(column)) state.SkipWithError("the sort did not happen");
        state.PauseTiming();
        f.window.Undo();
        state.ResumeTiming();
    }
}
void BM_SortMillionByNumber(benchmark::State& state) { SortByColumn(state, 2); }
BENCHMARK(BM_SortMillionByNumber)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();
void BM_SortMillionByText(benchmark::State& state) { SortByColumn(state, 0); }
BENCHMARK(BM_SortMillionByText)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

// Id of 500,000 levels, G of 20, Y a number, over a million rows (LevelsData.h): the data
// R's "levels" rows read (bench/analyses_rtasks.cpp writes the same).
struct LevelsFixture {
    LevelsFixture()
    {
        const QByteArray text = Bench::LevelsData(Rows, Rows / 2, 20);
        Bench::SaveForR("levels", [&] { return text.toStdString(); });
        window.ImportBytes(text);
        y = window.Model().NumericOfColumn(3);
        id = window.Model().CategoricalOfColumn(1);
    }
    DataWindow window;
    int y = 0;
    int id = 0;
};

void BM_CountMeanSdByHalfMillionLevels(benchmark::State& state)
{
    LevelsFixture& f = Bench::Shared<LevelsFixture>();
    std::vector<int> counts;
    std::vector<double> means, sds;
    for (auto _ : state) {
        Numerics::GroupStats(f.window.Model(), f.y, f.id, counts, means, sds);
        benchmark::DoNotOptimize(sds.data());
    }
    if (counts.size() != static_cast<std::size_t>(Rows / 2 + 1)) state.SkipWithError("not a count for every level");
}
BENCHMARK(BM_CountMeanSdByHalfMillionLevels)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The design of a million cases: the constant and x1..x20, x_j = ((i * p_j) mod 1009) / 100
// for the j-th prime p_j from 3; y the sum of the terms and ((i * 7919) mod 1013) / 100. Made
// from the case number alone, so that R makes the same doubles (tasks.R's "leastsquares").
constexpr int LeastSquaresTerms = 21;

Matrix LeastSquaresDesign(std::vector<double>& y)
{
    static constexpr long long primes[] = {3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73};
    Matrix design(LeastSquaresTerms, Rows);
    y.assign(1, 0.0);
    y.reserve(Rows + 1);
    for (int i = 1; i <= Rows; ++i) {
        const long long k = i;
        double sum = static_cast<double>(k * 7919 % 1013) / 100;
        design.Cell(1, i) = 1;
        for (int j = 1; j < LeastSquaresTerms; ++j) {
            const double x = static_cast<double>(k * primes[j - 1] % 1009) / 100;
            design.Cell(j + 1, i) = x;
            sum += x;
        }
        y.push_back(sum);
    }
    return design;
}

// threads 1: on one core; 0: on every core (the same fit to the last bit).
void BM_LeastSquaresMillionByTwentyOne(benchmark::State& state)
{
    static std::vector<double> y;
    static const Matrix design = LeastSquaresDesign(y);
    RegressionSolution fit(0);
    for (auto _ : state) fit = Numerics::MultipleRegression(design, y, nullptr, state.range(0) != 1);
    if (fit.StandardError.Element.size() != LeastSquaresTerms + 1) state.SkipWithError("the fit gave no standard errors");
}
BENCHMARK(BM_LeastSquaresMillionByTwentyOne)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

#include "QtBenchMain.h"
