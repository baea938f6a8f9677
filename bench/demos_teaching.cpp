// The teaching demonstrations at their heaviest single actions: one keystroke of the
// binomial calculator at n = 10^9, x = 5 * 10^8, and one Generate of 1000 normal values
// into a new, classified data window.
#include "data/DataWindow.h"
#include "../tests/demos/teaching/DiscreteWindowAccess.h"
#include "../tests/demos/teaching/RandomWindowAccess.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

void CalculatorKeystroke(benchmark::State& state)
{
    DiscreteWindow window;
    DiscreteWindow::Access fields{window};
    fields.NField()->setText(QStringLiteral("1000000000"));
    fields.PField()->setText(QStringLiteral("0.5"));
    bool odd = false;
    for (auto _ : state) {
        fields.XField()->setText(odd ? QStringLiteral("500000001") : QStringLiteral("500000000"));
        odd = !odd;
    }
}
BENCHMARK(CalculatorKeystroke)->Unit(benchmark::kMillisecond);

void DropDataWindows()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<DataWindow*>(widget)) widget->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GenerateThousandNormal(benchmark::State& state)
{
    RandomWindow window;
    RandomWindow::Access controls{window};
    controls.SampleMenu()->setCurrentText(QStringLiteral("1000"));
    for (auto _ : state) {
        controls.GenerateButton()->click();
        state.PauseTiming();
        DropDataWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(GenerateThousandNormal)->Unit(benchmark::kMillisecond);

} // namespace

#include "QtBenchMain.h"
