#pragma once
// Pasting into a multi-line text box (QPlainTextEdit, QTextEdit) hands the clipboard's or the
// X11 selection's data to the box unchecked. When no program owns them (as in a freshly
// started desktop session), Qt 6.4 hands back data that hold no format at all, and the
// text boxes read the first of its formats without looking whether there is one: the
// program crashes. This application-wide event filter swallows the two ways that paste
// without asking first, when what they would paste holds no format: the paste keys
// (Ctrl+V, Shift+Insert and whatever else the platform binds to paste) and the middle
// button's release. The context menu's Paste and a drop ask the box whether it can take
// the data first, and data of no format never pass that question. Made once at the
// program's start (ProgramStart), after the application.
#include <QObject>

class PasteGuard final : public QObject {
public:
    // Installs itself on the running application; removed when destroyed.
    PasteGuard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
