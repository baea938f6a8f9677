#pragma once
// Controls painted while a canvas paints. A canvas's paint first lets its window draw the
// plot (Canvas::Painting); a control that window changes then must wait for its own paint. A
// control repainted at once (QWidget::repaint, QProgressBar::setValue) paints on the window's
// buffer in the middle of the canvas's paint; under a scale factor the buffer the canvas was
// about to paint on is gone when it begins.
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

class Canvas;

namespace LayoutCheck {

class PaintsInsideCanvas final : public QObject {
public:
    // Watches every paint of the application while it lives.
    PaintsInsideCanvas();
    ~PaintsInsideCanvas() override;

    // Each control painted inside a canvas's paint, once, with the window that holds it.
    const QStringList& Found() const { return found_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<Canvas> painting_; // the canvas whose window draws now
    QSet<const Canvas*> watched_;
    QStringList found_;
};

} // namespace LayoutCheck
