// The logistic plot with a response of many levels (Id of LEVELS levels among ROWS rows, the
// predictor Y): the time to open the window and show it, and the process's peak memory.
//
//   bench_plots_manylevels [ROWS LEVELS]        1,000,000 rows and 100,000 levels by default
#include "../tests/plots/logistic/LogisticPlotAccess.h"
#include "plots/logistic/LogisticPlot.h"
#include "WindowMeasures.h"

#include <QComboBox>

#include <cstdio>

int main(int argc, char** argv)
{
    Bench::PrepareQtProcess();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int rows = args.size() == 3 ? args[1].toInt() : 1000000;
    const int levels = args.size() == 3 ? args[2].toInt() : 100000;
    const auto data = Bench::LevelsWindow(rows, levels);
    const Bench::Opened<LogisticPlot> opened(*data);
    LogisticPlot::Access w{*opened.window};
    std::printf("logistic plot %8d rows %7d levels  response %s  opened %7.3f s (cpu %6.3f s)  peak %6.0f MB  show popup %d items\n",
                rows, levels, qPrintable(w.YVariableMenu()->currentText()), opened.Seconds, opened.Cpu, Bench::StatusMegabytes("VmHWM:"),
                w.ShowMenu()->count());
    return 0;
}
