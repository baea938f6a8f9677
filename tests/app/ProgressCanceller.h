#pragma once
// Presses Cancel on a progress dialog of the frame as soon as it shows (and its bar is past
// `after`, in thousandths), from a timer that runs between the steps of the work, as a user's
// click would arrive. Counts the dialogs cancelled and keeps the last one's label.
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <QWidget>

class ProgressCanceller {
public:
    explicit ProgressCanceller(QWidget& frame, int after = -1)
    {
        presser_.setInterval(0);
        QObject::connect(&presser_, &QTimer::timeout, [this, &frame, after] {
            for (auto* dialog : frame.findChildren<QProgressDialog*>())
                if (dialog->isVisible() && !dialog->wasCanceled() && dialog->value() > after) {
                    ++Cancelled;
                    Label = dialog->labelText();
                    dialog->cancel();
                }
        });
    }
    // Starts watching afresh: the count from 0.
    void Start()
    {
        Cancelled = 0;
        presser_.start();
    }
    void Stop() { presser_.stop(); }

    int Cancelled = 0;
    QString Label;

private:
    QTimer presser_;
};
