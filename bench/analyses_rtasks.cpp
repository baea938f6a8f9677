// The analyses compared with R at a million values (scripts/bench-against-r): the numerical
// summaries of one variable as the statistics window computes them (R: summary, sd, quantile),
// Spearman's correlation of a million pairs (cor, method "spearman"), and the two-sample t test
// and the rank-sum test by its normal approximation on two samples of 500,000 (t.test,
// wilcox.test with exact = FALSE). And a number summarised by a text group of 500,000
// levels over a million rows as the statistics window shows it: the table computed and shown
// in its list, every column sized (R: tapply of the mean by the group).
#include "analyses/StatsTables.h"
#include "analyses/TwoSampleTests.h"
#include "data/DataWindow.h"
#include "windowkit/ReportBox.h"
#include "numerics/Ranks.h"

#include "ForR.h"
#include "LevelsData.h"
#include "SharedWindows.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int Values = 1000000;

// x normal, y leaning on x, both to three decimals as a data file would give them (ties
// included).
struct Pairs {
    Pairs()
    {
        std::mt19937_64 rng(17);
        std::normal_distribution<double> normal(50, 10);
        for (int i = 1; i <= Values; ++i) {
            const double a = std::round(normal(rng) * 1000) / 1000;
            x.push_back(a);
            y.push_back(std::round((0.6 * a + 0.8 * normal(rng)) * 1000) / 1000);
        }
        first.assign(x.begin(), x.begin() + 1 + Values / 2);
        second.assign(y.begin() + Values / 2, y.end());
        second[0] = 0;
        Bench::SaveForR("pairs", [&] { return Bench::ColumnsText({"x", "y"}, {&x, &y}); });
    }
    std::vector<double> x{0.0}, y{0.0};
    std::vector<double> first, second; // the two samples: x's first half, y's second half
};

struct SummaryFixture {
    SummaryFixture()
    {
        const Pairs& pairs = Bench::Shared<Pairs>();
        QString text = QStringLiteral("X\n");
        text.reserve(Values * 8);
        for (int i = 1; i <= Values; ++i) text += QString::number(pairs.x[static_cast<std::size_t>(i)], 'f', 3) + u'\n';
        data.ImportData(text);
        choice.Variable = 1;
    }
    DataWindow data;
    Stats::Choice choice;
};

void BM_SummaryStatistics1e6(benchmark::State& state)
{
    SummaryFixture& f = Bench::Shared<SummaryFixture>();
    for (auto _ : state) benchmark::DoNotOptimize(Stats::StatisticsTable(f.data.Model(), f.choice));
}
BENCHMARK(BM_SummaryStatistics1e6)->Unit(benchmark::kMillisecond);

// Id of 500,000 levels, G of 20, Y a number, over a million rows (LevelsData.h).
struct LevelsFixture {
    LevelsFixture()
    {
        const QByteArray text = Bench::LevelsData(Values, Values / 2, 20);
        Bench::SaveForR("levels", [&] { return text.toStdString(); });
        data.ImportBytes(text);
        choice.Variable = 3;
        choice.NoBy = false;
        choice.By = 1;
    }
    DataWindow data;
    Stats::Choice choice;
};

void BM_SummaryByLevels1e6(benchmark::State& state)
{
    LevelsFixture& f = Bench::Shared<LevelsFixture>();
    ReportBox list;
    list.resize(440, 300);
    for (auto _ : state) list.Show(Stats::StatisticsTable(f.data.Model(), f.choice));
    // A column per level and the labels' column, or the step measured nothing. (No counter:
    // the other benchmarks of this program have none, and a counter in one run only stops
    // the CSV report that scripts/bench-against-r reads.)
    if (list.columnCount() != Values / 2 + 1) state.SkipWithError("the summary by levels was not shown whole");
}
BENCHMARK(BM_SummaryByLevels1e6)->Unit(benchmark::kMillisecond);

// The same summaries computed, not shown: what R computes (the list of 500,001 columns, which
// R has no counterpart for, is the rest of the step above).
void BM_SummaryByLevelsTable1e6(benchmark::State& state)
{
    LevelsFixture& f = Bench::Shared<LevelsFixture>();
    for (auto _ : state) benchmark::DoNotOptimize(Stats::StatisticsTable(f.data.Model(), f.choice));
}
BENCHMARK(BM_SummaryByLevelsTable1e6)->Unit(benchmark::kMillisecond);

void BM_Spearman1e6(benchmark::State& state)
{
    const Pairs& p = Bench::Shared<Pairs>();
    for (auto _ : state) benchmark::DoNotOptimize(Numerics::CorrelationSpearman(p.x, p.y));
}
BENCHMARK(BM_Spearman1e6)->Unit(benchmark::kMillisecond);

void BM_TwoSampleT5e5(benchmark::State& state)
{
    const Pairs& p = Bench::Shared<Pairs>();
    for (auto _ : state)
        benchmark::DoNotOptimize(Inference::TwoSampleTTest(p.first, p.second, Inference::Degrees::Welch,
                                                           Inference::Alternative::NotEqual, 0.05));
}
BENCHMARK(BM_TwoSampleT5e5)->Unit(benchmark::kMillisecond);

void BM_RankSumNormal5e5(benchmark::State& state)
{
    const Pairs& p = Bench::Shared<Pairs>();
    for (auto _ : state)
        benchmark::DoNotOptimize(Inference::RankSumTest(p.first, p.second, 1, Inference::Scoring::RankAveraging,
                                                        Inference::Alternative::NotEqual));
}
BENCHMARK(BM_RankSumNormal5e5)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
