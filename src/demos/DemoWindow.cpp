#include "demos/DemoWindow.h"

#include "demos/DemoMenus.h"

#include "plot/PlotClass.h"

#include <QSlider>

DemoWindow::DemoWindow(const QString& title, QSize designed) : layout_(designed)
{
    setWindowTitle(title);
    resize(designed);
    setMinimumSize(designed);
    setMaximumSize(32000, 32000);
}

DemoWindow::~DemoWindow() = default;

PlotClass& DemoWindow::NewPlot(Canvas* canvas)
{
    Plot = std::make_unique<PlotClass>(canvas);
    return *Plot;
}

QSlider* DemoWindow::MakeSlider(int low, int high, int initial, QRect designed)
{
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(low, high);
    slider->setValue(initial);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    slider->setTracking(true);
    Place(slider, designed, Left | Top);
    return slider;
}

bool DemoWindow::MenuAction(const QString& item) { return DemoMenus::Act(*this, item, Plot.get()); }

void DemoWindow::EnableMenuItems(Enabler& enable)
{
    DemoMenus::Enable(enable, Plot != nullptr);
}

void DemoWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layout_.Apply(size());
}
