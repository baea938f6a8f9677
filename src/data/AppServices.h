#pragma once
// What the data window needs of the application object: the documents open, the front data
// window, the shared Edit > Colour submenu, the document file type and a place for new
// document and floating windows. The application implements this interface and installs it
// at start-up (AppServices::Install); until then, and in tests of the data window that
// install nothing, a plain default serves (see AppServices.cpp). Windows are opened and
// registered by the application alone (App::OpenChildWindow).
#include "data/Command.h"
#include "platform/Seam.h"

#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <vector>

class DataWindow;
class DocumentList;
class QMenu;
class QString;
class QWidget;

class AppServices {
public:
    virtual ~AppServices() = default;

    // App.FrontDataWindow: the front data window, or null.
    virtual DataWindow* FrontDataWindow() = 0;
    // The direct assignment a new data window makes in its open event: the previous front
    // data window is not sent HideMe.
    virtual void SetFrontDataWindow(DataWindow* window) = 0;
    // App.ChangeFrontDataWindow: HideMe to the old front window, ShowMe to the new one; given
    // null, the first open data window in window order takes the role (or none).
    virtual void ChangeFrontDataWindow(DataWindow* window) = 0;
    // App.CheckFrontDataWindow: ChangeFrontDataWindow(window) unless it is already in front.
    virtual void CheckFrontDataWindow(DataWindow* window) = 0;
    // The Edit > Colour submenu (menu item EditColour) of the shared menu bar; null when the
    // program has no menu bar (tests).
    virtual QMenu* EditColour() = 0;
    // FileTypes.Text as a file-dialog filter, e.g. "Text data files (*.txt *.csv *.tsv *.dat)".
    virtual QString TextFileFilter() = 0;
    // Asks for the enabled state of the menu items to be refreshed.
    virtual void RefreshMenus() = 0;

    // Shows a new document window (a data window made by a command of the data model) in
    // the application frame.
    virtual void ShowDocumentWindow(QWidget* window) = 0;
    // The parent of floating tool windows (colour legend, slice windows); may be null.
    virtual QWidget* FloatingParent() = 0;
    // The documents open in the program: a new data window opens its document here, and
    // the document goes from the list when its last view has closed.
    virtual DocumentList& Documents() = 0;
    // The open data windows, front to back (a save asks before it writes over a file that
    // another of them holds); none where the application keeps no windows.
    virtual std::vector<DataWindow*> OpenDataWindows() { return {}; }
    // A data window saved its data in that file (the application lists it among the recent
    // files); here nothing follows.
    virtual void FileSaved(const QString& file) { (void)file; }

    // The installed service, or the default.
    static AppServices& Current() { return Platform::Seam<AppServices>::Current(); }
    // Installs a service and returns the previous one (null for the default).
    static AppServices* Install(AppServices* service) { return Platform::Seam<AppServices>::Install(service); }
    static AppServices& Default();
};

// Installs a service for the lifetime of this object (tests).
using ScopedAppServices = Platform::ScopedInstall<AppServices>;

// A document window as the application meets it (data windows and child windows): its
// activation and its own menu handlers, found by command (Command::FileClose,
// Command::FileSave, Command::EditCopy...). The application calls Event_Activate when the window becomes the active
// subwindow; it sends a command first to the active window when it implements this
// interface, and to its own handler only when the window did not handle it; after its own
// menu enabling it lets the active window enable its own items.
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
    // no file holds, and false keeps it open (and stops the quitting). A true answer holds
    // for the window's next close. A window that holds nothing to save asks nothing.
    virtual bool AskBeforeClosing() { return true; }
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
