#pragma once
// A circular plot window opened as the program opens it, with readers of what its plot
// recorded: the points (their centres and distances from the circle's centre), the lines, the
// filled figures and the texts; and the fixtures of tests/fixtures/plots/circular.
#include "common/DrawnShapes.h"
#include "common/ChildWindowAccess.h"
#include "common/DataWindowAccess.h"
#include "CircularWindowAccess.h"

#include "plots/circular/CircleFrame.h"
#include "plots/circular/CircularSample.h"
#include "plots/common/GraphWindowHarness.h"
#include "plots/common/RecordedShapes.h"

#include "data/DataWindow.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <vector>

namespace CircularTest {

inline QString FixtureText(const char* name) { return PlotsTest::FixtureText((std::string("circular/") + name).c_str()); }

inline const PlotsTest::Reference& Reference()
{
    static const PlotsTest::Reference reference("circular/circular-reference.txt");
    return reference;
}

// A sheet of one column "x" holding the values as written.
inline QString Column(const std::vector<const char*>& values)
{
    QString text = QStringLiteral("x\n");
    for (const char* v : values) text += QString::fromLatin1(v) + u'\n';
    return text;
}

struct Point {
    double X = 0, Y = 0;
    Colour Fill;
};

class CircularWindowTest : public PlotsTest::GraphWindowHarness<CircularWindow> {
protected:
    void Open(const QString& text) { OpenThroughItem(text, "VisualiseCircularPlot"); }
    CircularWindow::Access A() { return {*window}; }

    PlotClass& Plot() { return ChildWindow::Access{*window}.Plot(); }
    const VectorPicture& Picture() { return window->CurrentPlot()->Vectors; }
    Circular::Circle CircleNow() { return Circular::CircleOf(Plot()); }

    void Modulus(const char* text) { A().ModulusField()->setText(QString::fromLatin1(text)); }
    void Show(const char* summary) { PlotsTest::Choose(A().ShowMenu(), QString::fromLatin1(summary)); }
    void Kernel(const char* kernel) { PlotsTest::Choose(A().KernelMenu(), QString::fromLatin1(kernel)); }
    // A press, a drag by (dx, dy) and the release there, as the user drags on the canvas.
    void Drag(int dx, int dy)
    {
        window->PlotCanvas_MouseDown(100, 100);
        window->PlotCanvas_MouseDrag(100 + dx, 100 + dy);
        window->PlotCanvas_MouseUp(100 + dx, 100 + dy);
    }
    // Colours the data window by its variable of that name, as Edit > Colour does.
    void ColourBy(const QString& name)
    {
        data->ColourBy(data->Model().VariableID(name));
        data->UpdateChildren();
    }

    // The points: the filled discs of the point size, centred where they were placed.
    std::vector<Point> Points()
    {
        std::vector<Point> points;
        const double diameter = 2.0 * Plot().PointSize;
        for (const Shape& shape : DrawnShapes::Of(Picture())) {
            const auto* oval = std::get_if<OvalShape>(&shape);
            if (!oval || oval->BorderOpacity > 0 || oval->Width != diameter) continue;
            points.push_back({oval->X - 1, oval->Y - 1, oval->FillColour}); // FillCircle draws one pixel down-right
        }
        return points;
    }
    double Distance(const Point& p)
    {
        const Circular::Circle c = CircleNow();
        return std::hypot(p.X - c.Cx, p.Y - c.Cy);
    }
    std::vector<FigureShape> Figures()
    {
        std::vector<FigureShape> figures;
        for (const Shape& shape : Picture().Shapes)
            if (const auto* figure = std::get_if<FigureShape>(&shape)) figures.push_back(*figure);
        return figures;
    }
    std::vector<std::string> Texts() { return PlotsTest::Texts(Picture()); }
    std::vector<LineShape> Lines() { return PlotsTest::Lines(Picture()); }
    std::string BinsText() { return A().BinsText()->text().toStdString(); }
    std::string MsgText() { return A().MsgText()->text().toStdString(); }
};

} // namespace CircularTest
