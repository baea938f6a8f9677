/*
 * Gives the demonstration windows their common size rules, font, plot, sliders, menu commands and
 * layout. NewPlot or MakePlotCanvas sets plot_, which the menu functions then consult; resizing
 * and the events that show or polish the window pass through layout_.
 */
#include "demos/DemoWindow.h"

#include "demos/DemoMenus.h"

#include "plot/PlotCanvas.h"
#include "plot/PlotClass.h"
#include "windowkit/WindowFont.h"

#include <QEvent>
#include <QSlider>

DemoWindow::DemoWindow(const QString& title, QSize designed, Sizing sizing) : layout_(designed)
{
    setWindowTitle(title);
    // Closing deletes the window, so it has to be created with new, and pointers to it do not
    // outlive the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(WindowFont::Small());
    if (sizing == Sizing::Fixed) {
        setFixedSize(designed);
    } else {
        resize(designed);
        setMinimumSize(designed);
        setMaximumSize(32000, 32000);
    }
}

// Defined where PlotClass is a complete type, as destroying ownPlot_ requires.
DemoWindow::~DemoWindow() = default;

PlotClass& DemoWindow::NewPlot(Canvas* canvas)
{
    // A second call destroys the plot made by the first, so references returned earlier become
    // invalid.
    ownPlot_ = std::make_unique<PlotClass>(canvas);
    plot_ = ownPlot_.get();
    return *plot_;
}

PlotCanvas* DemoWindow::MakePlotCanvas()
{
    auto* canvas = new PlotCanvas(this);
    canvas->BindParent(this);
    plot_ = canvas->Plot();
    return canvas;
}

QSlider* DemoWindow::MakeSlider(int low, int high, int initial, QRect designed, int anchors)
{
    auto* slider = new QSlider(Qt::Horizontal, this);
    // The range precedes the value: a new QSlider spans 0 to 99 and would clamp an initial -50 to
    // 0.
    slider->setRange(low, high);
    slider->setValue(initial);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTracking(true);
    Place(slider, designed, anchors);
    return slider;
}

bool DemoWindow::MenuAction(Command command) { return DemoMenus::Act(*this, command, plot_); }

void DemoWindow::EnableMenuItems(Enabler& enable) { DemoMenus::Enable(enable, plot_ != nullptr); }

void DemoWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layout_.Apply(size());
}

bool DemoWindow::event(QEvent* event)
{
    // Before it is first shown, shown in its frame, and whenever a control's text asks for
    // another size.
    if (event->type() == QEvent::Polish || event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest)
        layout_.Fit(this);
    // Every event is still passed on, since QWidget::event dispatches to handlers such as
    // resizeEvent.
    return QWidget::event(event);
}
