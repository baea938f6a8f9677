// The Edit sheets on 100,000 rows, each action as the user starts it, reclassification of
// the data window included: Transform (Log10, and Rank), Split at the middle of the grid,
// and a sample of every row without replacement into a new data window; and the ranking
// alone, beside the action that writes it.
#include "data/AppServices.h"
#include "data/DataWindow.h"
#include "edit/SampleWindow.h"
#include "edit/SplitWindow.h"
#include "edit/TransformWindow.h"
#include "model/Extraction.h"
#include "numerics/Ranks.h"

#include "ForR.h"
#include "EventStep.h"
#include "SharedWindows.h"
#include "../tests/edit/EditSheetAccess.h"
#include "../tests/edit/SampleWindowAccess.h"
#include "../tests/edit/SplitWindowAccess.h"
#include "../tests/edit/TransformWindowAccess.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSlider>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int Rows = 100000;

// Height (normal, one in fifty missing), Weight, and a group of three levels.
QString DataText()
{
    std::mt19937_64 rng(5);
    std::normal_distribution<double> height(170, 10);
    std::normal_distribution<double> weight(70, 12);
    QString text = QStringLiteral("Height\tWeight\tGroup\n");
    for (int i = 0; i < Rows; ++i)
        text += (i % 50 == 0 ? QString() : QString::number(height(rng), 'f', 1)) + u'\t' +
                QString::number(weight(rng), 'f', 1) + u'\t' + QStringLiteral("g%1\n").arg(i % 3);
    return text;
}

struct Fixture {
    Fixture()
    {
        data = std::make_unique<DataWindow>();
        const QString text = DataText();
        Bench::SaveForR("transform", [&] { return text.toStdString(); });
        data->ImportData(text);
    }
    std::unique_ptr<DataWindow> data;
};

void LetGo() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void Transform(benchmark::State& state, const char* transform)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) {
        Bench::StartAsAnEvent(*f.data);
        auto* sheet = new TransformWindow(*f.data);
        sheet->Open();
        QComboBox* menu = TransformWindow::Access{*sheet}.TMenu();
        menu->setCurrentIndex(menu->findText(QString::fromLatin1(transform)));
        EditSheet::Access{*sheet}.ActionButton()->click();
        state.PauseTiming();
        LetGo();
        state.ResumeTiming();
    }
}

void BM_TransformLog10(benchmark::State& state) { Transform(state, "Log10"); }
void BM_TransformRank(benchmark::State& state) { Transform(state, "Rank"); }

// The average ranks of the same column, without writing them (R: rank).
void BM_RankHeights(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    const DataModel& model = f.data->Model();
    const std::vector<double> heights =
        Extraction::Numerical(model, model.ContinuousID(QStringLiteral("Height")), QString()).Values;
    std::vector<double> ranks;
    std::vector<int> order;
    for (auto _ : state) {
        std::vector<double> values = heights;
        benchmark::DoNotOptimize(Numerics::RanksAverage(values, ranks, order));
    }
    state.SetLabel(std::to_string(heights.size() - 1) + " values");
}

void BM_Split(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) {
        auto* sheet = new SplitWindow(*f.data);
        sheet->Open();
        QSlider* slider = SplitWindow::Access{*sheet}.SplitSlider();
        slider->setValue(slider->maximum() / 2);
        EditSheet::Access{*sheet}.ActionButton()->click();
        state.PauseTiming();
        LetGo();
        state.ResumeTiming();
    }
}

void BM_SampleWithoutReplacement(benchmark::State& state)
{
    Fixture& f = Bench::Shared<Fixture>();
    for (auto _ : state) {
        auto* sheet = new SampleWindow(*f.data);
        sheet->Open();
        QComboBox* sizes = SampleWindow::Access{*sheet}.SizeMenu();
        sizes->setCurrentIndex(sizes->count() - 1);
        EditSheet::Access{*sheet}.ActionButton()->click();
        state.PauseTiming();
        delete AppServices::Current().FrontDataWindow();
        LetGo();
        state.ResumeTiming();
    }
}

// The actions reclassify the data window's columns side by side on the worker threads: their
// processor time is the whole process's, as R's is.
BENCHMARK(BM_TransformLog10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_TransformRank)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_RankHeights)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Split)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(BM_SampleWithoutReplacement)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace

#include "QtBenchMain.h"
