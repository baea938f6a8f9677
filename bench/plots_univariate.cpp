// The univariate plots window's redraw, extraction included: the Histogram tab over
// 1,000,000 values, the Density tab over 100,000 values coloured by a categorical variable
// of 20 levels (overlaid and stacked), and over 100,000 values the Dot tab, the Box tab split
// by a variable of 200 levels and the normal quantile plot (also over 1,000,000 values), and
// the empirical quantile plot of 1,000,000 values split by 500,000 levels.
#include "../tests/plots/univariate/PolygonWindowAccess.h"
#include "../tests/common/DataWindowAccess.h"
#include "BesideEnded.h"
#include "plots/univariate/PolygonWindow.h"
#include "data/DataWindow.h"
#include "ForR.h"
#include "LevelledData.h"
#include "SharedWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

template <int Rows, int Levels>
struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        const QString text = Bench::LevelledData(Rows, Levels, 5);
        if (Rows == 1000000) Bench::SaveForR("levelled1e6", [&] { return text.toStdString(); });
        data->ImportData(text);
        window = std::make_unique<PolygonWindow>(*data);
        window->resize(window->sizeHint());
        window->Open();
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<PolygonWindow> window;
};

void BM_HistogramRedraw1e6(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture<1000000, 20>>();
    PolygonWindow::Access{*f.window}.PlotPanel()->setCurrentIndex(1);
    for (auto _ : state) {
        f.window->DrawPlot();
        Bench::UntilBesideEnded();
    }
    state.SetLabel(std::to_string(UBound(PolygonWindow::Access{*f.window}.X())) + " values");
}
BENCHMARK(BM_HistogramRedraw1e6)->Unit(benchmark::kMillisecond);

void DensityRedraw(benchmark::State& state, bool stacked)
{
    auto& f = Bench::Shared<Fixture<100000, 20>>();
    f.data->ColourBy(f.data->Model().VariableID(QStringLiteral("G")));
    PolygonWindow::Access{*f.window}.PlotPanel()->setCurrentIndex(2);
    PolygonWindow::Access{*f.window}.StackBox()->setChecked(stacked);
    for (auto _ : state) {
        f.window->DrawPlot();
        Bench::UntilBesideEnded();
    }
    state.SetLabel(std::to_string(UBound(PolygonWindow::Access{*f.window}.X())) + " values");
}

void BM_DensityRedraw1e5By20Levels(benchmark::State& state) { DensityRedraw(state, false); }
BENCHMARK(BM_DensityRedraw1e5By20Levels)->Unit(benchmark::kMillisecond);

void BM_DensityRedraw1e5By20LevelsStacked(benchmark::State& state) { DensityRedraw(state, true); }
BENCHMARK(BM_DensityRedraw1e5By20LevelsStacked)->Unit(benchmark::kMillisecond);

// The tab of that index redrawn over Rows values, split by G (of `Levels` levels) or not.
template <int Levels, int Rows = 100000>
void TabRedraw(benchmark::State& state, int tab, bool split, const char* quantile = "Empirical")
{
    auto& f = Bench::Shared<Fixture<Rows, Levels>>();
    PolygonWindow::Access{*f.window}.PlotPanel()->setCurrentIndex(tab);
    PolygonWindow::Access{*f.window}.GroupMenu()->setCurrentIndex(split ? 1 : 0);
    PolygonWindow::Access{*f.window}.QuantileMenu()->setCurrentIndex(PolygonWindow::Access{*f.window}.QuantileMenu()->findText(QString::fromUtf8(quantile)));
    for (auto _ : state) {
        f.window->DrawPlot();
        Bench::UntilBesideEnded();
    }
    state.SetLabel(std::to_string(UBound(PolygonWindow::Access{*f.window}.X())) + " values, " + std::to_string(PolygonWindow::Access{*f.window}.GID() > 0 ? Levels : 1) +
                   " groups");
}

void BM_DotRedraw1e5(benchmark::State& state) { TabRedraw<20>(state, 0, false); }
BENCHMARK(BM_DotRedraw1e5)->Unit(benchmark::kMillisecond);

void BM_DotRedraw1e5By20Levels(benchmark::State& state) { TabRedraw<20>(state, 0, true); }
BENCHMARK(BM_DotRedraw1e5By20Levels)->Unit(benchmark::kMillisecond);

void BM_BoxRedraw1e5By200Levels(benchmark::State& state) { TabRedraw<200>(state, 3, true); }
BENCHMARK(BM_BoxRedraw1e5By200Levels)->Unit(benchmark::kMillisecond);

void BM_NormalPlotRedraw1e5(benchmark::State& state) { TabRedraw<20>(state, 4, false, "Normal"); }
BENCHMARK(BM_NormalPlotRedraw1e5)->Unit(benchmark::kMillisecond);

// A million values to three decimals, so with many ties (R: qqnorm drawn on a cairo PNG
// device of 400 x 300, as scripts/bench-against-r opens it; the drawing of a million points
// there is most of R's time).
void BM_NormalPlotRedraw1e6(benchmark::State& state) { TabRedraw<20, 1000000>(state, 4, false, "Normal"); }
BENCHMARK(BM_NormalPlotRedraw1e6)->Unit(benchmark::kMillisecond);

// A million values split by 500,000 levels: the 50 most frequent drawn apart, the others
// together in grey, each a line through its sorted values and a point a value.
void BM_QuantileRedraw1e6By500kLevels(benchmark::State& state) { TabRedraw<500000, 1000000>(state, 4, true); }
BENCHMARK(BM_QuantileRedraw1e6By500kLevels)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
