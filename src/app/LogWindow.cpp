/*
 * Appends timed entries to an editable text field. ShowLog writes the message, then the seconds
 * since the previous entry, then a line break, and reads the clock again for the next one; closing
 * the window sets a flag that stops all further writing.
 */
#include "app/LogWindow.h"

#include "numerics/StringRoutines.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QPlainTextEdit>


LogWindow::LogWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint),
      field_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("LogWindow"));
    setWindowTitle(QStringLiteral("Log"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(300, 400);
    field_->setObjectName(QStringLiteral("LogField"));
    field_->setGeometry(0, 0, 300, 400);
    field_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    field_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void LogWindow::ShowLog(const QString& message)
{
    if (closed_) return;
    // Each piece replaces the field's selection, so entries go where the insertion point is.
    field_->insertPlainText(message);
    // Zero means no earlier entry, so the first gets no time. A difference of 2500000 microseconds
    // is 2.5 seconds.
    if (LastLog > 0.0) {
        const double elapsed = (Platform::Microseconds() - LastLog) / 1000000.0;
        field_->insertPlainText(QStringLiteral(" (") + QString::fromStdString(StringRoutines::Format(elapsed, "#.###")) + u')');
    }
    field_->insertPlainText(QStringLiteral("\n"));
    // Read again after the writing, so the time spent on this entry is not counted in the next.
    LastLog = Platform::Microseconds();
}

void LogWindow::closeEvent(QCloseEvent* event)
{
    closed_ = true;
    event->accept();
}
