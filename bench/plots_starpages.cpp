// The Chi and Curve pages of the multivariate plots window, one drawing each, on 10
// variables and 10,000 complete observations: the Chi page (covariance, inverse, distances
// and a chi-square quantile for every observation), Andrews curves and parallel
// coordinates.
#include "data/DataWindow.h"
#include "plot/Canvas.h"
#include "plot/PlotClass.h"
#include "plots/star/ChiSquarePlot.h"
#include "plots/star/CurvePlots.h"
#include "plots/star/StarFields.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "SharedWindows.h"

namespace {

constexpr int kVariables = 10;
constexpr int kObservations = 10000;

// Correlated normal columns V1 .. V10.
QString Table(unsigned seed)
{
    std::mt19937_64 rng(seed);
    std::normal_distribution<double> noise(0, 1);
    QString text;
    for (int v = 1; v <= kVariables; ++v) text += QStringLiteral("V") + QString::number(v) + (v < kVariables ? u'\t' : u'\n');
    for (int i = 0; i < kObservations; ++i) {
        const double common = noise(rng);
        for (int v = 1; v <= kVariables; ++v)
            text += QString::number(50 + 10 * (0.6 * common + noise(rng)), 'f', 3) + (v < kVariables ? u'\t' : u'\n');
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(Table(29));
        canvas.resize(370, 370);
        plot = std::make_unique<PlotClass>(&canvas);
        plot->DataSet = data.get();
        // Every variable plotted, every observation complete.
        for (int v = 1; v <= kVariables; ++v) {
            const auto at = static_cast<std::size_t>(v);
            double low = data->Model().Continuous()[at][1], high = low;
            for (int i = 2; i <= kObservations; ++i) {
                const double x = data->Model().Continuous()[at][static_cast<std::size_t>(i)];
                if (x > high) high = x;
                else if (x < low) low = x;
            }
            star.VariableID.push_back(v);
            star.Include.push_back(v);
            star.VariableName.push_back(data->Model().ContinuousVariable()[at]);
            star.Mins.push_back(low);
            star.Maxs.push_back(high);
        }
        star.Cts = kVariables;
        for (int i = 1; i <= kObservations; ++i) star.P.push_back(i);
    }
    std::unique_ptr<DataWindow> data;
    Canvas canvas;
    std::unique_ptr<PlotClass> plot;
    StarFields star;
};

// The Chi page as the window draws it: the points of the data and fields, then the plot.
void DrawChiPage(PlotClass& plot, const DataModel& data, const StarFields& star)
{
    Multivariate::DrawChiSquarePoints(plot, Multivariate::ChiSquarePointsOf(data, star));
}

template <void (*Draw)(PlotClass&, const DataModel&, const StarFields&)>
void BM_Page(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture>();
    for (auto _ : state) Draw(*f.plot, f.data->Model(), f.star);
    state.counters["shapes"] = f.plot->Vectors.Count();
}
BENCHMARK(BM_Page<DrawChiPage>)->Name("BM_StarChiPage")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Page<Multivariate::DrawCurvePlot>)->Name("BM_StarAndrewsPage")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Page<Multivariate::DrawParallelPlot>)->Name("BM_StarParallelPage")->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
