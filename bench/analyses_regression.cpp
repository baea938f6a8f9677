// The regression windows' refits over 100,000 observations: the multiple regression window
// with the constant and 19 numeric terms ticked (p = 20), as every tick, broadcast and
// flagged activation runs it, and the regression window's quartic.
#include "../tests/analyses/RegressionWindowAccess.h"
#include "../tests/analyses/MultipleRegressionWindowAccess.h"
#include "analyses/MultipleRegressionWindow.h"
#include "analyses/RegressionWindow.h"
#include "data/DataWindow.h"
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
QString DataText()
{
    std::mt19937_64 rng(25);
    std::uniform_real_distribution<double> uniform(0, 10);
    std::normal_distribution<double> noise(0, 1);
    QString text = QStringLiteral("Y");
    for (int j = 1; j <= Predictors; ++j) text += QStringLiteral("\tX") + QString::number(j);
    text += u'\n';
    text.reserve(Rows * (Predictors + 1) * 7);
    for (int i = 0; i < Rows; ++i) {
        QString row;
        double y = 1 + noise(rng);
        for (int j = 1; j <= Predictors; ++j) {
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
        data->ImportData(DataText());
        multiple = std::make_unique<MultipleRegressionWindow>(*data);
        multiple->Open();
        for (int r = 0; r < MultipleRegressionWindow::Access{*multiple}.ModelBox()->rowCount(); ++r) MultipleRegressionWindow::Access{*multiple}.ModelBox()->item(r, 0)->setCheckState(Qt::Checked);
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

} // namespace

#include "QtBenchMain.h"
