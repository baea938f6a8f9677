#pragma once
// A floating tool window of a data window (the slice windows and the colour legend): it
// belongs to the application frame, so it stays above the document windows whichever of
// them is clicked, opens at its designed size and is deleted when closed.
#include <QWidget>

class FloatingWindow : public QWidget {
    Q_OBJECT
public:
    QSize sizeHint() const override { return designed_; }

    // Shows the window beside the document window's frame, inside the part of the screen
    // the application frame shows documents in, clear of the frame's other documents and
    // floating windows where that part has room (FloatingPlacement::Clear).
    void ShowBeside(const QWidget& documentFrame);

protected:
    FloatingWindow(const QString& title, QSize designed);

private:
    QSize designed_;
};
