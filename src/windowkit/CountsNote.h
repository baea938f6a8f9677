#pragma once
// What a window says of the data set's counts over the foot of the window, and in front of
// what it copies: nothing while the data set has no counts, or while they are in force and
// the window takes them; that each point stands for its count where the window draws each
// row once; else that each row counts once in its figures, and why.
#include <QPointer>
#include <QString>

class DataDocument;
class QLabel;
class QWidget;

// The notice for a window that takes the counts (takesCounts) or not, on the document as it
// stands; empty when there is nothing to say. A window that takes them by drawing each row
// once as a point (rowsOnce) says that each point stands for its count. A window's own
// sentence (ownSentence) says how it takes them, or, when it does not, why, in place of
// "not yet".
QString CountsNotice(const DataDocument& doc, bool takesCounts, bool rowsOnce = false, const QString& ownSentence = {});

// What a window drawing each row once as a point says while the counts are in force.
QString RowsOnceNotice();

class CountsNote {
public:
    explicit CountsNote(QWidget& window) : window_(window) {}
    // Shows the text over the foot of the window (hidden when empty).
    void Say(const QString& text);
    // The text shown; empty while hidden.
    QString Said() const;
    // Follows the window's size.
    void Place();

private:
    QWidget& window_;
    QPointer<QLabel> label_;
};
