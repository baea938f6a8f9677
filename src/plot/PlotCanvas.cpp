/*
 * Turns typed digits, plus and minus into the plot's point radius and asks the bound window to
 * redraw, while each key press still goes on to the base canvas.
 */
#include "plot/PlotCanvas.h"

#include "plot/PlotClass.h"
#include "plot/PlotDataWindow.h"

#include <QKeyEvent>

PlotCanvas::PlotCanvas(QWidget* parent) : Canvas(parent), plot_(std::make_unique<PlotClass>(this))
{
    setFocusPolicy(Qt::StrongFocus);
}

// Defined where PlotClass is complete, which the unique_ptr needs to delete it.
PlotCanvas::~PlotCanvas() = default;

bool PlotCanvas::Event_KeyDown(const QString& key)
{
    // Empty text, as from Shift alone, gives -48, so no digit matches; "7" is 55 and gives 7.
    const int digit = key.isEmpty() ? -48 : key.at(0).unicode() - 48;
    if (digit >= 0 && digit <= 9) {
        plot_->PointSize = digit;
    } else if (key == QLatin1String("+")) {
        plot_->PointSize = std::min(plot_->PointSize + 1, 12);
    } else if (key == QLatin1String("-")) {
        plot_->PointSize = std::max(plot_->PointSize - 1, 0);
    } else {
        return false;
    }
    if (parent_) parent_->DrawPlot();
    return false;
}

void PlotCanvas::DisplayPlot() { plot_->DisplayOnCanvas(this); }

void PlotCanvas::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(event->text());
    Canvas::keyPressEvent(event);
}
