// The multivariate plots window: the Matrix page with 10 variables and 10,000 observations,
// by the fast bitmap and by the plot's shapes (each drawing shown on its canvas), and one
// drag step on the Scatter page with 50,000 observations.
#include "../tests/plots/star/StarWindowAccess.h"
#include "BesideEnded.h"
#include "data/DataWindow.h"
#include "plot/Canvas.h"
#include "plots/star/StarWindow.h"
#include "plots/star/VariableCheckList.h"
#include "SharedWindows.h"

#include <QCheckBox>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// A fixture of the wanted size imports a generated table and ticks every variable; a benchmark
// then picks a page and times redraws or drag events. The two Matrix benchmarks share one window
// and differ only in the Fast box, which each sets before its loop. Every timed step ends by
// waiting for the work beside the window thread, so that work counts in the time and does not run
// into the next step.
constexpr int kVariables = 10;

QString Table(int rows)
{
    std::mt19937_64 rng(29);
    std::normal_distribution<double> noise(0, 1);
    QString text;
    for (int v = 1; v <= kVariables; ++v) text += QStringLiteral("V%1").arg(v) + (v < kVariables ? '\t' : '\n');
    for (int i = 1; i <= rows; ++i) {
        const double common = noise(rng);
        // The shared term grows with v, so later columns correlate more: V1 gets 0.1 of it and V10
        // all of it, which puts the correlation of V9 and V10 near 0.9 / sqrt(1.81 x 2) = 0.47.
        for (int v = 1; v <= kVariables; ++v)
            text += QString::number(50 + 10 * (0.1 * v * common + noise(rng)), 'g', 8) + (v < kVariables ? '\t' : '\n');
    }
    return text;
}

template <int Rows>
struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(Table(Rows));
        window = std::make_unique<StarWindow>(*data);
        window->resize(window->sizeHint());
        window->Open();
        for (int r = 0; r < kVariables; ++r) StarWindow::Access{*window}.SelectBox()->SetTicked(r, true);
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<StarWindow> window;
};

void MatrixRedraw(benchmark::State& state, bool faster)
{
    auto& f = Bench::Shared<Fixture<10000>>();
    StarWindow::Access{*f.window}.PlotPanel()->setCurrentIndex(0);
    StarWindow::Access{*f.window}.FastBox()->setChecked(faster);
    for (auto _ : state) {
        f.window->DrawPlot();
        Bench::UntilBesideEnded();
    }
    state.SetLabel("10 variables x 10000 observations");
}

void BM_StarMatrixFaster1e4(benchmark::State& state) { MatrixRedraw(state, true); }
BENCHMARK(BM_StarMatrixFaster1e4)->Unit(benchmark::kMillisecond);
void BM_StarMatrixVector1e4(benchmark::State& state) { MatrixRedraw(state, false); }
BENCHMARK(BM_StarMatrixVector1e4)->Unit(benchmark::kMillisecond);

void BM_StarRadialDragStep5e4(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture<50000>>();
    StarWindow::Access{*f.window}.PlotPanel()->setCurrentIndex(1);
    f.window->VectorCanvas_MouseDown(100, 100);
    int step = 0;
    for (auto _ : state) {
        ++step;
        // The point moves at every step, so no two events in a row have the same position: step 1
        // is (101, 101), step 40 is (140, 100), step 60 is (100, 120), and the path repeats after
        // 120 steps.
        f.window->VectorCanvas_MouseDrag(100 + step % 60, 100 + step % 40);
        Bench::UntilBesideEnded();
    }
    state.SetLabel("10 variables x 50000 observations");
}
BENCHMARK(BM_StarRadialDragStep5e4)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
