#pragma once
// Controls placed at fixed positions in a window of a designed size, each keeping its
// distance to the window edges it is anchored to when the window is resized: anchored left
// and right it grows with the width, anchored right alone it moves with the right edge, and
// likewise top and bottom.
//
// The designed coordinates are the least a control gets: a control whose text (or list,
// or page) needs more room is widened, the controls to its right in its row move over by
// what was missing (TextRoom::Widen), and the window needs as much more width (Needed), up
// to the width of the document area it is shown in: no control grows past that.
// Controls a window placed by coordinates without Place are adopted as anchored left and
// top, so that the same rule holds for them.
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
    // Places, anchored left and top at their present places, the window's children that
    // show text and were not placed.
    void Adopt(QWidget* window);
    // Moves and sizes every control for the window's new size.
    void Apply(QSize size);
    QSize Designed() const { return designed_; }
    // The designed size, made as much wider as the controls' texts need.
    QSize Needed() const;

    // Adopts the window's unplaced controls, makes the window as large as its controls
    // need (Grow) and places them again when a control's room or the size changed: what a
    // window base does after every refresh.
    void Fit(QWidget* window);
    // Makes the window (with its frame in the application's document area) at least the
    // size needed, within the area it is shown in but never below the designed size; a
    // window is never made narrower than it is.
    void Grow(QWidget* window, QSize needed) const;

private:
    struct Placed {
        QWidget* Control;
        QRect Designed;
        int Anchors;
    };
    // The room the control keeps to the window's right edge: its designed distance when
    // anchored right, else at most a small margin.
    int Kept(const Placed& p) const;
    // The places of the controls at the needed width, widened for their texts.
    std::vector<QRect> Widened() const;
    int NeededWidth(const std::vector<QRect>& widened) const;

    QSize designed_;
    std::vector<Placed> placed_;
    // The width of the document area the window was last fitted in; 0 before.
    int roomWidth_ = 0;
    // The places and the window size the controls were last laid out for.
    std::vector<QRect> applied_;
    QSize appliedSize_;
};
