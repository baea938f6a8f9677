// The circular plot window's redraw, extraction included, over 10,000 values coloured by a
// categorical variable of 10 levels: with the density (one curve per level) and with the rose
// histogram at 30 sectors (stacked by level); the points alone as the baseline.
#include "../tests/plots/circular/CircularWindowAccess.h"
#include "../tests/common/DataWindowAccess.h"
#include "BesideEnded.h"
#include "plots/circular/CircularWindow.h"
#include "data/DataWindow.h"
#include "LevelledData.h"
#include "SharedWindows.h"

#include <QComboBox>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(Bench::LevelledData(10000, 10, 23));
        data->ColourBy(data->Model().VariableID(QStringLiteral("G")));
        window = std::make_unique<CircularWindow>(*data);
        window->resize(window->sizeHint());
        window->Open();
        CircularWindow::Access{*window}.ModulusField()->setText(QStringLiteral("24"));
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<CircularWindow> window;
};

void Redraw(benchmark::State& state, const char* summary, double xSlider)
{
    auto& f = Bench::Shared<Fixture>();
    CircularWindow::Access{*f.window}.ShowMenu()->setCurrentIndex(CircularWindow::Access{*f.window}.ShowMenu()->findText(QString::fromLatin1(summary)));
    CircularWindow::Access{*f.window}.XSlider() = xSlider;
    for (auto _ : state) {
        f.window->DrawPlot();
        Bench::UntilBesideEnded();
    }
    state.SetLabel("10000 values, 10 colour levels");
}

void BM_CircularPointsRedraw1e4(benchmark::State& state) { Redraw(state, "None", 0.2); }
BENCHMARK(BM_CircularPointsRedraw1e4)->Unit(benchmark::kMillisecond);
void BM_CircularDensityRedraw1e4(benchmark::State& state) { Redraw(state, "Density", 0.2); }
BENCHMARK(BM_CircularDensityRedraw1e4)->Unit(benchmark::kMillisecond);
void BM_CircularHistogram30Redraw1e4(benchmark::State& state) { Redraw(state, "Histogram", 1); }
BENCHMARK(BM_CircularHistogram30Redraw1e4)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
