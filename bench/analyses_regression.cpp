// The regression windows' refits over 100,000 observations: the multiple regression window
// with the constant and 19 numeric terms ticked (p = 20), as every tick, broadcast and
// flagged activation runs it, and the regression window's quartic; and the same refit with the
// constant and 9 terms (p = 10), which scripts/bench-against-r compares with R's summary(lm).
#include "../tests/analyses/RegressionWindowAccess.h"
#include "../tests/analyses/MultipleRegressionWindowAccess.h"
#include "analyses/MultipleRegressionWindow.h"
#include "analyses/RegressionWindow.h"
#include "data/DataWindow.h"
#include "EventStep.h"
#include "ForR.h"
#include "SharedWindows.h"

#include <QComboBox>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int Rows = 100000;
constexpr int Predictors = 19;

// Y = 1 + the sum of the predictors + normal noise; predictors uniform on (0, 10), three
// decimals.
QString DataText(int predictors)
{
    std::mt19937_64 rng(25);
    std::uniform_real_distribution<double> uniform(0, 10);
    std::normal_distribution<double> noise(0, 1);
    QString text = QStringLiteral("Y");
    for (int j = 1; j <= predictors; ++j) text += QStringLiteral("\tX") + QString::number(j);
    text += u'\n';
    text.reserve(Rows * (predictors + 1) * 7);
    for (int i = 0; i < Rows; ++i) {
        QString row;
        double y = 1 + noise(rng);
        for (int j = 1; j <= predictors; ++j) {
            const double x = uniform(rng);
            y += x;
            row += u'\t' + QString::number(x, 'f', 3);
        }
        text += QString::number(y, 'f', 3) + row + u'\n';
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        data->ImportData(DataText(Predictors));
        multiple = std::make_unique<MultipleRegressionWindow>(*data);
        multiple->Open();
        for (int r = 0; r < MultipleRegressionWindow::Access{*multiple}.ModelBox()->rowCount(); ++r) MultipleRegressionWindow::Access{*multiple}.ModelBox()->Tick(r, 0, true);
        single = std::make_unique<RegressionWindow>(*data);
        single->Open();
        RegressionWindow::Access{*single}.ResponseMenu()->setCurrentIndex(0);
        RegressionWindow::Access{*single}.PredictorMenu()->setCurrentIndex(1);
        RegressionWindow::Access{*single}.FitMenu()->setCurrentIndex(3); // "Quartic"
    }
    std::unique_ptr<DataWindow> data;
    std::unique_ptr<MultipleRegressionWindow> multiple;
    std::unique_ptr<RegressionWindow> single;
};

void BM_MultipleRegressionRefit20Terms(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) f.multiple->ShowRegression();
    state.SetLabel("p = " + std::to_string(MultipleRegressionWindow::Access{*f.multiple}.Fit() ? MultipleRegressionWindow::Access{*f.multiple}.Fit()->p : 0) + ", n = " +
                   std::to_string(MultipleRegressionWindow::Access{*f.multiple}.Fit() ? MultipleRegressionWindow::Access{*f.multiple}.Fit()->n : 0));
}
BENCHMARK(BM_MultipleRegressionRefit20Terms)->Unit(benchmark::kMillisecond);

void BM_QuarticRefit(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) f.single->SingleRegression();
    state.SetLabel(RegressionWindow::Access{*f.single}.FitText()->text().left(60).toStdString());
}
BENCHMARK(BM_QuarticRefit)->Unit(benchmark::kMillisecond);

// The multiple regression window with the constant and 9 terms ticked (p = 10).
struct TenTermsFixture {
    TenTermsFixture()
    {
        const QString text = DataText(9);
        Bench::SaveForR("regression", [&] { return text.toStdString(); });
        data.ImportData(text);
        window = std::make_unique<MultipleRegressionWindow>(data);
        window->Open();
        for (int r = 0; r < MultipleRegressionWindow::Access{*window}.ModelBox()->rowCount(); ++r)
            MultipleRegressionWindow::Access{*window}.ModelBox()->Tick(r, 0, true);
    }
    DataWindow data;
    std::unique_ptr<MultipleRegressionWindow> window;
};

// The refit as a tick runs it: the design from the data, the fit, its tables and summary.
void BM_MultipleRegressionRefit10Terms(benchmark::State& state)
{
    TenTermsFixture& f = Bench::Shared<TenTermsFixture>();
    for (auto _ : state) {
        Bench::StartAsAnEvent(*f.window);
        f.window->ShowRegression();
    }
    const auto& fit = MultipleRegressionWindow::Access{*f.window}.Fit();
    if (!fit || fit->p != 10 || fit->n != Rows) state.SkipWithError("the refit did not fit the ten terms");
}
BENCHMARK(BM_MultipleRegressionRefit10Terms)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
