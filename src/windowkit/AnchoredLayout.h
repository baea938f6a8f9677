#pragma once
// Controls placed at fixed positions in a window of a designed size, each keeping its
// distance to the window edges it is anchored to when the window is resized: anchored left
// and right it grows with the width, anchored right alone it moves with the right edge, and
// likewise top and bottom.
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

class AnchoredLayout {
public:
    enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };

    explicit AnchoredLayout(QSize designed) : designed_(designed) {}
    // Puts the control at its designed place (left, top, width, height) with its anchors.
    void Place(QWidget* control, QRect designed, int anchors);
    // Moves and sizes every control for the window's new size.
    void Apply(QSize size) const;
    QSize Designed() const { return designed_; }

private:
    struct Placed {
        QWidget* Control;
        QRect Designed;
        int Anchors;
    };
    QSize designed_;
    std::vector<Placed> placed_;
};
