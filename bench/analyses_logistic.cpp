// The logistic regression window at n = 10,000 observations and p = 10 terms (the constant
// and nine variables), as every live-resize step reruns it: the design from the data
// window, the Newton fit, the Wald table, the likelihood report, the intervals and the
// fitted-probability plot. Also the fit alone on the same design; and both the refit and the
// fit alone at n = 100,000, which scripts/bench-against-r compares with R.
#include "../tests/analyses/LogisticWindowAccess.h"
#include "../tests/numerics/MillionLogisticDesign.h"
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
#include <QLabel>
#include <QPlainTextEdit>

#include "ForR.h"
#include "ResizeSteps.h"
#include "EventStep.h"
#include "SharedWindows.h"
#include "WindowMeasures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <thread>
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
        for (int r = 1; r < LogisticWindow::Access{*window}.ModelBox()->rowCount(); ++r) LogisticWindow::Access{*window}.ModelBox()->Tick(r, 0, true);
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
    state.counters["observations"] = f.data->Model().Observations(); // every row is complete
}
BENCHMARK(BM_LogisticResizeStep)->Unit(benchmark::kMillisecond);

// A user's change of a term: x9 ticked off, then on again, each a whole refit (the design from
// the data window, the fit, the Wald table, the likelihood report, the intervals and the plot),
// timed until its result shows, also when the fit runs beside the window.
template <int Rows>
void TermChange(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture<Rows>>();
    ReportBox* box = LogisticWindow::Access{*f.window}.ModelBox();
    for (auto _ : state) {
        Bench::StartAsAnEvent(*f.window);
        box->Tick(Predictors, 0, !box->CellChecked(Predictors, 0));
        WaitForFit(*f.window);
    }
    box->Tick(Predictors, 0, true);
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
        for (int j = 1; j <= Predictors; ++j) design.Cell(j + 1, i) = f.data->Model().Continuous()[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
        y.push_back(f.data->Model().Code()[1][static_cast<std::size_t>(i)] == 1 ? 1.0 : 0.0);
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
// 20-level g, each made from the case number (tests/numerics/MillionLogisticDesign.h, which
// tests/fixtures/numerics/make-logistic-million.R repeats in R), on one core (threads 1) and
// on every core (threads 0), the result the same to the last bit. scripts/bench-against-r
// times R's glm.fit and the standard errors from its factor on the same design.
void BM_LogisticFitMillionByTwentyTwo(benchmark::State& state)
{
    static std::vector<double> y;
    static const Matrix design = MillionLogistic::Design(y);
    Numerics::LogisticControl control;
    control.Parallel = state.range(0) != 1;
    int steps = 0;
    control.Progress = [&steps](int step, double) { steps = step; };
    RegressionSolution fit(0);
    Bench::StartAsAnEvent(*QCoreApplication::instance());
    for (auto _ : state) fit = Numerics::LogisticRegression(design, y, control);
    if (fit.Diverged) state.SkipWithError("the fit gave no estimates");
    state.counters["steps"] = steps;
    state.counters["x"] = fit.Estimate.Element[2];
    state.counters["se_x"] = std::sqrt(fit.Covariance.Cell(2, 2));
}
BENCHMARK(BM_LogisticFitMillionByTwentyTwo)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime();

// The window at a million rows of y, x, t and a 20-level g (the design above, typed as a user's
// file holds it): opened on y, then x, t and every level of g ticked one by one, each tick a
// refit that stops the one before, until the fit of all 22 terms shows. Counted: the longest
// time the window's thread was busy in one go (opening, a tick, or an event while the fit ran
// beside it), the opening's, the time from the last tick to the estimates shown, and the
// process's peak memory.
void BM_LogisticWindowMillionByTwentyTwo(benchmark::State& state)
{
    QString text = QStringLiteral("y\tx\tt\tg\n");
    text.reserve(40 * MillionLogistic::Cases);
    for (long long i = 1; i <= MillionLogistic::Cases; ++i) {
        const double x = static_cast<double>(i * 37 % 1000) / 100, t = static_cast<double>(i * 13 % 997) / 97;
        const long long g = i * 7 % 20;
        const bool a = static_cast<double>(i * 7919 % 1009) < 300 + 40 * x - 30 * t + 10 * static_cast<double>(g);
        text += (a ? QStringLiteral("a\t") : QStringLiteral("b\t")) + QString::number(x, 'g', 17) + u'\t' +
                QString::number(t, 'g', 17) + QStringLiteral("\tg") + QString::number(g) + u'\n';
    }
    DataWindow data;
    data.ImportData(text);
    text.clear();
    text.squeeze();
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    double longest = 0, opening = 0, tickLongest = 0, fitSeconds = 0, cancelMs = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        LogisticWindow window(data);
        window.Open();
        window.show();
        LogisticWindow::Access w{window};
        QComboBox* response = w.YVariableMenu();
        response->setCurrentIndex(response->findText(QStringLiteral("y")));
        opening = ms(Clock::now() - start);
        longest = opening;
        // Every event handled while the fit runs beside: each processEvents call is the window
        // thread's work in one go.
        const auto drain = [&] {
            while (w.Fitting()->Running()) {
                const auto begin = Clock::now();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                longest = std::max(longest, ms(Clock::now() - begin));
            }
        };
        drain();
        for (int r = 1; r < w.ModelBox()->rowCount(); ++r) {
            const auto tick = Clock::now();
            Bench::StartAsAnEvent(window);
            w.ModelBox()->Tick(r, 0, true);
            tickLongest = std::max(tickLongest, ms(Clock::now() - tick));
            const auto begin = Clock::now();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            longest = std::max(longest, ms(Clock::now() - begin));
        }
        const auto last = Clock::now();
        drain();
        fitSeconds = std::chrono::duration<double>(Clock::now() - last).count();
        if (w.WaldBox()->rowCount() != MillionLogistic::Terms)
            state.SkipWithError(QStringLiteral("the fit of 22 terms did not show: %1 rows, %2")
                                    .arg(w.WaldBox()->rowCount())
                                    .arg(w.ResultsField()->toPlainText())
                                    .toStdString()
                                    .c_str());
        // x ticked off and on again, the fit cancelled once it tells its second step: the time
        // until no step runs, its memory returned.
        w.ModelBox()->Tick(1, 0, false);
        w.ModelBox()->Tick(1, 0, true);
        const auto atStep2 = [&] {
            for (QLabel* label : window.findChildren<QLabel*>())
                if (label->isVisible() && label->text().contains(QStringLiteral("\nStep 2, deviance "))) return true;
            return false;
        };
        while (w.Fitting()->Running() && !atStep2()) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!w.Fitting()->Running()) state.SkipWithError("the fit ended before its second step was told");
        const auto cancel = Clock::now();
        w.Fitting()->Cancel();
        while (BesideWork::StepsRunning() > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        cancelMs = ms(Clock::now() - cancel);
    }
    state.counters["longest_busy_ms"] = std::max(longest, tickLongest);
    state.counters["opening_ms"] = opening;
    state.counters["longest_tick_ms"] = tickLongest;
    state.counters["last_tick_to_result_s"] = fitSeconds;
    state.counters["cancel_at_step2_to_stopped_ms"] = cancelMs;
    state.counters["peak_MB"] = Bench::StatusMegabytes("VmHWM:");
}
BENCHMARK(BM_LogisticWindowMillionByTwentyTwo)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace

#include "QtBenchMain.h"
