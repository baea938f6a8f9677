#pragma once
// A floating tool window of a data window (the slice windows and the colour legend): it
// belongs to the application frame, so it stays above the document windows whichever of
// them is clicked, opens at its designed size and is deleted when closed.
#include <QWidget>

#include <vector>

class FloatingWindow : public QWidget {
    Q_OBJECT
public:
    QSize sizeHint() const override { return designed_; }

    // Shows the window, no larger than the part of the screen the application frame shows
    // documents in, beside the document window's frame inside that part, at the nearest spot
    // clear of the frame's other documents and floating windows where that part has room
    // (FloatingPlacement::ClearSpot); else at the nearest clear spot of the screen beside the
    // frame where the screen has one; else beside the document window.
    void ShowBeside(const QWidget& documentFrame);

    // Where the window stands among the floating windows: the larger, the nearer the front
    // (the one shown, raised or activated last).
    quint64 Stacked() const { return stacked_; }
    // The floating windows among those given, back to front.
    static std::vector<FloatingWindow*> BackToFront(const std::vector<QWidget*>& windows);
    // Puts the window's frame at the top-left corner a session kept (in screen coordinates),
    // brought inside the available part of the screen it lies on (of its own screen where it
    // lies on none), and brings it to the front of the floating windows: reopened back to
    // front, they stack as they stood.
    void Reopen(const QPoint& frame);

protected:
    FloatingWindow(const QString& title, QSize designed);
    bool event(QEvent* event) override;
    // Brings the window's frame within `most` before it is placed: by default the window is
    // resized; one that sizes itself to its contents sizes itself again.
    virtual void BoundFrame(const QSize& most);

private:
    QSize designed_;
    quint64 stacked_ = 0;
    // The shows whose activation has not come yet.
    int showsUnactivated_ = 0;
};
