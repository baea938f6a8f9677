#pragma once
// The redraw that follows a window's resizes: at once, unless the resizes come in a burst or
// the redraws are slow. A resize waits until the size has settled (50 ms without another
// resize) when the last redraw began under 50 ms ago and the one before it under 100 ms
// ago, or when the last redraw took 50 ms or more and ended under 50 ms ago: a drag of many
// steps redraws at its start and once when it ends, while a single resize, or two, redraw at
// once. Times come from the platform clock.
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
    // True while a redraw waits for the size to settle.
    bool Waiting() const { return settle_.isActive(); }

    // Tests reach the settling timer through Access, which they define.
    struct Access;

private:
    void Redraw();

    QTimer settle_;
    std::function<void()> redraw_;
    double lastStart_ = -std::numeric_limits<double>::infinity();
    double beforeLastStart_ = -std::numeric_limits<double>::infinity();
    double lastEnd_ = -std::numeric_limits<double>::infinity();
    int redraws_ = 0;
};
