// The trivariate plots window's Scatter tab with the quadratic surface: one drag step of a
// rotation, which projects every point of the cases the drawing before extracted and draws
// the mesh fitted then; over 10,000 cases at once on the window thread, over a million beside
// it, timed until its picture shows, with the window thread's own part ("on the window").
#include "../tests/plots/threed/Plot3DWindowAccess.h"
#include "plots/threed/Plot3DWindow.h"
#include "data/DataWindow.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "BesideEnded.h"
#include "SharedWindows.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <QComboBox>

#include <benchmark/benchmark.h>

#include <algorithm>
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

template <int Rows>
struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(Cases(Rows));
        window = std::make_unique<Plot3DWindow>(*data);
        window->resize(window->sizeHint());
        window->Open();
        Plot3DWindow::Access{*window}.ZVariableMenu()->setCurrentIndex(2);
        Plot3DWindow::Access{*window}.XVariableMenu()->setCurrentIndex(0);
        Plot3DWindow::Access{*window}.YVariableMenu()->setCurrentIndex(1);
        Plot3DWindow::Access{*window}.ScatterFitMenu()->setCurrentIndex(2);
        Bench::UntilBesideEnded();
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<Plot3DWindow> window;
};

template <int Rows>
void DragSteps(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture<Rows>>();
    f.window->Plot3DCanvas_MouseDown(100, 100);
    int step = 0;
    double onWindow = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        f.window->Plot3DCanvas_MouseDrag(100 + (++step % 60), 100);
        onWindow += timer.nsecsElapsed() / 1e6;
        Bench::UntilBesideEnded();
    }
    f.window->Plot3DCanvas_MouseUp(100, 100);
    Bench::UntilBesideEnded();
    const VectorPicture& picture = f.window->CurrentPlot()->Vectors;
    state.SetLabel(QStringLiteral("%1 cases, LS Quadratic, %2, %3 x %4 canvas, %5 ms on the window")
                       .arg(Rows)
                       .arg(Plot3DWindow::Access{*f.window}.ScatterDensity() ? "mesh drawn" : "no mesh")
                       .arg(picture.Width)
                       .arg(picture.Height)
                       .arg(onWindow / std::max<double>(static_cast<double>(state.iterations()), 1), 0, 'f', 1)
                       .toStdString());
}

void BM_Plot3DDragStepQuadratic1e4(benchmark::State& state) { DragSteps<10000>(state); }
BENCHMARK(BM_Plot3DDragStepQuadratic1e4)->Unit(benchmark::kMillisecond);

void BM_Plot3DDragStepQuadratic1e6(benchmark::State& state) { DragSteps<1000000>(state); }
BENCHMARK(BM_Plot3DDragStepQuadratic1e6)->Unit(benchmark::kMillisecond)->Iterations(5);

// A drag as the hand makes it: a move every 20 ms for three seconds over a million cases,
// whose every picture takes longer than that. Counts the pictures the canvas showed during
// the drag and the longest wait between two (the drawing running is let finish and show,
// then the newest position is drawn: a picture whenever one is ready).
void BM_Plot3DContinuousDrag1e6(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture<1000000>>();
    const Canvas* canvas = Plot3DWindow::Access{*f.window}.Plot3DCanvas();
    for (auto _ : state) {
        f.window->Plot3DCanvas_MouseDown(100, 100);
        qint64 shownKey = canvas->Picture().cacheKey();
        int pictures = 0;
        qint64 longestGap = 0;
        QElapsedTimer drag, sinceShown;
        drag.start();
        sinceShown.start();
        for (int step = 1; drag.elapsed() < 3000; ++step) {
            f.window->Plot3DCanvas_MouseDrag(100 + step % 60, 100);
            QElapsedTimer pause;
            pause.start();
            while (pause.elapsed() < 20) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (canvas->Picture().cacheKey() != shownKey) {
                shownKey = canvas->Picture().cacheKey();
                ++pictures;
                longestGap = std::max(longestGap, sinceShown.elapsed());
                sinceShown.restart();
            }
        }
        f.window->Plot3DCanvas_MouseUp(100, 100);
        Bench::UntilBesideEnded();
        state.SetLabel(QStringLiteral("%1 pictures shown in a 3 s drag, at most %2 ms apart")
                           .arg(pictures)
                           .arg(std::max(longestGap, sinceShown.elapsed()))
                           .toStdString());
    }
}
BENCHMARK(BM_Plot3DContinuousDrag1e6)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

#include "QtBenchMain.h"
