#pragma once
// What the data window needs of the application object: the documents open, the front data
// window, the shared Edit > Colour submenu, the document file type and a place for new
// document and floating windows. The application implements this interface and installs it
// at start-up (AppServices::Install); until then, and in tests of the data window that
// install nothing, a plain default serves (see AppServices.cpp). Windows are opened and
// registered by the application alone (App::OpenChildWindow).
#include "data/Command.h"
#include "data/DocumentWindow.h"
#include "platform/Seam.h"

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
