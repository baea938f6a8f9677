// The bar chart of a variable of many levels (1,000,000 rows, Id of 500,000 levels): the
// time of a redraw, plain and coloured by a variable of 20 levels, and a live resize of 20
// steps sent as the window system sends them: the time it takes and the redraws it makes
// before and after the size settles. Peak memory at the end.
//
//   bench_plots_levels [ROWS LEVELS]
#include "../tests/plots/bar/BarWindowAccess.h"
#include "../tests/common/DataWindowAccess.h"
#include "plot/PlotClass.h"
#include "plots/bar/BarWindow.h"
#include "WindowMeasures.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QResizeEvent>

#include <cstdio>
#include <cstdlib>

using Bench::Seconds;

int main(int argc, char** argv)
{
    Bench::PrepareQtProcess();
    QApplication app(argc, argv);
    const int rows = argc == 3 ? std::atoi(argv[1]) : 1000000;
    const int levels = argc == 3 ? std::atoi(argv[2]) : 500000;
    const auto levelsData = Bench::LevelsWindow(rows, levels);
    DataWindow& data = *levelsData;
    BarWindow window(data);
    window.Open();
    window.resize(window.sizeHint());
    BarWindow::Access{window}.VariableMenu()->setCurrentIndex(BarWindow::Access{window}.VariableMenu()->findText(QStringLiteral("Id")));
    for (const bool coloured : {false, true}) {
        if (coloured) data.ColourBy(data.Model().VariableID(QStringLiteral("G")));
        else data.ColoursOff();
        const double redraw = Seconds([&] { window.DrawPlot(); });
        const int before = window.ResizeRedraws();
        QSize size = window.size();
        const double resize = Seconds([&] {
            for (int step = 0; step < 20; ++step) {
                const QSize old = size;
                size += QSize(3, 2);
                window.resize(size);
                QResizeEvent resized(size, old);
                QApplication::sendEvent(&window, &resized);
            }
        });
        const int during = window.ResizeRedraws() - before;
        const double settle = Seconds([&] {
            QElapsedTimer wait;
            wait.start();
            while (wait.elapsed() < 200) QApplication::processEvents(QEventLoop::AllEvents, 10);
        });
        std::printf("bar chart %s %d rows %d levels: redraw %.3f s; 20 resize steps %.3f s with %d redraws, "
                    "%d after settling (%.3f s); %d shapes\n",
                    coloured ? "coloured by 20 levels" : "plain", rows, levels, redraw, resize, during,
                    window.ResizeRedraws() - before, settle, window.CurrentPlot()->Vectors.Count());
    }
    std::printf("peak %.0f MB\n", Bench::StatusMegabytes("VmHWM:"));
    return 0;
}
