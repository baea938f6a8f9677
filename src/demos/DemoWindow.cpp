#include "demos/DemoWindow.h"

#include "data/DataChild.h"
#include "plot/PictureCopy.h"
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

bool DemoWindow::MenuAction(const QString& item)
{
    if (item == u"FileClose") {
        CloseWithFrame(*this);
        return true;
    }
    if (!Plot) return false;
    if (item == u"EditCopy") {
        Graphs::CopyPicture(*Plot);
        return true;
    }
    if (item == u"FileSave") {
        Graphs::SavePicture(*Plot);
        return true;
    }
    return false;
}

void DemoWindow::EnableMenuItems(Enabler& enable)
{
    enable.Enable(QStringLiteral("FileClose"), true);
    enable.Enable(QStringLiteral("EditCopy"), Plot != nullptr);
    enable.Enable(QStringLiteral("FileSave"), Plot != nullptr);
}

void DemoWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layout_.Apply(size());
}
