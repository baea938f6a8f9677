#include "plot/Canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::ShowPicture(const QImage& picture)
{
    picture_ = picture;
    if (!painting_) update();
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
