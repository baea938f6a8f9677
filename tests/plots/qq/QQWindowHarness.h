#pragma once
// The two-sample plots window opened through the application, with readers of its plot's
// points, rank path and band, and the data the tests give it.
#include "common/DrawnShapes.h"
#include "QQWindowAccess.h"

#include "common/BesideWait.h"

#include "../common/GraphWindowHarness.h"
#include "../common/RecordedShapes.h"
#include "plots/PlotTestHelpers.h"
#include "data/DataWindow.h"
#include "plot/Colours.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace QQTest {


inline const PlotsTest::Reference& R()
{
    static const PlotsTest::Reference reference("qq-reference.txt");
    return reference;
}

// A colouring variable C of more levels than a reader can tell apart beside V and the two
// samples' group G (x and y by turns), and the note the plot then writes above its frame.
struct ManyLevels {
    int Rows, Levels;
    QString Note; // empty: every level apart
    QString Text() const
    {
        QString text = QStringLiteral("V\tG\tC\n");
        text.reserve(static_cast<qsizetype>(Rows) * 20);
        for (int r = 1; r <= Rows; ++r)
            text += QStringLiteral("%1\t%2\tc%3\n").arg(r % 37).arg(QLatin1String(r % 2 ? "x" : "y")).arg(r % Levels);
        return text;
    }
};
inline const std::array<ManyLevels, 3>& ManyLevelsCases()
{
    static const std::array<ManyLevels, 3> cases{{
        {153, 51, QString()},
        {600, 200, QStringLiteral("The 50 most frequent of 200 levels apart, the other 150 together in grey.")},
        {200000, 100000, QStringLiteral("The 50 most frequent of 100000 levels apart, the other 99950 together in grey.")},
    }};
    return cases;
}

class QQWindowHarness : public PlotsTest::GraphWindowHarness<QQWindow> {
protected:
    void Open(const QString& text) { OpenThroughItem(text, "VisualiseQuantilePlot"); }
    void OpenFixture(const char* name) { Open(PlotsTest::FixtureText(name)); }
    QQWindow::Access Reach() const { return {*window}; }
    // Shows the tab and waits for its drawing, which a large table draws beside the window.
    void ShowTab(const char* caption)
    {
        PlotsTest::ShowTab(Reach().PlotPanel(), caption);
        EXPECT_TRUE(BesideWait::AllShown());
    }
    const VectorPicture& Picture() const { return window->CurrentPlot()->Vectors; }
    const PlotClass& Plot() const { return *window->CurrentPlot(); }
    std::vector<std::string> Items(const QComboBox* menu) const
    {
        std::vector<std::string> items;
        for (int i = 0; i < menu->count(); ++i) items.push_back(menu->itemText(i).toStdString());
        return items;
    }
    // The points drawn, in data units.
    std::vector<std::pair<double, double>> Points() const
    {
        std::vector<std::pair<double, double>> points;
        for (const Shape& shape : DrawnShapes::Of(Picture()))
            if (const auto* oval = std::get_if<OvalShape>(&shape))
                points.emplace_back(PlotTest::DataX(Plot(), oval->X - 1), PlotTest::DataY(Plot(), oval->Y - 1));
        return points;
    }
    // The lines after the very light diagonal, as lattice steps (i, j) -> (i', j').
    std::vector<std::array<int, 4>> PathSteps() const
    {
        std::vector<std::array<int, 4>> steps;
        bool after = false;
        for (const LineShape& line : PlotsTest::Lines(Picture())) {
            if (line.BorderColour == Graphs::VeryLight(Colours::Black)) {
                after = true;
                continue;
            }
            if (!after) continue;
            auto x = [&](double px) { return static_cast<int>(std::lround(PlotTest::DataX(Plot(), px))); };
            auto y = [&](double py) { return static_cast<int>(std::lround(PlotTest::DataY(Plot(), py))); };
            steps.push_back({x(line.X), y(line.Y), x(line.X2), y(line.Y2)});
        }
        return steps;
    }
    // The band's critical distance: its first vertex is (0, d nY).
    double BandDistance(int ny) const
    {
        for (const Shape& shape : Picture().Shapes)
            if (const auto* band = std::get_if<FigureShape>(&shape))
                return PlotTest::DataHeight(Plot(), Plot().Bottom - band->Segments.front().Y1) / ny;
        return -1;
    }
    // X on level x and Y on level y of TwoSamples (the data window orders levels by count).
    void XAgainstY()
    {
        PlotsTest::Choose(Reach().XMenu(), QStringLiteral("x"));
        PlotsTest::Choose(Reach().YMenu(), QStringLiteral("y"));
    }
    std::vector<PlotsTest::Box> Fills() const { return PlotsTest::Rectangles(Picture(), true); }
    std::vector<PlotsTest::Box> Outlines() const { return PlotsTest::Rectangles(Picture(), false); }
    // The histogram's bar of a fill or outline: its side (1 right of the centre, 2 left),
    // its bin from 1 at the bottom, and its length in observations when the longest bar
    // holds `most`.
    struct Bar {
        int Side, Bin;
        double Count;
    };
    Bar BarOf(const PlotsTest::Box& box, int bins, int most) const
    {
        const double unit = ((Plot().Right - Plot().Left) / 2.0 - 5) / most;
        const double bh = static_cast<double>((Plot().Bottom - Plot().Top)) / bins;
        return {box.W > 0 ? 1 : 2, static_cast<int>(std::lround((Plot().Bottom - box.Y) / bh)) + 1,
                std::fabs(box.W) / unit};
    }
    void Mouse(QWidget* canvas, QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(x, y), canvas->mapToGlobal(QPointF(x, y)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }
    void Press(const QString& key)
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QApplication::sendEvent(window.get(), &press);
    }
};

// Two columns: V the values, G the level of each ("x" or "y").
inline QString TwoSamples(const std::vector<double>& x, const std::vector<double>& y)
{
    QString text = QStringLiteral("V\tG\n");
    for (double v : x) text += QStringLiteral("%1\tx\n").arg(v);
    for (double v : y) text += QStringLiteral("%1\ty\n").arg(v);
    return text;
}

} // namespace QQTest
