// The bivariate plots window at one drag step over 10,000 pairs (x near 30000 with ties, y a
// noisy line): the Scatter tab with "Loess", with "LS Linear" and its bootstrap band, and the
// Density tab. Each iteration is one drag event, which redraws the tab.
#include "../tests/plots/scatter/ScatterWindowAccess.h"
#include "data/DataWindow.h"
#include "plot/PlotClass.h"
#include "plots/scatter/ScatterWindow.h"
#include "SharedWindows.h"

#include <QComboBox>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int Pairs = 10000;

QString DataText()
{
    std::mt19937_64 rng(27);
    std::uniform_int_distribution<int> tenths(0, 2000);
    std::normal_distribution<double> noise(0, 5);
    QString text = QStringLiteral("x\ty\n");
    for (int i = 0; i < Pairs; ++i) {
        const double x = 30000 + tenths(rng) / 10.0;
        text += QString::number(x, 'f', 1) + u'\t' + QString::number(2 * (x - 30000) + noise(rng), 'f', 3) + u'\n';
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(DataText());
        window = std::make_unique<ScatterWindow>(*data);
        window->Open();
        window->resize(460, 460);
        window->show();
        ScatterWindow::Access{*window}.YVariableMenu()->setCurrentIndex(1);
        ScatterWindow::Access{*window}.XVariableMenu()->setCurrentIndex(0);
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<ScatterWindow> window;
};

// Drags back and forth between two points 3 pixels apart.
void Drag(benchmark::State& state, int tab, const char* curve, const char* intervals)
{
    Fixture& f = Bench::Shared<Fixture>();
    ScatterWindow& w = *f.window;
    ScatterWindow::Access{w}.PlotPanel()->setCurrentIndex(tab);
    ScatterWindow::Access{w}.Curve()->setCurrentIndex(ScatterWindow::Access{w}.Curve()->findText(QString::fromLatin1(curve)));
    ScatterWindow::Access{w}.IntervalsMenu()->setCurrentIndex(ScatterWindow::Access{w}.IntervalsMenu()->findText(QString::fromLatin1(intervals)));
    w.MouseDown(200, 100, false);
    bool flip = false;
    for (auto _ : state) {
        const int x = flip ? 203 : 200;
        if (tab == 0) w.ScatterMouseDrag(x, 100);
        else w.DensityMouseDrag(x, 100);
        flip = !flip;
    }
    state.SetLabel(std::to_string(w.CurrentPlot()->Vectors.Count()) + " shapes");
}

} // namespace

BENCHMARK_CAPTURE(Drag, Loess, 0, "Loess", "None")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drag, LSLinearBootstrap, 0, "LS Linear", "Bootstrap")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Drag, Density, 1, "None", "None")->Unit(benchmark::kMillisecond);

#include "QtBenchMain.h"
