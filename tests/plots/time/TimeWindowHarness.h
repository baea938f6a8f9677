#pragma once
// A time plot window opened on a data window as the program opens it: the data window shown
// in the frame and made the front one, Visualize > Time Plot dispatched through the
// application. Helpers choose popups and tabs and read what the window's plot recorded.
#include "common/ChildWindowAccess.h"
#include "common/DataWindowAccess.h"
#include "TimeWindowAccess.h"

#include "plots/common/GraphWindowHarness.h"
#include "plots/PlotTestHelpers.h"
#include "data/DataWindow.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace TimePlotTest {

inline QString FixtureText(const char* name)
{
    return PlotTest::FixtureText(QStringLiteral("plots/time/") + QString::fromLatin1(name));
}

// A sheet with the columns "Day" (1, 2, ...) and "Y" (the values).
inline QString DaySeries(const std::vector<double>& values)
{
    QString text = QStringLiteral("Day\tY\n");
    for (std::size_t i = 0; i < values.size(); ++i)
        text += QString::number(i + 1) + '\t' + QString::number(values[i], 'g', 17) + '\n';
    return text;
}

using PlotTest::ShapesOf;

// The lines of one colour, in drawing order.
inline std::vector<LineShape> LinesIn(const PlotClass& plot, Colour colour)
{
    std::vector<LineShape> lines;
    for (const LineShape& line : ShapesOf<LineShape>(plot))
        if (line.BorderColour == colour) lines.push_back(line);
    return lines;
}

// The lines of one colour that the drawing made, not the axes: neither a tick (left of or
// below the frame) nor a whole edge of the frame.
inline std::vector<LineShape> InnerLines(const PlotClass& plot, Colour colour)
{
    std::vector<LineShape> lines;
    for (const LineShape& line : LinesIn(plot, colour)) {
        const bool tick = std::max(line.X, line.X2) <= plot.Left || std::min(line.Y, line.Y2) > plot.Bottom;
        const bool across = line.Y == line.Y2 && std::min(line.X, line.X2) <= plot.Left &&
                            std::max(line.X, line.X2) >= plot.Right;
        const bool down = line.X == line.X2 && std::min(line.Y, line.Y2) <= plot.Top &&
                          std::max(line.Y, line.Y2) >= plot.Bottom;
        if (!tick && !across && !down) lines.push_back(line);
    }
    return lines;
}

// The filled discs of the points, in drawing order.
inline std::vector<OvalShape> Points(const PlotClass& plot) { return ShapesOf<OvalShape>(plot); }

class TimeWindowTest : public PlotsTest::GraphWindowHarness<TimeWindow> {
protected:
    void Open(const QString& text)
    {
        OpenThroughItem(text, "VisualiseTimePlot");
    }
    void Open(const std::vector<double>& values) { Open(DaySeries(values)); }
    TimeWindow::Access A() const { return {*window}; }

    static void Choose(QComboBox* menu, const QString& text) { PlotTest::Choose(menu, text); }
    void ShowTab(const QString& caption)
    {
        PlotTest::ShowTab(A().ShowPanel(), caption);
        ASSERT_EQ(window->CurrentTab(), caption);
    }
    PlotClass& Plot() { return ChildWindow::Access{*window}.Plot(); }
    // Colours the data window by its variable of that name, as Edit > Colour does.
    void ColourBy(const QString& name)
    {
        data->ColourBy(data->Model().VariableID(name));
        data->UpdateChildren();
    }
    // Data units of a recorded pixel position.
    double DataX(double px) { return PlotTest::DataX(Plot(), px); }
    double DataY(double py) { return PlotTest::DataY(Plot(), py); }

    // Point i of the hit list lies at the pixel of (x, y).
    void ExpectPointAt(int i, double x, double y)
    {
        ASSERT_LT(i, static_cast<int>(Plot().SX.size()));
        EXPECT_EQ(Plot().SX[i], std::lround(PlotTest::CanvasX(Plot(), x))) << i;
        EXPECT_EQ(Plot().SY[i], std::lround(PlotTest::CanvasY(Plot(), y))) << i;
    }

};

} // namespace TimePlotTest
