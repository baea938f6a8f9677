#pragma once
// A document window as the application meets it (data windows and child windows): its
// activation and its own menu handlers, found by command (Command::FileClose,
// Command::FileSave, Command::EditCopy...). The application calls Event_Activate when the window becomes the active
// subwindow; it sends a command first to the active window when it implements this
// interface, and to its own handler only when the window did not handle it; after its own
// menu enabling it lets the active window enable its own items.
#include "data/Command.h"

#include <QJsonObject>
#include <QStringList>

#include <functional>

class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;
    virtual void Event_Activate() = 0;
    // Runs the window's handler for the command when it has one. Returns true exactly when
    // the window handled the command (the application then does nothing more).
    virtual bool MenuAction(Command command) = 0;
    class Enabler {
    public:
        virtual ~Enabler() = default;
        virtual void Enable(Command command, bool on) = 0;
    };
    // Event_EnableMenuItems: the window enables its own items.
    virtual void EnableMenuItems(Enabler& enable) = 0;
    // Quitting asks every window before it closes any: the window asks whether to save what
    // no file holds. Closes: it may close, and the answer holds for its next close; Stays: it
    // stays open (Cancel, or a save that failed) and the quitting stops; SavesFirst: the save
    // the user chose is being written beside the window thread, and saved tells once, when it
    // has ended, whether the file holds the data (false: it failed or was cancelled). atOnce
    // (the desktop's logout, which needs its answer now) writes every save at once. A window
    // that holds nothing to save asks nothing.
    enum class CloseAnswer { Closes, Stays, SavesFirst };
    virtual CloseAnswer AskBeforeClosing(bool atOnce, std::function<void(bool saved)> saved)
    {
        (void)atOnce;
        (void)saved;
        return CloseAnswer::Closes;
    }
    // Another window's Cancel stopped the quitting: the next close asks again.
    virtual void ForgetCloseAnswer() {}

    // The choices the user made in the window as one value that the window writes and takes
    // back, each kept by what stays the same when the data change: a variable by its
    // heading, a level by its label, a page or mode by the name of its value (never a
    // caption), a typed value as typed. The session file keeps it; a window of no choices
    // writes an empty value.
    virtual QJsonObject Choices() const { return {}; }
    // Takes a value that Choices of a window of the same kind wrote: once the popups are
    // filled and before the window derives (the caller then derives once). A choice that no
    // longer applies (a variable gone, a level no longer there) stays as the window would
    // choose it and is named, in the user's words, in the list returned.
    virtual QStringList TakeChoices(const QJsonObject& choices)
    {
        (void)choices;
        return {};
    }
};
