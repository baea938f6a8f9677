// The categorical plots window over 100,000 observations of a variable of 50 levels,
// coloured by a variable of 10 levels: one redraw of each tab as a step of a live resize
// does it (the canvas one pixel larger or smaller each time, so the plot remakes its
// pictures), for the plain, the side-by-side, the stacked and the split charts.
#include "../tests/plots/bar/BarWindowAccess.h"
#include "../tests/common/DataWindowAccess.h"
#include "data/DataWindow.h"
#include "plot/PlotClass.h"
#include "plots/bar/BarWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "ResizeSteps.h"
#include "SharedWindows.h"

namespace {

constexpr int Rows = 100000;

// V of 50 levels, C of 10 and S of 4; one C in fifty missing.
QString DataText()
{
    std::mt19937_64 rng(5);
    std::uniform_int_distribution<int> v(1, 50), c(1, 10), s(1, 4);
    QString text = QStringLiteral("V\tC\tS\n");
    text.reserve(Rows * 16);
    for (int i = 0; i < Rows; ++i)
        text += QStringLiteral("v%1\t%2\ts%3\n")
                    .arg(v(rng))
                    .arg(i % 50 == 0 ? QString() : QStringLiteral("c%1").arg(c(rng)))
                    .arg(s(rng));
    return text;
}

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(DataText());
        window = std::make_unique<BarWindow>(*data);
        window->Open();
        data->ColourBy(data->Model().VariableID(QStringLiteral("C")));
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<BarWindow> window;
};

enum class Chart { BarsSideBySide, BarsStacked, BarsUncoloured, Area, AreaSplit };

void BM_CategoricalPlotsResize(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    const auto chart = static_cast<Chart>(state.range(0));
    const bool area = chart == Chart::Area || chart == Chart::AreaSplit;
    f.data->ColourBy(chart == Chart::BarsUncoloured ? 0 : f.data->Model().VariableID(QStringLiteral("C")));
    BarWindow::Access{*f.window}.StackBox()->setChecked(chart == Chart::BarsStacked);
    BarWindow::Access{*f.window}.GroupMenu()->setCurrentIndex(chart == Chart::AreaSplit ? BarWindow::Access{*f.window}.GroupMenu()->findText(QStringLiteral("S"))
                                                                   : 0);
    BarWindow::Access{*f.window}.PlotPanel()->setCurrentIndex(area ? 1 : 0);
    // One live-resize step: the window a pixel wider or narrower and its resize event,
    // which places the controls and redraws.
    Bench::ResizeSteps steps(*f.window);
    for (auto _ : state)
        if (!steps.Step(state)) break;
    state.counters["shapes"] = f.window->CurrentPlot()->Vectors.Count();
}
BENCHMARK(BM_CategoricalPlotsResize)
    ->ArgName("chart")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
