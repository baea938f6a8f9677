#include "plot/Canvas.h"

#include "plot/PictureRenderer.h"
#include "beside/BesideWork.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

// The rendering's work, a child, goes with the canvas and stops as it goes.
Canvas::~Canvas() = default;

void Canvas::ShowPicture(const QImage& picture)
{
    CancelRender();
    picture_ = picture;
    if (!painting_) update();
}

void Canvas::RenderBeside(VectorPicture picture, double pixelRatio)
{
    // A paint shows what is handed over during it: the window redrawing at every paint would
    // otherwise paint the older picture, or none, and start a rendering at every paint.
    if (painting_) {
        ShowPicture(RenderImage(picture, pixelRatio));
        return;
    }
    if (!render_) render_ = new BesideWork(this);
    // The step owns the list: the window thread keeps no hold on it.
    render_->Start<QImage>(
        tr("Drawing the plot..."),
        [list = std::move(picture), pixelRatio](BesideWork::Run& run) {
            return RenderImage(list, pixelRatio, [&run](double done) {
                run.Tell(QString(), done);
                return !run.Stopped();
            });
        },
        [this](QImage& image) { ShowPicture(image); });
}

bool Canvas::Rendering() const { return render_ && render_->Running(); }

void Canvas::CancelRender()
{
    if (render_) render_->Cancel();
}

void Canvas::paintEvent(QPaintEvent*)
{
    painting_ = true;
    emit Painting();
    painting_ = false;
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseDown(at.x(), at.y());
}

void Canvas::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) return;
    const QPoint at = event->position().toPoint();
    emit MouseDrag(at.x(), at.y());
}

void Canvas::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit MouseUp(at.x(), at.y());
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(event->text());
    QWidget::keyPressEvent(event);
}
