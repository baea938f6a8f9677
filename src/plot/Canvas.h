#pragma once
// A canvas control: shows the last picture handed to it, pixel for pixel from its top-left
// corner, and reports the mouse and the keys to the window that places it. A window that
// redraws at every paint does so on Painting, before the canvas paints: the picture it then
// hands over is painted at once, without asking for another paint. That drawing changes no
// other control: a control repainted at once (QProgressBar::setValue) would paint on the
// window's buffer in the middle of the canvas's paint, and under a scale factor the buffer's
// scaled image the canvas is about to paint on is made anew by that paint.
#include "plot/Shapes.h"

#include <QImage>
#include <QWidget>

class BesideWork;

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    ~Canvas() override;

    // Shows the picture from the next paint on; the part of the canvas beyond it keeps the
    // background. A picture still rendering beside stops, and never shows.
    void ShowPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    // Shows the display list rendered on a bitmap at the pixel ratio, the rendering done
    // beside the window thread, on Qt's thread pool (BesideWork): the canvas keeps what it
    // showed until the rendering ends, its progress and a Cancel button over it past
    // BesideWork::ShowAfterMilliseconds (Esc cancels too), then shows the new picture. A newer
    // picture, CancelRender or the canvas's end stops the rendering, which then never shows.
    // Handed over while the canvas paints (a window drawing on Painting), the picture renders
    // at once, so that the paint shows it rather than the older picture or none.
    void RenderBeside(VectorPicture picture, double pixelRatio);
    // Whether a picture handed to RenderBeside has yet to show.
    bool Rendering() const;
    // Stops the rendering beside; the canvas keeps what it shows.
    void CancelRender();

signals:
    void Painting();
    void MouseDown(int x, int y);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    void KeyDown(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage picture_;
    bool painting_ = false;
    BesideWork* render_ = nullptr; // made at the first rendering beside, the canvas's child
};
