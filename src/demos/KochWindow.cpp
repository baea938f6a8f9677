#include "demos/KochWindow.h"

#include "demos/DemoMenus.h"
#include "demos/Snowflake.h"
#include "plot/Canvas.h"
#include "plot/PictureRenderer.h"

#include <QSlider>

KochWindow::KochWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KochWindow"));
    setWindowTitle(QStringLiteral("Snowflake"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(300, 370);

    KochCanvas = new Canvas(this);
    KochCanvas->setGeometry(0, 0, 300, 340);
    KochSlider = new QSlider(Qt::Horizontal, this);
    KochSlider->setGeometry(20, 346, 260, 16);
    KochSlider->setRange(0, 5);
    KochSlider->setValue(0);
    KochSlider->setSingleStep(1);
    KochSlider->setPageStep(20);
    KochSlider->setTracking(true);

    connect(KochCanvas, &Canvas::Painting, this, &KochWindow::DrawSnowflake);
    connect(KochSlider, &QSlider::valueChanged, this, &KochWindow::DrawSnowflake);
}

void KochWindow::DrawSnowflake()
{
    KochCanvas->ShowPicture(RenderImage(Snowflake::Picture(KochSlider->value(), KochCanvas->width(), KochCanvas->height())));
}

bool KochWindow::MenuAction(const QString& item) { return DemoMenus::Act(*this, item); }

void KochWindow::EnableMenuItems(Enabler& enable) { DemoMenus::Enable(enable); }
