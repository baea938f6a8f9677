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

namespace {

constexpr int Predictors = 9;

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
// the data window, the fit, the Wald table, the likelihood report, the intervals and the plot).
template <int Rows>
void TermChange(benchmark::State& state)
{
    auto& f = Bench::Shared<Fixture<Rows>>();
    QTableWidgetItem* last = LogisticWindow::Access{*f.window}.ModelBox()->item(Predictors, 0);
    for (auto _ : state) {
        Bench::StartAsAnEvent(*f.window);
        last->setCheckState(last->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    last->setCheckState(Qt::Checked);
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

} // namespace

#include "QtBenchMain.h"
