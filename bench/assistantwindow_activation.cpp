// The assistant window at work: one activation that collects the facts of three named data
// windows of 500 rows and 10 variables each (mining the conjectures and completing the
// beliefs), and one question proved with deduction and pruning over 20 beliefs. Aim: under
// 200 ms each.
#include "assistant/Equations.h"
#include "assistant/window/QuorvaleWindow.h"
#include "data/DataWindow.h"
#include "SharedWindows.h"
#include "../tests/assistantwindow/QuorvaleWindowAccess.h"

#include <QMdiArea>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

// Named cases with four categorical and five numeric variables.
QString NamedData(int rows, unsigned seed)
{
    std::mt19937 random(seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    QString text = QStringLiteral("Name\tsex\tcolour\tcity\tgroup\tage\theight\trate\tweight\tincome\n");
    static const char* const colours[] = {"Red", "Blue", "Green", "Grey"};
    for (int r = 1; r <= rows; ++r) {
        text += QStringLiteral("Case%1\t%2\t%3\tCity%4\tG%5").arg(r).arg(pick(2) ? "Female" : "Male").arg(colours[pick(4)]).arg(pick(6)).arg(pick(3));
        for (int v = 0; v < 5; ++v) text += QStringLiteral("\t%1").arg(10 + pick(900) / 10.0);
        text += u'\n';
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        for (unsigned k = 1; k <= 3; ++k) {
            auto* data = new DataWindow();
            data->ImportData(NamedData(500, k));
            data->setWindowTitle(QStringLiteral("Cases %1").arg(k));
            area.addSubWindow(data);
        }
        window = new QuorvaleWindow();
        area.addSubWindow(window);
    }
    QMdiArea area;
    QuorvaleWindow* window;
};

void BM_ActivationWithThreeNamedDataWindows(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) f.window->Event_Activate();
    state.counters["functions"] = QuorvaleWindow::Access{*f.window}.BasicBeliefs()->Data.NumberOfFunctions();
}

void BM_QuestionWithPruningOverTwentyBeliefs(benchmark::State& state)
{
    QuorvaleWindow window;
    QString beliefs = QStringLiteral("sire = father\n");
    for (int k = 1; k <= 6; ++k)
        beliefs += QStringLiteral("mother C%1 = M%1\nfather C%1 = F%1\nmother M%1 = G%1\n").arg(k);
    QuorvaleWindow::Access{window}.BasicBeliefsField()->setPlainText(beliefs + QStringLiteral("mother C1 \u2260 father C1"));
    window.Event_Activate();
    for (auto _ : state) benchmark::DoNotOptimize(window.AnswerQuestion("mother mother C2 = sire C3"));
    state.counters["beliefs"] = QuorvaleWindow::Access{window}.BasicBeliefs()->Number();
}

} // namespace

BENCHMARK(BM_ActivationWithThreeNamedDataWindows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuestionWithPruningOverTwentyBeliefs)->Unit(benchmark::kMillisecond);

#include "QtBenchMain.h"
