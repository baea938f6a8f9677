// The logistic plot window at n = 10,000 observations, as every live-resize step redraws
// it: extraction, the one-predictor fit, the curve with its bands and the equation; once
// uncoloured and once with a curve for each of four colour levels.
#include "../tests/plots/logistic/LogisticPlotAccess.h"
#include "../tests/common/DataWindowAccess.h"
#include "plots/logistic/LogisticPlot.h"
#include "data/DataWindow.h"

#include <QCheckBox>
#include <QComboBox>

#include "ResizeSteps.h"
#include "SharedWindows.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

// Both benchmarks use the same fixture, a window opened on generated yes/no data, so each sets its
// own colouring before its loop and does not depend on which ran first. The data are generated and
// imported while the fixture is built, so the loops hold only the resize steps.
constexpr int Rows = 10000;

QString DataText()
{
    std::mt19937_64 rng(7);
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> uniform;
    QString text = QStringLiteral("y\tx\tg\n");
    for (int i = 0; i < Rows; ++i) {
        const double x = 10 + 2 * normal(rng);
        const int g = i % 4 + 1;
        // Every level has probability 0.5 at x = 10 and differs only in slope, so the four fitted
        // curves are distinct: at x = 12, level 1 gives 1 / (1 + e^-0.8) = 0.69 and level 4 gives
        // 1 / (1 + e^-3.2) = 0.96.
        const double p = 1 / (1 + std::exp(-(0.4 * g) * (x - 10)));
        text += (uniform(rng) < p ? QStringLiteral("yes") : QStringLiteral("no")) + u'\t' + QString::number(x, 'g', 6) +
                QStringLiteral("\tg%1\n").arg(g);
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(DataText());
        window = std::make_unique<LogisticPlot>(*data);
        window->Open();
        window->show();
        LogisticPlot::Access{*window}.CIBox()->setChecked(true);
    }
    // Declared before the window, so destroyed after it: the window is constructed on this data.
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<LogisticPlot> window;
};

void Resize(benchmark::State& state, int colour)
{
    Fixture& f = Bench::Shared<Fixture>();
    if (colour > 0) f.data->ColourBy(colour);
    else f.data->ColoursOff();
    Bench::ResizeSteps steps(*f.window);
    for (auto _ : state)
        if (!steps.Step(state)) break;
}

void BM_LogisticPlotResizeStep(benchmark::State& state) { Resize(state, 0); }
BENCHMARK(BM_LogisticPlotResizeStep)->Unit(benchmark::kMillisecond);

void BM_LogisticPlotColouredResizeStep(benchmark::State& state)
{
    Resize(state, Bench::Shared<Fixture>().data->Model().VariableID(QStringLiteral("g")));
}
BENCHMARK(BM_LogisticPlotColouredResizeStep)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
