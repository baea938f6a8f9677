// The statistics window on a text variable of many levels: the variable by itself (Variable
// and By the same column), by a variable of 20 levels, by a number, and alone (its frequency
// table). For each case: the time to open the window (on Id alone), the time to show the
// table after choosing the popups (the window shown and painted), the time of a refresh,
// and the process's peak memory. Every case runs
// in a process of its own, so that its peak is its own.
//
//   bench_analyses_levels                      every case
//   bench_analyses_levels CASE ROWS LEVELS     one case: self, by, number, alone, chisq
//                                              (the two-way tables window, Id by G) or
//                                              categorical (the categorical window on Id)
//   bench_analyses_levels write FILE ROWS LEVELS GROUPS   the data for bench/levels_table.R
#include "../tests/analyses/CategoricalWindowAccess.h"
#include "../tests/analyses/StatsWindowAccess.h"
#include "../tests/analyses/ChiSquareWindowAccess.h"
#include "analyses/CategoricalWindow.h"
#include "analyses/ChiSquareWindow.h"
#include "analyses/ProbabilityBox.h"
#include "analyses/StatsTables.h"
#include "analyses/StatsWindow.h"
#include "windowkit/ReportBox.h"
#include "WindowMeasures.h"

#include <QComboBox>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using Bench::LevelsWindow;
using Bench::Opened;
using Bench::Seconds;
using Bench::Settle;
using Bench::StatusMegabytes;

// The longest of `times` refreshes, each with the events that follow it, in seconds.
double LongestRefresh(ChildWindow& window, int times)
{
    double longest = 0;
    for (int i = 0; i < times; ++i)
        longest = std::max(longest, Seconds([&] {
                               window.UpdateWindow();
                               Settle();
                           }));
    return longest;
}

// The two-way tables window's chi-square table of Id by G: the time to open the window on
// it, a refresh, the peak.
int RunChiSquare(int rows, int levels)
{
    const auto data = LevelsWindow(rows, levels);
    // It opens on the first two variables of its popups: Id by G.
    const Opened<ChiSquareWindow> opened(*data);
    ChiSquareWindow& window = *opened.window;
    const double refresh = LongestRefresh(window, 1);
    std::printf("chisq   %8d rows %7d levels  opened %6.3f s  refresh %7.3f s  peak %7.0f MB  %d x %d\n", rows, levels,
                opened.Seconds, refresh, StatusMegabytes("VmHWM:"), ChiSquareWindow::Access{window}.StatsBox()->rowCount(),
                ChiSquareWindow::Access{window}.StatsBox()->columnCount());
    return 0;
}

// The widget items a list box holds.
int Items(const ReportBox& box)
{
    int items = 0;
    for (int r = 0; r < box.rowCount(); ++r)
        for (int c = 0; c < box.columnCount(); ++c) items += box.item(r, c) != nullptr;
    return items;
}

// The categorical window on Id, its goodness-of-fit list: the time to open the window, a
// refresh, the recompute after a typed probability, the peak and the items its list holds.
int RunCategorical(int rows, int levels)
{
    const auto data = LevelsWindow(rows, levels);
    const double imported = StatusMegabytes("VmRSS:");
    const Opened<CategoricalWindow> opened(*data);
    CategoricalWindow& window = *opened.window;
    const double open = StatusMegabytes("VmRSS:");
    const double refresh = LongestRefresh(window, 3);
    // A probability typed into the second level's cell, as the list hands it over.
    const double edited = Seconds([&] {
        emit CategoricalWindow::Access{window}.StatsBox()->CellAction(2, 2, QStringLiteral("0.5"));
        Settle();
    });
    std::printf("categorical %8d rows %7d levels  opened %6.3f s  refresh %7.3f s  edit %7.3f s  peak %7.0f MB (data %5.0f MB, open %5.0f MB)  %d x %d, %d items  \"%s\"\n",
                rows, levels, opened.Seconds, refresh, edited, StatusMegabytes("VmHWM:"), imported, open, CategoricalWindow::Access{window}.StatsBox()->rowCount(),
                CategoricalWindow::Access{window}.StatsBox()->columnCount(), Items(*CategoricalWindow::Access{window}.StatsBox()), qPrintable(CategoricalWindow::Access{window}.StatsBox()->CellText(2, 2)));
    return 0;
}

int RunCase(const std::string& kind, int rows, int levels)
{
    const auto data = LevelsWindow(rows, levels);
    const double imported = StatusMegabytes("VmRSS:");

    // Opening: the window shows the first variable, Id, alone.
    const Opened<StatsWindow> opened(*data);
    StatsWindow& window = *opened.window;
    // The variable first (Y for a number by Id, else Id; for its frequency table alone, from
    // G), then the By variable: the time is that of the last choice, as a user makes it.
    const QString variable = kind == "number" ? QStringLiteral("Y") : QStringLiteral("Id");
    const QString by = kind == "self" || kind == "number" ? QStringLiteral("Id") : kind == "by" ? QStringLiteral("G") : QString();
    StatsWindow::Access{window}.GroupMenu()->setCurrentIndex(0);
    StatsWindow::Access{window}.VariableMenu()->setCurrentIndex(StatsWindow::Access{window}.VariableMenu()->findText(by.isEmpty() ? QStringLiteral("G") : variable));
    Settle();
    const double cpuBefore = Bench::CpuSeconds();
    const double shown = Seconds([&] {
        if (by.isEmpty()) StatsWindow::Access{window}.VariableMenu()->setCurrentIndex(StatsWindow::Access{window}.VariableMenu()->findText(variable));
        else StatsWindow::Access{window}.GroupMenu()->setCurrentIndex(StatsWindow::Access{window}.GroupMenu()->findText(by));
        Settle();
    });
    const double shownCpu = Bench::CpuSeconds() - cpuBefore;
    const double refresh = LongestRefresh(window, 3);
    ReportTable table;
    const double computed = Seconds([&] { table = Stats::StatisticsTable(data->Model(), window.CurrentChoice()); });
    std::printf("%-7s %8d rows %7d levels  opened %6.3f s  shown %7.3f s (cpu %6.3f s)  refresh %7.3f s (table %6.3f s)  peak %7.0f MB (data %5.0f MB)  %d x %d  \"%s\"\n",
                kind.c_str(), rows, levels, opened.Seconds, shown, shownCpu, refresh, computed, StatusMegabytes("VmHWM:"), imported,
                StatsWindow::Access{window}.StatsBox()->rowCount(), StatsWindow::Access{window}.StatsBox()->columnCount(),
                qPrintable(StatsWindow::Access{window}.StatsBox()->CellText(0, 0).left(60)));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    auto one = [](const QStringList& args) {
        if (args.size() == 6 && args[1] == u"write")
            return Bench::WriteLevels(args[2], args[3].toInt(), args[4].toInt(), args[5].toInt()) ? 0 : 1;
        if (args.size() != 4) return 1;
        const int rows = args[2].toInt();
        const int levels = args[3].toInt();
        if (args[1] == u"chisq") return RunChiSquare(rows, levels);
        if (args[1] == u"categorical") return RunCategorical(rows, levels);
        return RunCase(args[1].toStdString(), rows, levels);
    };
    // The statistics window's cases, then the two-way tables window and the categorical window.
    return Bench::RunCases(argc, argv, one,
                           {{"self", 4000, 2000}, {"self", 10000, 5000}, {"self", 100000, 50000},
                            {"by", 1000000, 50000}, {"by", 1000000, 500000}, {"number", 1000000, 500000},
                            {"alone", 1000000, 1000000}, {"chisq", 1000000, 500000}, {"categorical", 1000000, 500000}});
}
