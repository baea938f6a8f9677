// The univariate plots window between redraws: presses, drags and releases on its canvases,
// the contextual colour menu, and the keys.
#include "plots/univariate/PolygonWindow.h"

#include "data/AppServices.h"
#include "data/DataSource.h"
#include "plot/Canvas.h"
#include "plot/Colours.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace {

// The tuning value from its value at the press and the whole offset of the pointer, raised to
// the lower bound and then lowered to the upper one.
double Dragged(double saved, int offset, double divisor, double lower, double upper)
{
    return std::min(std::max(saved + offset / divisor, lower), upper);
}

} // namespace

void PolygonWindow::CanvasMouseDown(Canvas* canvas, int x, int y)
{
    if (canvas == BoxCanvas) return;
    SX = x;
    SY = y;
    OldJitterSlider = JitterSlider;
    OldBinSlider = BinSlider;
    OldBandwidth = Bandwidth;
    OldLambdaSlider = LambdaSlider;
}

void PolygonWindow::SetDragged(Canvas* canvas, int x, int y)
{
    if (canvas == DotCanvas) {
        // Within 0..50, so the whole part is in range.
        JitterSlider = static_cast<int>(Dragged(OldJitterSlider, y - SY, 5, 0, 50));
    } else if (canvas == HistogramCanvas) {
        // At least one bin however narrow the plot: a third of its width may round to 0.
        const double most = std::max(std::round(WindowPlot->Width() / 3.0), 1.0);
        BinSlider = Dragged(OldBinSlider, x - SX, 10, 1, most);
    } else if (canvas == DensityCanvas) {
        Bandwidth = Dragged(OldBandwidth, x - SX, 5, 4, 150);
    } else if (canvas == NormalCanvas) {
        LambdaSlider = Dragged(OldLambdaSlider, x - SX, 5, 1, 80);
    }
}

void PolygonWindow::CanvasMouseDrag(Canvas* canvas, int x, int y)
{
    if (canvas == BoxCanvas || (x == SX && y == SY)) return;
    SetDragged(canvas, x, y);
    DrawPlot();
}

void PolygonWindow::CanvasMouseUp(Canvas* canvas, int x, int y)
{
    if (canvas == BoxCanvas) return;
    const bool click = x == SX && y == SY;
    if (click && (canvas == DotCanvas || canvas == NormalCanvas)) {
        JitterSlider = OldJitterSlider;
        LambdaSlider = OldLambdaSlider;
        const PlotClass& clicked = canvas == DotCanvas ? *DotCanvas->Plot() : *WindowPlot;
        if (RowSelectionTarget* rows = RowSelection()) clicked.SelectObservations(*rows, x, y, 4);
        return;
    }
    SetDragged(canvas, x, y);
}

bool PolygonWindow::Event_KeyDown(const QString& key)
{
    if (key == u"`") {
        Graphs::HueOffset += 0.05;
        if (Graphs::HueOffset > 1) Graphs::HueOffset -= 1;
        if (DataSet) DataSet->RedrawColours();
        return true;
    }
    PlotClass& dots = *DotCanvas->Plot();
    const int digit = key.size() == 1 ? key.at(0).unicode() - '0' : -1;
    if (digit >= 0 && digit <= 9) {
        WindowPlot->PointSize = digit;
        dots.PointSize = digit;
    } else if (key == u"+") {
        WindowPlot->PointSize = std::min(WindowPlot->PointSize + 1, 12);
        dots.PointSize = std::min(dots.PointSize + 1, 12);
    } else if (key == u"-") {
        WindowPlot->PointSize = std::max(WindowPlot->PointSize - 1, 0);
        dots.PointSize = std::max(dots.PointSize - 1, 0);
    } else if (key == u"O") {
        ReverseOrder = !ReverseOrder;
        DrawPlot();
        return true;
    } else {
        return false;
    }
    DrawPlot();
    return false;
}

void PolygonWindow::keyPressEvent(QKeyEvent* event)
{
    if (!Event_KeyDown(event->text())) ChildWindow::keyPressEvent(event);
}

void PolygonWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    RedrawResized([this] { DrawPlot(); });
}
