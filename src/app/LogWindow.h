#pragma once
// The diagnostic log: a small window of plain, editable text to which each entry is added
// at the insertion point, followed from the second entry on by the seconds since the
// previous entry.
#include <QString>
#include <QWidget>

class QPlainTextEdit;

class LogWindow : public QWidget {
    Q_OBJECT
public:
    explicit LogWindow(QWidget* parent = nullptr);
    // Adds one entry.
    void ShowLog(const QString& message);
    // True once the user has closed the window; nothing is written into it afterwards.
    bool Closed() const { return closed_; }
    QPlainTextEdit* LogField() const { return field_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPlainTextEdit* field_;
    double LastLog = 0.0; // clock reading when the previous entry was completed; 0 before the first
    bool closed_ = false;
};
