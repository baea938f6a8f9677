// The trivariate plots window's Scatter tab over 10,000 cases with the quadratic surface: one
// drag step of a rotation, which extracts, projects every point, fits and draws the mesh.
#include "../tests/plots/threed/Plot3DWindowAccess.h"
#include "plots/threed/Plot3DWindow.h"
#include "data/DataWindow.h"
#include "plot/PlotClass.h"
#include "SharedWindows.h"

#include <QComboBox>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

QString Cases(int rows)
{
    std::mt19937_64 rng(23);
    std::normal_distribution<double> noise(0, 1);
    std::uniform_real_distribution<double> uniform(0, 10);
    QString text = QStringLiteral("x\ty\tz\n");
    for (int i = 1; i <= rows; ++i) {
        const double x = uniform(rng), y = 100 + uniform(rng);
        const double z = 3 + 0.5 * x - 0.2 * (y - 100) + 0.05 * x * x + 0.1 * x * (y - 105) + noise(rng);
        text += QString::number(x, 'g', 12) + '\t' + QString::number(y, 'g', 12) + '\t' + QString::number(z, 'g', 12) + '\n';
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(Cases(10000));
        window = std::make_unique<Plot3DWindow>(*data);
        window->resize(window->sizeHint());
        window->Open();
        Plot3DWindow::Access{*window}.ZVariableMenu()->setCurrentIndex(2);
        Plot3DWindow::Access{*window}.XVariableMenu()->setCurrentIndex(0);
        Plot3DWindow::Access{*window}.YVariableMenu()->setCurrentIndex(1);
        Plot3DWindow::Access{*window}.ScatterFitMenu()->setCurrentIndex(2);
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<Plot3DWindow> window;
};

void BM_Plot3DDragStepQuadratic1e4(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture>();
    f.window->Plot3DCanvas_MouseDown(100, 100);
    int step = 0;
    for (auto _ : state) f.window->Plot3DCanvas_MouseDrag(100 + (++step % 60), 100);
    f.window->Plot3DCanvas_MouseUp(100, 100);
    const VectorPicture& picture = f.window->CurrentPlot()->Vectors;
    state.SetLabel(QStringLiteral("10000 cases, LS Quadratic, %1, %2 x %3 canvas")
                       .arg(Plot3DWindow::Access{*f.window}.ScatterDensity() ? "mesh drawn" : "no mesh")
                       .arg(picture.Width)
                       .arg(picture.Height)
                       .toStdString());
}
BENCHMARK(BM_Plot3DDragStepQuadratic1e4)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
