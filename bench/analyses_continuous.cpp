// The continuous variable window's recomputation at a keystroke in its hypothesis field:
// all four tabs over 100,000 values, once where the sign-flip grid is refused at once and
// once where 64 of the values are off the hypothesis with a lattice total of 2047, the
// largest computed (a grid of 4096 points).
#include "../tests/analyses/ContinuousWindowAccess.h"
#include "analyses/ContinuousWindow.h"
#include "data/DataWindow.h"
#include "SharedWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int Rows = 100000;

// Y normal, three decimals; Z zero but for 1 .. 63 and 31, which total 2047.
QString DataText()
{
    std::mt19937_64 rng(11);
    std::normal_distribution<double> noise(0, 1);
    QString text = QStringLiteral("Y\tZ\n");
    text.reserve(Rows * 14);
    for (int i = 0; i < Rows; ++i) {
        const int z = i < 63 ? i + 1 : i == 63 ? 31 : 0;
        text += QString::number(noise(rng), 'f', 3) + u'\t' + QString::number(z) + u'\n';
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(DataText());
        window = std::make_unique<ContinuousWindow>(*data);
        window->Open();
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<ContinuousWindow> window;
};

// Alternates the hypothesis between two texts of 0, so that every iteration is one
// keystroke's recomputation of the same tests.
void Keystrokes(benchmark::State& state, int variable)
{
    Fixture& f = Bench::Shared<Fixture>();
    ContinuousWindow::Access{*f.window}.VariableMenu()->setCurrentIndex(variable);
    bool flip = false;
    for (auto _ : state) {
        ContinuousWindow::Access{*f.window}.NullField()->setText(flip ? QStringLiteral("0") : QStringLiteral("0.0"));
        flip = !flip;
    }
    state.SetLabel(ContinuousWindow::Access{*f.window}.TimeText()->text().toStdString());
}

void BM_KeystrokeNormalValues(benchmark::State& state) { Keystrokes(state, 0); }
BENCHMARK(BM_KeystrokeNormalValues)->Unit(benchmark::kMillisecond);

void BM_KeystrokeLatticeTotal2047(benchmark::State& state) { Keystrokes(state, 1); }
BENCHMARK(BM_KeystrokeLatticeTotal2047)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
