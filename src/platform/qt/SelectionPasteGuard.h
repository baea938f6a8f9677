#pragma once
// A middle click in a text box pastes the X11 selection. With no selection to paste (no
// program owns it), Qt 6.4's multi-line text edits (QPlainTextEdit, QTextEdit) read the first
// of the selection's formats when it has none and crash; this application-wide event filter
// swallows the middle button's release there when the selection is null or has no format,
// so that nothing is pasted. Made once at the program's start
// (ProgramStart), after the application.
#include <QObject>

class SelectionPasteGuard final : public QObject {
public:
    // Installs itself on the running application; removed when destroyed.
    SelectionPasteGuard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
