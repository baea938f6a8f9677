// The multivariate summaries as the user meets them: one tick in the principal components
// window with 20 variables over 10,000 rows (20 x 19 / 2 pairwise extractions, the eigen
// decomposition and the list), one paint of the correspondence map of a 20 x 20 table, and the
// whole correspondence analysis of a 200 x 200 table (the two-way table, the decomposition and
// the map); and one tick among 50 complete variables over 100,000 rows.
#include "../tests/analyses/CorrespondenceWindowAccess.h"
#include "../tests/analyses/PCAWindowAccess.h"
#include "analyses/CorrespondenceWindow.h"
#include "analyses/PCAWindow.h"
#include "data/DataWindow.h"
#include "windowkit/ReportBox.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "ForR.h"
#include "EventStep.h"
#include "SharedWindows.h"

namespace {

// Correlated numeric columns X1..X<columns>, with one value in fifty missing unless complete.
QString NumericText(int rows, int columns, bool complete = false)
{
    std::mt19937_64 rng(5);
    std::normal_distribution<double> normal;
    QString text;
    for (int c = 1; c <= columns; ++c) text += QStringLiteral("X%1").arg(c) + (c < columns ? u'\t' : u'\n');
    for (int i = 0; i < rows; ++i) {
        const double common = normal(rng);
        for (int c = 1; c <= columns; ++c) {
            const bool missing = !complete && (i + c) % 50 == 0;
            text += (missing ? QString() : QString::number(common * c / columns + normal(rng), 'f', 4)) +
                    (c < columns ? u'\t' : u'\n');
        }
    }
    return text;
}

// R and G of 20 levels each, R leaning on G.
QString FactorText(int rows, int levels)
{
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int> level(1, levels);
    std::bernoulli_distribution follow(0.3);
    QString text = QStringLiteral("R\tG\n");
    for (int i = 0; i < rows; ++i) {
        const int g = level(rng);
        const int r = follow(rng) ? g : level(rng);
        text += QStringLiteral("r%1\tg%2\n").arg(r, 2, 10, QLatin1Char('0')).arg(g, 2, 10, QLatin1Char('0'));
    }
    return text;
}

// The principal components window over numeric columns, every one ticked; the data written
// for R under name.
template <int Rows, int Columns, bool Complete>
struct PCAFixture {
    PCAFixture()
    {
        const QString text = NumericText(Rows, Columns, Complete);
        Bench::SaveForR(Complete ? "pca" + std::to_string(Columns) : "pca", [&] { return text.toStdString(); });
        data.ImportData(text);
        window = new PCAWindow(data);
        window->Open();
        for (int row = 3; row < PCAWindow::Access{*window}.PCABox()->rowCount(); ++row)
            PCAWindow::Access{*window}.PCABox()->Tick(row, 0, true);
    }
    ~PCAFixture() { delete window; }
    DataWindow data;
    PCAWindow* window = nullptr;
};

template <int Rows, int Levels>
struct CorrespondenceFixture {
    CorrespondenceFixture()
    {
        const QString text = FactorText(Rows, Levels);
        if (Levels >= 200) Bench::SaveForR("correspondence", [&] { return text.toStdString(); });
        data.ImportData(text);
        window = new CorrespondenceWindow(data);
        window->Open();
    }
    ~CorrespondenceFixture() { delete window; }
    DataWindow data;
    CorrespondenceWindow* window = nullptr;
};

void BM_PCATwentyVariables(benchmark::State& state)
{
    auto& f = Bench::Shared<PCAFixture<10000, 20, false>>();
    for (auto _ : state) {
        Bench::StartAsAnEvent(*f.window);
        f.window->ShowPCA();
    }
    state.counters["components"] = PCAWindow::Access{*f.window}.Last() ? PCAWindow::Access{*f.window}.Last()->Count : 0;
}
BENCHMARK(BM_PCATwentyVariables)->Unit(benchmark::kMillisecond);

void BM_PCAFiftyVariables1e5(benchmark::State& state)
{
    // 50 complete columns over 100,000 rows: the correlations of 1,225 pairs, which
    // scripts/bench-against-r compares with R's eigen(cor()).
    auto& f = Bench::Shared<PCAFixture<100000, 50, true>>();
    for (auto _ : state) {
        Bench::StartAsAnEvent(*f.window);
        f.window->ShowPCA();
    }
    if (!PCAWindow::Access{*f.window}.Last() || PCAWindow::Access{*f.window}.Last()->Count != 50)
        state.SkipWithError("the fifty variables were not decomposed");
}
BENCHMARK(BM_PCAFiftyVariables1e5)->Unit(benchmark::kMillisecond);

template <int Rows, int Levels>
void CorrespondencePaint(benchmark::State& state)
{
    auto& f = Bench::Shared<CorrespondenceFixture<Rows, Levels>>();
    for (auto _ : state) {
        Bench::StartAsAnEvent(*f.window);
        f.window->DrawPlot();
    }
    // Some dimension, or the paint decomposed nothing. (No counter: scripts/bench-against-r
    // reads this program's CSV report, which a counter in one run only stops.)
    if (UBound(CorrespondenceWindow::Access{*f.window}.eigen()) < 1) state.SkipWithError("the table was not decomposed");
}

void BM_CorrespondencePaint(benchmark::State& state) { CorrespondencePaint<100000, 20>(state); }
BENCHMARK(BM_CorrespondencePaint)->Unit(benchmark::kMillisecond);

// The whole analysis of a 200 x 200 table of 400,000 rows as an edit of the data makes it:
// the two-way table, the decomposition and the map (R: table, then the singular value
// decomposition of the standardized residuals and the map).
void BM_CorrespondenceAnalysis200(benchmark::State& state)
{
    auto& f = Bench::Shared<CorrespondenceFixture<400000, 200>>();
    for (auto _ : state) {
        Bench::StartAsAnEvent(*f.window);
        f.window->UpdateWindow();
    }
    if (UBound(CorrespondenceWindow::Access{*f.window}.eigen()) < 1) state.SkipWithError("the table was not decomposed");
}
BENCHMARK(BM_CorrespondenceAnalysis200)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
