// Drawing and rendering a scatter of 100,000 points on an 800 x 600 canvas: the full cycle
// a graph window runs (clear, axes, one observation-coloured point per observation,
// display, until the picture rendered beside the window thread shows), and its two halves.
// And the rendering of the same points each in a colour of its
// own (as a colouring by a variable of as many levels gives), blended straight into the
// bitmap (argument 0) or drawn as a stamp per colour through a painter clipped to the whole
// bitmap (argument 1), the way every disc was drawn before.
#include "plot/Canvas.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plot/PictureRenderer.h"
#include "plot/PlotDataWindow.h"
#include "BesideEnded.h"

#include <QApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int Points = 100000;

// Observation colours of three groups, as a data window colouring by a category gives.
class GroupColours final : public ObservationColourSource {
public:
    Colour ObservationColour(int row) const override { return Numerics::GroupColour(1 + row % 3); }
};

struct Scatter {
    std::vector<double> X{0}, Y{0};
    Scatter()
    {
        std::mt19937 random(20261214);
        std::normal_distribution<double> normal;
        for (int i = 1; i <= Points; ++i) {
            const double x = normal(random);
            X.push_back(x);
            Y.push_back(0.6 * x + 0.8 * normal(random));
        }
    }
};

// A colour per observation.
class OwnColours final : public ObservationColourSource {
public:
    Colour ObservationColour(int row) const override { return Numerics::GroupColour(row); }
};

struct ScatterPlot {
    Canvas canvas;
    PlotClass plot;
    GroupColours colours;
    OwnColours own;
    explicit ScatterPlot(bool colourEach = false) : plot((canvas.resize(800, 600), &canvas))
    {
        plot.DataSet = colourEach ? static_cast<ObservationColourSource*>(&own) : &colours;
    }

    void Draw(const Scatter& data)
    {
        plot.Clear();
        plot.Ymin = -5;
        plot.Ymax = 5;
        plot.VerticalAxis("Y");
        plot.Xmin = -5;
        plot.Xmax = 5;
        plot.HorizontalAxis("X");
        for (int i = 1; i <= Points; ++i) {
            plot.CurrentObservation = i;
            plot.DrawColourPoint(data.X[i], data.Y[i]);
        }
    }
};

const Scatter& Data()
{
    static const Scatter data;
    return data;
}

void BM_DrawAndRenderScatter(benchmark::State& state)
{
    ScatterPlot scatter;
    for (auto _ : state) {
        scatter.Draw(Data());
        scatter.plot.Display();
        Bench::UntilBesideEnded();
        benchmark::DoNotOptimize(scatter.canvas.Picture().constBits());
    }
}
BENCHMARK(BM_DrawAndRenderScatter)->Unit(benchmark::kMillisecond);

void BM_DrawScatter(benchmark::State& state)
{
    ScatterPlot scatter;
    for (auto _ : state) {
        scatter.Draw(Data());
        benchmark::DoNotOptimize(scatter.plot.Vectors.Shapes.data());
    }
}
BENCHMARK(BM_DrawScatter)->Unit(benchmark::kMillisecond);

void BM_RenderScatter(benchmark::State& state)
{
    ScatterPlot scatter;
    scatter.Draw(Data());
    for (auto _ : state) {
        scatter.plot.Display();
        Bench::UntilBesideEnded();
        benchmark::DoNotOptimize(scatter.canvas.Picture().constBits());
    }
}
BENCHMARK(BM_RenderScatter)->Unit(benchmark::kMillisecond);

void BM_RenderOwnColours(benchmark::State& state)
{
    ScatterPlot scatter(true);
    scatter.Draw(Data());
    QImage image = scatter.plot.Buffer;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        if (state.range(0) == 1) painter.setClipRect(image.rect());
        RenderPicture(scatter.plot.Vectors, painter, RenderTarget::Bitmap);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_RenderOwnColours)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
