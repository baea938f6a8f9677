#pragma once
// A statistics window opened on a data window as the program opens it: the data window is
// shown in the frame and made the front one, and Summarize > Statistics is dispatched
// through the application. With the means to choose popup items and read the list box.
#include "analyses/StatsWindow.h"
#include "windowkit/ReportBox.h"

#include "ControlReading.h"
#include "DataFixtures.h"
#include "QtPrinting.h"
#include "StatsWindowAccess.h"
#include "app/AppHarness.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace AnalysesTest {

class StatsWindowTest : public AppHarness {
protected:
    void TearDown() override
    {
        stats.reset();
        data.reset();
    }

    // Shows the data window in the frame as the front one and opens a statistics window on
    // it through Summarize > Statistics.
    void Open(std::unique_ptr<DataWindow> window)
    {
        data = ShowData(std::move(window));
        stats = OpenThrough<StatsWindow>("SummariseStatistics");
        ASSERT_NE(stats.get(), nullptr);
    }
    void OpenText(const QString& text) { Open(DataFromText(text)); }

    static void Choose(QComboBox* menu, const QString& text) { AnalysesTest::Choose(menu, text); }
    static std::vector<std::string> Items(const QComboBox* menu) { return AnalysesTest::Items(menu); }

    QString Cell(int row, int column) const { return W().StatsBox()->CellText(row, column); }

    // Every row of the list box, its cells joined by "|".
    std::vector<std::string> Grid() const { return AnalysesTest::Grid(*W().StatsBox()); }

    // Column 0 of rows 1 and up, or row 0 of columns 1 and up.
    std::vector<std::string> RowLabels() const
    {
        std::vector<std::string> labels;
        for (int r = 1; r < W().StatsBox()->rowCount(); ++r) labels.push_back(Cell(r, 0).toStdString());
        return labels;
    }
    std::vector<std::string> ColumnLabels() const
    {
        std::vector<std::string> labels;
        for (int c = 1; c < W().StatsBox()->columnCount(); ++c) labels.push_back(Cell(0, c).toStdString());
        return labels;
    }

    // The window's controls and state.
    StatsWindow::Access W() const { return {*stats}; }

    WindowHandle<DataWindow> data;
    WindowHandle<StatsWindow> stats;
};

} // namespace AnalysesTest
