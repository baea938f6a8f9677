#pragma once
// Work on the calling thread that may take long: a computation over many rows or levels
// that a popup, a click or an activation starts. Make a LongWork on the stack around the
// work and let the work report its own steps between its blocks (Step, or Reporter() for
// a computation that takes a Numerics::Progress). A LongWork made inside another reports to
// it and lends it its text for the dialog:
//   - under BusySeconds nothing shows and nothing else runs;
//   - past BusySeconds the busy cursor shows and the screen is drawn (a popup still open is
//     closed first), so no popup's list stays drawn open over a frozen window;
//   - past ProgressSeconds a progress dialog shows the steps done of the total.
// Between blocks only drawing and posted events run, at most every RedrawSeconds: no
// input, no timer, no socket. Input made once the busy cursor shows (clicks, keys, the
// wheel) is dropped, also when the work ends, so that it never acts on a window that changed
// under it. No thread is started. A LongWork made while another runs reports to that one.
#include "numerics/Progress.h"

#include <QPointer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

class LongWork {
public:
    static constexpr double BusySeconds = 0.5;
    static constexpr double ProgressSeconds = 2.0;
    static constexpr double RedrawSeconds = 0.1;
    // A plot of this many values or more takes about half a second to draw (a point, a line
    // or a symbol per value): its window expects long work.
    static constexpr int LongDrawing = 400000;
    // A step of a window over this many rows (times the window's work per row) may take over
    // 0.3 s: the busy cursor shows from its start (LongSteps, ChildWindow::ExpectsLongStep).
    static constexpr double LongStep = 250000;

    // The work of `window` (the dialog's parent; may be null), `what` saying what runs, as
    // the dialog shows it ("Computing the summaries of 500000 levels..."). A caller that
    // knows from the sizes it works on that the work will pass BusySeconds says so
    // (expectLong): the busy cursor shows and the screen is drawn before the work starts.
    LongWork(QWidget* window, QString what, bool expectLong = false);
    ~LongWork();
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // The work has done `done` of `total` steps (total 0: not known).
    void Step(long long done, long long total);
    // Step, in the form the computations take.
    Numerics::Progress Reporter();

    // What the user has been shown so far.
    bool Busy() const { return busy_; }
    // How many times the busy cursor was shown since the program started.
    static int BusyTimes();
    bool ShowsProgress() const;
    // The progress dialog's value in thousandths of the total, -1 without a dialog.
    int ProgressValue() const;

private:
    class InputDrop;

    void BecomeBusy();
    void ShowProgress();
    void Redraw();

    QPointer<QWidget> window_;
    QString what_;
    LongWork* outer_ = nullptr;
    double start_ = 0;
    double lastRedraw_ = 0;
    bool busy_ = false;
    std::unique_ptr<InputDrop> drop_;
    QPointer<QProgressDialog> dialog_;
};
