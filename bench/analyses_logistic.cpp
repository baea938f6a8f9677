// The logistic regression window at n = 10,000 observations and p = 10 terms (the constant
// and nine variables), as every live-resize step reruns it: the design from the data
// window, the Newton fit, the Wald table, the likelihood report, the intervals and the
// fitted-probability plot. Also the fit alone on the same design; and both the refit and the
// fit alone at n = 100,000, which scripts/bench-against-r compares with R.
#include "../tests/analyses/LogisticWindowAccess.h"
#include "analyses/LogisticWindow.h"
#include "data/DataWindow.h"
#include "model/ModelClass.h"
#include "numerics/Arrays.h"
#include "numerics/Fits.h"
#include "numerics/Matrix.h"
#include "numerics/RegressionSolution.h"
#include "windowkit/ReportBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QPlainTextEdit>

#include "ForR.h"
#include "ResizeSteps.h"
#include "EventStep.h"
#include "SharedWindows.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <utility>

namespace {

constexpr int Predictors = 9;

// Until the fit running beside the window, if any, has shown its result.
void WaitForFit(LogisticWindow& window)
{
    while (LogisticWindow::Access{window}.Fitting()->Running()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// x1..x9 normal, y "yes" or "no" from a logistic model in them.
QString DataText(int rows)
{
    std::mt19937_64 rng(26);
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> uniform;
    QString text = QStringLiteral("y");
    for (int j = 1; j <= Predictors; ++j) text += QStringLiteral("\tx%1").arg(j);
    text += u'\n';
    for (int i = 0; i < rows; ++i) {
        QString row;
        double eta = 0.3;
        for (int j = 1; j <= Predictors; ++j) {
            const double x = 10 + 2 * normal(rng);
            eta += (j % 2 ? 0.2 : -0.15) * (x - 10);
            row += u'\t' + QString::number(x, 'g', 6);
        }
        text += (uniform(rng) < 1 / (1 + std::exp(-eta)) ? QStringLiteral("yes") : QStringLiteral("no")) + row + u'\n';
    }
    return text;
}

template <int Rows>
struct Fixture {
    Fixture()
    {
        const QString text = DataText(Rows);
        Bench::SaveForR(Rows == 10000 ? "logistic" : "logistic" + std::to_string(Rows), [&] { return text.toStdString(); });
        data = std::make_unique<DataWindow>();
        data->ImportData(text);
        window = std::make_unique<LogisticWindow>(*data);
        window->Open();
        window->show();
        LogisticWindow::Access{*window}.TabPanel1()->setCurrentIndex(LogisticWindow::PlotPage);
        for (int r = 1; r < LogisticWindow::Access{*window}.ModelBox()->rowCount(); ++r) LogisticWindow::Access{*window}.ModelBox()->item(r, 0)->setCheckState(Qt::Checked);
        WaitForFit(*window);
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<LogisticWindow> window;
};

void BM_LogisticResizeStep(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture<10000>>();
    Bench::ResizeSteps steps(*f.window);
    for (auto _ : state)
        if (!steps.Step(state)) break; // each step a new size: the plot redrawn, nothing refitted
    state.counters["terms"] = LogisticWindow::Access{*f.window}.WaldBox()->rowCount();
    state.counters["observations"] = f.data->Model().Observations; // every row is complete
}
BENCHMARK(BM_LogisticResizeStep)->Unit(benchmark::kMillisecond);

// A user's change of a term: x9 ticked off, then on again, each a whole refit (the design from
// the data window, the fit, the Wald table, the likelihood report, the intervals and the plot),
// timed until its result shows, also when the fit runs beside the window.
template <int Rows>
void TermChange(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture<Rows>>();
    QTableWidgetItem* last = LogisticWindow::Access{*f.window}.ModelBox()->item(Predictors, 0);
    for (auto _ : state) {
        Bench::StartAsAnEvent(*f.window);
        last->setCheckState(last->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        WaitForFit(*f.window);
    }
    last->setCheckState(Qt::Checked);
    WaitForFit(*f.window);
    // Ten Wald rows (the constant and nine terms) or nine, or the step fitted nothing.
    if (LogisticWindow::Access{*f.window}.WaldBox()->rowCount() < Predictors)
        state.SkipWithError("the term change fitted nothing");
}
void BM_LogisticTermChange(benchmark::State& state) { TermChange<10000>(state); }
BENCHMARK(BM_LogisticTermChange)->Unit(benchmark::kMillisecond);
void BM_LogisticTermChange1e5(benchmark::State& state) { TermChange<100000>(state); }
BENCHMARK(BM_LogisticTermChange1e5)->Unit(benchmark::kMillisecond);

template <int Rows>
void FitOnly(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture<Rows>>();
    Matrix design(Predictors + 1, Rows);
    std::vector<double> y{0.0};
    for (int i = 1; i <= Rows; ++i) {
        design.Cell(1, i) = 1;
        for (int j = 1; j <= Predictors; ++j) design.Cell(j + 1, i) = f.data->Model().Continuous[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
        y.push_back(f.data->Model().Code[1][static_cast<std::size_t>(i)] == 1 ? 1.0 : 0.0);
    }
    // A paint leaves the vector registers' upper halves in use (Qt's AVX2 fill), which slows
    // every exp and log after it. The program fits inside an event handler, after the event
    // filter that clears them (platform/VectorState.h): so does after_paint 0; after_paint 1
    // fits right after the paint, with no event between, as every fit ran before that filter.
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    if (state.range(0) == 0) Bench::StartAsAnEvent(*f.window);
    for (auto _ : state) benchmark::DoNotOptimize(Numerics::LogisticRegression(design, y));
}
void BM_LogisticFitOnly(benchmark::State& state) { FitOnly<10000>(state); }
BENCHMARK(BM_LogisticFitOnly)->ArgName("after_paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
void BM_LogisticFitOnly1e5(benchmark::State& state) { FitOnly<100000>(state); }
BENCHMARK(BM_LogisticFitOnly1e5)->ArgName("after_paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The fit alone of a million cases on 22 terms: the constant, x, t and the 19 indicators of a
// 20-level g, each made from the case number i as R can repeat it:
//   i <- 1:1e6; x <- ((i * 37) %% 1000) / 100; t <- ((i * 13) %% 997) / 97; g <- factor((i * 7) %% 20)
//   y <- as.numeric(((i * 7919) %% 1009) < 300 + 40 * x - 30 * t + 10 * ((i * 7) %% 20))
//   X <- model.matrix(~ x + t + g); system.time(f <- glm.fit(X, y, family = binomial()))
// on one core (threads 1) and on every core (threads 0), the result the same to the last bit.
void BM_LogisticFitMillionByTwentyTwo(benchmark::State& state)
{
    constexpr int n = 1000000;
    static const auto [design, y] = [] {
        auto pair = std::make_pair(Matrix(22, n), std::vector<double>{0.0});
        Matrix& x = pair.first;
        for (int i = 1; i <= n; ++i) {
            const long long k = i;
            const double xi = static_cast<double>(k * 37 % 1000) / 100, ti = static_cast<double>(k * 13 % 997) / 97;
            const int g = static_cast<int>(k * 7 % 20);
            x.Cell(1, i) = 1;
            x.Cell(2, i) = xi;
            x.Cell(3, i) = ti;
            for (int level = 1; level < 20; ++level) x.Cell(3 + level, i) = g == level ? 1.0 : 0.0;
            pair.second.push_back(static_cast<double>(k * 7919 % 1009) < 300 + 40 * xi - 30 * ti + 10 * g ? 1.0 : 0.0);
        }
        return pair;
    }();
    Numerics::LogisticControl control;
    control.Parallel = state.range(0) != 1;
    int steps = 0;
    control.Progress = [&steps](int step, double) { steps = step; };
    RegressionSolution fit(0);
    for (auto _ : state) fit = Numerics::LogisticRegression(design, y, control);
    if (fit.Diverged) state.SkipWithError("the fit gave no estimates");
    state.counters["steps"] = steps;
    state.counters["x"] = fit.Estimate.Element[2];
    state.counters["se_x"] = std::sqrt(fit.Covariance.Cell(2, 2));
}
BENCHMARK(BM_LogisticFitMillionByTwentyTwo)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

#include "QtBenchMain.h"
