// One jitter drag step of the factor plots window's Effects tab over 10,000 rows: a response
// against a main factor of 20 levels, coloured by a second factor of 5 levels (the
// two-factor plot), and the same without colouring (the one-factor plot with "Pooled"
// bars). A drag step recomputes and draws everything and renders the picture.
#include "../tests/plots/effects/EffectsWindowAccess.h"
#include "../tests/common/DataWindowAccess.h"
#include "data/DataWindow.h"
#include "plot/PlotClass.h"
#include "plots/effects/EffectsWindow.h"

#include "SharedWindows.h"

#include <QComboBox>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int Rows = 10000;
constexpr int Levels = 20;
constexpr int Colours = 5;

// Y around a mean that grows with G and with C; G of 20 levels, C of 5.
QString DataText()
{
    std::mt19937_64 rng(33);
    std::normal_distribution<double> noise(0, 10);
    std::uniform_int_distribution<int> main(1, Levels), second(1, Colours);
    QString text = QStringLiteral("Y\tG\tC\n");
    for (int i = 0; i < Rows; ++i) {
        const int g = main(rng), c = second(rng);
        text += QString::number(100 + g + 2 * c + noise(rng), 'f', 3) + QStringLiteral("\tg%1\tc%2\n").arg(g).arg(c);
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(DataText());
        window = std::make_unique<EffectsWindow>(*data);
        window->resize(460, 400);
        window->Open();
        EffectsWindow::Access{*window}.PlotPanel()->setCurrentIndex(1);
        window->EffectsPlot_MouseDown(100, 100);
    }
    void Colour(int column)
    {
        data->ColourBy(column);
    }
    // Alternating drag positions, so each step redraws.
    void DragStep(int& step)
    {
        step = (step + 1) % 40;
        window->EffectsPlot_MouseDrag(100, 80 + step);
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<EffectsWindow> window;
};

void BM_EffectsDragTwoFactors(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    f.Colour(3);
    int step = 0;
    for (auto _ : state) f.DragStep(step);
    state.counters["shapes"] = f.window->CurrentPlot()->Vectors.Count();
}
BENCHMARK(BM_EffectsDragTwoFactors)->Unit(benchmark::kMillisecond);

void BM_EffectsDragOneFactorPooled(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    f.Colour(0);
    EffectsWindow::Access{*f.window}.BarMenu()->setCurrentIndex(2);
    int step = 0;
    for (auto _ : state) f.DragStep(step);
    state.counters["shapes"] = f.window->CurrentPlot()->Vectors.Count();
}
BENCHMARK(BM_EffectsDragOneFactorPooled)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
