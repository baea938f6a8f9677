#pragma once
// The progress of opening a file or pasted data, for an opening that takes more than about a
// second: nothing shows at first; once a second has passed, a modal dialog shows its label
// ("Opening data.txt…"), a bar and Cancel, and from then on the events are processed at every step, so
// that the frame redraws and Cancel can be pressed. The work itself stays on the GUI
// thread; the dialog only keeps the other windows from taking input meanwhile.
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

class OpeningProgress {
public:
    OpeningProgress(QWidget* parent, const QString& label);
    ~OpeningProgress();
    OpeningProgress(const OpeningProgress&) = delete;
    OpeningProgress& operator=(const OpeningProgress&) = delete;

    // The part of the opening done (0 to 1); false once Cancel was pressed.
    bool Step(double done);

    // After this long (on the platform clock) the dialog shows.
    static constexpr double ShowAfterMicroseconds = 1e6;

private:
    QWidget* parent_;
    QString label_;
    double start_;
    QPointer<QProgressDialog> dialog_;
    bool cancelled_ = false;
};
