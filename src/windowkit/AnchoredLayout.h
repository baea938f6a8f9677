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
//
// Heights follow one rule too: a shown window (or one placed in its frame and about to
// show, its controls laid out first as the showing would: Unshown) is made as much taller
// as the visible list or text that grows with it (anchored top and bottom, or standing on
// a page of a panel that is) lacks most to show its content whole (ContentRoom), up to the height of the document
// area; beyond that the list scrolls. A list of fixed height held to the bottom edge grows
// upwards by what it lacks, taking it from the stretching controls above it (at most half
// of their designed height), and the window grows by as much. A control found not to grow
// with the window after all is not asked again.
#include <QPointer>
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
    // need (Grow), places them again when a control's room or the size changed, and makes
    // a shown window as tall as its lists need (GrowTaller): what a window base does after
    // every refresh.
    void Fit(QWidget* window);
    // Makes the window (with its frame in the application's document area) at least the
    // size needed, within the area it is shown in but never below the designed size; a
    // window is never made smaller than it is, also where it is larger than the area.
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
    // Whether the control grows with the window's height: it, or the placed control it
    // stands in, is anchored top and bottom.
    bool GrowsTaller(const QWidget* window, const QWidget* control) const;
    // The heights rule above, for a shown window.
    void GrowTaller(QWidget* window);
    // The placed controls anchored top and bottom that end above placed control i and
    // overlap it sideways: from them a list held to the bottom edge takes height.
    std::vector<std::size_t> Givers(std::size_t i) const;
    // The place in placed_ of a control anchored to the bottom and not the top, with a
    // control above it to take height from; -1 for any other.
    int HeldToBottom(const QWidget* control) const;

    QSize designed_;
    std::vector<Placed> placed_;
    // The width of the document area the window was last fitted in; 0 before.
    int roomWidth_ = 0;
    // The places and the window size the controls were last laid out for.
    std::vector<QRect> applied_;
    QSize appliedSize_;
    // Controls that did not grow when the window grew for them.
    std::vector<QPointer<QWidget>> fixed_;
    // How much taller than designed each list held to the bottom edge is made, by place;
    // the controls above it give that height, and the window grows by it.
    std::vector<int> taller_;
};
