// The circular plot window between redraws: presses, drags and releases on its canvas, the
// keys and resizing.
#include "plots/circular/CircularWindow.h"

#include "data/DataSource.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"

#include <QKeyEvent>

#include <algorithm>

void CircularWindow::PlotCanvas_MouseDown(int x, int y)
{
    // The keys typed next reach the window, not a control such as the modulus field.
    setFocus(Qt::MouseFocusReason);
    SX = x;
    SY = y;
    OldXSlider = XSlider;
    OldYSlider = YSlider;
    pressed_ = true;
}

void CircularWindow::SetSliders(int x, int y)
{
    XSlider = std::min(std::max(OldXSlider + (x - SX) / 100.0, 0.0), 1.0);
    YSlider = std::min(std::max(OldYSlider + (y - SY) / 100.0, 0.0), 1.0);
}

void CircularWindow::PlotCanvas_MouseDrag(int x, int y)
{
    if (!pressed_) return;
    SetSliders(x, y);
    DrawPlot();
}

void CircularWindow::PlotCanvas_MouseUp(int x, int y)
{
    if (!pressed_) return;
    pressed_ = false;
    if (x == SX && y == SY) {
        XSlider = OldXSlider;
        YSlider = OldYSlider;
        if (RowSelectionTarget* rows = RowSelection(); Plot && rows) Plot->SelectObservations(*rows, x, y, 4);
        return;
    }
    SetSliders(x, y);
}

bool CircularWindow::Event_KeyDown(const QString& key)
{
    // A modifier alone comes without text.
    if (!Plot || key.isEmpty()) return false;
    PlotCanvas->Event_KeyDown(key); // the point-size keys, which redraw through DrawPlot
    return false;
}

void CircularWindow::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(event->text());
    ChildWindow::keyPressEvent(event);
}

void CircularWindow::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    RedrawResized([this] { DrawPlot(); });
}
