#pragma once
// The redraw that follows a window's resizes. A redraw that takes under 50 ms follows every
// resize at once. A slower one would hold the window back at every step of a drag: while
// the last redraw took 50 ms or more and ended under 50 ms ago, the next waits until the
// size has settled, 50 ms without another resize, so that a drag redraws at its start and
// once when it ends. Times come from the platform clock.
#include <QObject>
#include <QTimer>

#include <functional>
#include <limits>

class ResizeRedraw : public QObject {
    Q_OBJECT
public:
    static constexpr int SettleMilliseconds = 50;

    explicit ResizeRedraw(QObject* parent = nullptr);

    // A resize happened: redraws now or once the size has settled.
    void Resized(std::function<void()> redraw);
    // The redraws made so far.
    int Redraws() const { return redraws_; }

private:
    void Redraw();

    QTimer settle_;
    std::function<void()> redraw_;
    double lastStart_ = -std::numeric_limits<double>::infinity();
    double lastEnd_ = -std::numeric_limits<double>::infinity();
    int redraws_ = 0;
};
