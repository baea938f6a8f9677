// Analysis windows on a text variable of many levels, as the user opens them: the
// correspondence window on Id by G (G of 20 levels, or as many as Id: a square table), the compare groups window on Y by Id (and a return to
// the front over unchanged data), the logistic window with Id as its response. For each
// case: the time to open the window and show it, the process's peak memory, and what it
// shows. Every case runs in a process of its own, so that its peak is its own.
//
//   bench_analyses_manylevels                           every case
//   bench_analyses_manylevels CASE ROWS LEVELS          one case: correspondence, square,
//                                                       compare or logistic
#include "../tests/analyses/CompareGroupsWindowAccess.h"
#include "../tests/analyses/CorrespondenceWindowAccess.h"
#include "../tests/analyses/LogisticWindowAccess.h"
#include "analyses/CompareGroupsWindow.h"
#include "analyses/CorrespondenceWindow.h"
#include "analyses/LogisticWindow.h"
#include "plot/Canvas.h"
#include "windowkit/ReportBox.h"
#include "WindowMeasures.h"

#include <QComboBox>

#include <cstdio>

namespace {

using Bench::LevelsWindow;
using Bench::Opened;
using Bench::StatusMegabytes;

// Opens it, then repaints its canvas three times: the seconds of each.
int RunCorrespondence(std::unique_ptr<DataWindow> data, int rows, int levels)
{
    const Opened<CorrespondenceWindow> opened(*data);
    CorrespondenceWindow& window = *opened.window;
    const double repaints = Bench::Seconds([&] {
        for (int i = 0; i < 3; ++i) CorrespondenceWindow::Access{window}.PlotCanvas()->repaint();
    });
    std::printf("correspondence %8d rows %7d levels  %s by %s  opened %7.3f s (cpu %6.3f s)  3 repaints %7.3f s  peak %6.0f MB\n", rows,
                levels, qPrintable(CorrespondenceWindow::Access{window}.RowMenu()->currentText()),
                qPrintable(CorrespondenceWindow::Access{window}.ColumnMenu()->currentText()), opened.Seconds, opened.Cpu, repaints,
                StatusMegabytes("VmHWM:"));
    return 0;
}

// Opens it on Y by Id, then brings it to the front again over unchanged data.
int RunCompare(int rows, int levels)
{
    const auto data = LevelsWindow(rows, levels);
    const Opened<CompareGroupsWindow> opened(*data);
    CompareGroupsWindow& window = *opened.window;
    const double activated = Bench::Seconds([&] {
        window.Event_Activate();
        Bench::Settle();
    });
    CompareGroupsWindow::Access w{window};
    std::printf("compare %8d rows %7d levels  %s by %s  opened %7.3f s (cpu %6.3f s)  return to front %7.3f s  peak %6.0f MB  "
                "CI list %d rows \"%s\"\n",
                rows, levels, qPrintable(w.VariableMenu()->currentText()), qPrintable(w.GroupMenu()->currentText()),
                opened.Seconds, opened.Cpu, activated, StatusMegabytes("VmHWM:"), w.CIBox()->rowCount(),
                qPrintable(w.CIBox()->CellText(0, 0).left(70)));
    return 0;
}

// Opens it with the first categorical variable, Id, as its response.
int RunLogistic(int rows, int levels)
{
    const auto data = LevelsWindow(rows, levels);
    const Opened<LogisticWindow> opened(*data);
    LogisticWindow::Access w{*opened.window};
    std::printf("logistic %8d rows %7d levels  response %s  opened %7.3f s (cpu %6.3f s)  peak %6.0f MB  success popup %d items\n", rows,
                levels, qPrintable(w.YVariableMenu()->currentText()), opened.Seconds, opened.Cpu, StatusMegabytes("VmHWM:"),
                w.ShowMenu()->count());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    auto one = [](const QStringList& args) {
        if (args.size() != 4) return 1;
        const int rows = args[2].toInt();
        const int levels = args[3].toInt();
        if (args[1] == u"correspondence") return RunCorrespondence(LevelsWindow(rows, levels), rows, levels);
        if (args[1] == u"square") {
            auto data = std::make_unique<DataWindow>();
            data->ImportBytes(Bench::LevelsData(rows, levels, levels));
            return RunCorrespondence(std::move(data), rows, levels);
        }
        if (args[1] == u"compare") return RunCompare(rows, levels);
        if (args[1] == u"logistic") return RunLogistic(rows, levels);
        return 1;
    };
    // A line per window.
    return Bench::RunCases(argc, argv, one,
                           {{"square", 1000000, 200}, {"correspondence", 1000000, 50000}, {"correspondence", 1000000, 100000}, {"correspondence", 1000000, 500000},
                            {"compare", 1000000, 2000}, {"compare", 1000000, 5000}, {"compare", 1000000, 100000},
                            {"logistic", 1000000, 100000}});
}
