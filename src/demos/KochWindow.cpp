/*
 * Shows the picture that Snowflake builds for the slider's value, rendered at the canvas's size
 * and pixel ratio, and renders it anew both when the canvas paints and when the slider moves.
 */
#include "demos/KochWindow.h"

#include "demos/Snowflake.h"
#include "plot/Canvas.h"
#include "plot/PictureRenderer.h"

#include <QSlider>

KochWindow::KochWindow()
    : DemoWindow(QStringLiteral("Snowflake"), QSize(300, 370), Sizing::Fixed)
{
    setObjectName(QStringLiteral("KochWindow"));

    KochCanvas = new Canvas(this);
    KochCanvas->setGeometry(0, 0, 300, 340);
    KochSlider = MakeSlider(0, 5, 0, {20, 346, 260, 16});

    connect(KochCanvas, &Canvas::Painting, this, &KochWindow::DrawSnowflake);
    connect(KochSlider, &QSlider::valueChanged, this, &KochWindow::DrawSnowflake);
}

void KochWindow::DrawSnowflake()
{
    // The device pixel ratio goes to the renderer beside the size, which is in logical pixels.
    KochCanvas->ShowPicture(RenderImage(Snowflake::Picture(KochSlider->value(), KochCanvas->width(), KochCanvas->height()),
                                        KochCanvas->devicePixelRatioF()));
}
