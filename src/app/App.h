#pragma once
// The single application object: the documents open, the front data window, the log window
// and the menu commands that belong to no window. It serves the data model (AppServices),
// receives the log (Platform::LogSink), dispatches every menu command first to the front
// document window and then to its own handlers, refreshes the enabling of the menu bar, and
// opens every window that a command opens.
#include "app/CommandTable.h"
#include "app/KeptValues.h"
#include "app/RecentFiles.h"
#include "beside/BesideWork.h"
#include "data/AppServices.h"
#include "document/DocumentList.h"
#include "platform/Platform.h"
#include "platform/qt/ClipboardText.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class LogWindow;
class MainFrame;
class Menu;
class QAction;
class QMdiSubWindow;
class SessionRequest;

struct BuiltTable;
struct DiskStamp;
namespace Session {
struct Reading;
}
namespace TextImport {
struct Table;
}

class App final : public QObject, public AppServices, public Platform::LogSink {
    Q_OBJECT
public:
    // Creates the application object over its frame, registers the menu handlers and
    // installs itself as the data model's application services.
    explicit App(MainFrame& frame);
    ~App() override;

    // ---- Events ----
    // Shows the frame where the user left it (maximised when that is not kept); nothing
    // else happens at launch.
    void Event_Open();
    // The application became active: refresh the menus.
    void Event_Activate();
    // A document handed over by the desktop (a program argument or a file-open event).
    void Event_OpenDocument(const QString& path);
    // The application's own enabling of the menu items.
    void Event_EnableMenuItems();
    // The desktop is ending the session: with leave to ask, every data window with unsaved
    // edits is asked about as Quit asks, and the documents close; a Cancel (or a failed
    // save) keeps every window and cancels the logout. Without leave nothing closes.
    void Event_EndSession(SessionRequest& session);

    // ---- Menus ----
    // Runs the command of a menu item: the front document window's handler first, then,
    // when the window did not handle it, the application's; then refreshes the menus.
    void Dispatch(const QString& item);
    // Whether the application itself runs something for the item (opens a window, sets the
    // confidence level or runs one of its handlers below).
    bool HasHandler(const QString& item) const;
    Menu& Bar() const;

    // ---- AppServices ----
    DataWindow* FrontDataWindow() override;
    void SetFrontDataWindow(DataWindow* window) override;
    void ChangeFrontDataWindow(DataWindow* window) override;
    void CheckFrontDataWindow(DataWindow* window) override;
    QMenu* EditColour() override;
    QString TextFileFilter() override;
    void RefreshMenus() override;
    void ShowDocumentWindow(QWidget* window) override;
    QWidget* FloatingParent() override;
    std::vector<DataWindow*> OpenDataWindows() override;
    // A saved file goes to the top of File > Open Recent.
    void FileSaved(const QString& file) override;
    DocumentList& Documents() override { return documents_; }

    // ---- Data in ----
    // Reads a text file into a new data window; a file that cannot be read (or is not a
    // regular file, or not a text file, or would need more memory than the machine has
    // available) shows a message with the reason and creates nothing. A file of
    // OpeningBeside::FromBytes or more is read beside the window thread, its progress and
    // Cancel over the frame past 0.3 s (a Cancel leaves nothing), and its window opens once
    // it has been read whole; a smaller one opens before this returns. A file that a data
    // window holds already is not read again: that window comes to the front.
    void ImportFromFolderItem(const QString& path);
    // The same for a name as the system gives it (a program argument), in any bytes.
    void ImportFromFolderItem(const QByteArray& name);
    // Which sheet of a workbook of several to open (its index; none: the opening is
    // cancelled). Unset, a dialog lists them; a test puts its own.
    std::function<std::optional<int>(const QStringList& names)> ChooseSheet;
    // The work of the newest opening read beside the window thread, until it has ended.
    BesideWork* Opening() const;

    // ---- Sessions (AppSession.cpp) ----
    // File > Save Session: every data window's document (its cells as the file would hold
    // them, its types, level orders, slice, colouring and file) and every window opened by a
    // menu command (its kind, its document, the choices it states and its frame's place and
    // size) written into one file the careful way data are saved. A session file handed to
    // ImportFromFolderItem opens as it was saved: all of it read and checked first (a file
    // refused says why and opens nothing), then each document as a data window, then each
    // window through the path of its menu command, taking its choices, place and size; what
    // could not be taken is named in one message.
    bool _FileSaveSession_Action();
    // The kind a session keeps for a window: the name of the command that opened it. Set by
    // every opening through a menu command; a window opened otherwise has none and is not kept.
    static void KeepKind(QWidget& window, const QString& kind);
    // Which window a session's kind opens; unset (or none from it), the command table's
    // record of that name. A test puts kinds of its own first.
    std::function<std::optional<CommandTable::Effect>(const QString& kind)> SessionKinds;

    // ---- Log ----
    void ShowLog(const QString& message);
    void Log(const std::string& message) override { ShowLog(QString::fromStdString(message)); }
    LogWindow* DebugLog() const;

    // ---- Handlers of the application's own menu items ----
    bool _FileOpen_Action();
    bool _EditPaste_Action();
    bool _AppleAboutTavrin_Action();
    bool _EditSlice_Action();
    bool _EditCopyLegend_Action();
    // Edit > Undo and Redo on the front data window, whichever window is in front.
    bool _EditUndo_Action();
    bool _EditRedo_Action();

    // ---- The ways a command opens a window (the only places windows are opened) ----
    // A child of the front data window: with none, "Could not get front data window." and
    // nothing is built. Otherwise the window is constructed on it, opened (its popups
    // filled and its output computed), registered in its Children (DataChild::Register) and shown
    // in the frame. Returns the window, or null.
    ChildWindow* OpenChildWindow(const CommandTable::ChildFactory& create);
    // The same for a window a session reopens: it takes the choices once its popups are
    // filled, before it derives; what it could not take is added to leftOut.
    ChildWindow* OpenChildWindow(const CommandTable::ChildFactory& create, const QJsonObject& choices, QStringList& leftOut);
    // A sheet over the front data window, optionally after turning off its colouring and
    // slices; not registered.
    ChildWindow* OpenSheet(const CommandTable::ChildFactory& create, bool coloursAndSlicesOff);
    // A window of no data window, shown in the frame.
    QWidget* OpenIndependentWindow(const CommandTable::WindowFactory& create);

private:
    // Runs what the command table says the item does, once the front window has not
    // handled it.
    void Run(const CommandTable::Entry& command);
    // Sets the front data window's confidence level and updates its children.
    void SetConfidenceLevel(int percent);
    // The front data window; with none, says "Could not get front data window.".
    DataWindow* FrontDataWindowOrSay();
    // Reads clipboard ringtone text into a new data window.
    void ImportFromRTTTL(const QString& text);
    // A new data window "Untitled" holding pasted text as a table, made the front one.
    void ImportText(const QString& text);
    // The data window Edit > Paste writes the text into: the front data window while it is
    // the front window and a cell of its sheet is selected; none for a brace list (a table
    // whole, which opens as a new data window), or with nothing selected.
    DataWindow* SheetTakingPaste(const QString& text) const;
    // Shows a table read and built in a new data window made the front one, held in window.
    void ShowTable(BuiltTable built, const QString& title, const QString& document, const DiskStamp& stamp,
                   QPointer<DataWindow>& window);
    // Runs read beside the frame (or at once when not beside) and lands its result, each
    // opening on a work of its own (so that no opening stops another), made the newest and
    // gone once its result has landed, it was cancelled or it failed; a failure told through
    // failed (why, in the reader's words).
    template <class Result>
    void StartOpening(const QString& what, bool beside, std::function<Result(BesideWork::Run&)> read,
                      std::function<void(Result&)> land, std::function<void(const QString& why)> failed)
    {
        BesideWork* work = NewOpening(std::move(failed));
        work->Start<Result>(
            what, std::move(read),
            [work, land = std::move(land)](Result& result) {
                work->deleteLater();
                land(result);
            },
            beside);
    }
    BesideWork* NewOpening(std::function<void(const QString& why)> failed);
    // A new data window shown in the frame showing that document (built whole already), its
    // columns as wide as widths gives, titled title, with its file document (none when empty)
    // as stamp found it on disk, and fitted to its columns; its slice windows and legend open
    // once the caller shows the slice (DataWindow::ShowSlice), where the window stands.
    DataWindow* NewDataWindow(std::shared_ptr<DataDocument> built, const QString& widths, const QString& title,
                              const QString& document, const DiskStamp& stamp);
    // The sheet to open of a workbook's (ChooseSheet, or a dialog).
    std::optional<int> ChooseSheetOf(const QStringList& names);
    // The data window whose file the name reaches, or null.
    DataWindow* WindowHolding(const QByteArray& name);
    // ---- File > Open Recent (AppRecent.cpp) ----
    // Puts a file opened or saved at the top of the recent files, and keeps the list.
    void RememberFile(const QString& path);
    // Makes the submenu's entries the recent files, newest first.
    void ShowRecentFiles();
    // Greys each entry whose file cannot be opened now, with the reason (as the submenu shows).
    void EnableRecentFiles();
    // Opens a recent file as File > Open opens a file chosen in its dialog.
    void OpenRecent(const QString& path);
    // Closes and deletes a data window whose opening failed, with its frame.
    void DropWindow(const QPointer<DataWindow>& window);
    // ---- Sessions (AppSession.cpp) ----
    // Reads a session file and opens what it holds; refused with the reason when it cannot.
    void OpenSession(const QByteArray& name);
    // Opens the documents and windows of a session read whole, each window put in opened as
    // it opens; returns what could not be taken, one line each.
    QStringList ShowSession(Session::Reading& reading, std::vector<QPointer<QWidget>>& opened);
    std::optional<CommandTable::Effect> SessionKindOf(const QString& kind) const;
    // Whether a window File > Save Session keeps is open: data of some column, or a window a
    // command opened (a demonstration alone is a session too).
    bool SessionKeepsAny() const;
    // OpenChildWindow with the session's choices, when given.
    ChildWindow* OpenChild(const CommandTable::ChildFactory& create, const QJsonObject* choices, QStringList* leftOut);
    void OpenLicence();
    void SubWindowActivated(QMdiSubWindow* frame);
    // Commits the cell being typed in every data window but the one given (a command or a
    // switch of window reads the data next); false when a sheet refused its text, whose
    // window then stays in front with its editor open.
    bool FinishEdits(const QWidget* except = nullptr);

    MainFrame& frame_;
    // The documents open; each data window shows one.
    DocumentList documents_;
    // Made before the constructor connects the refresh to the clipboard's changes.
    ClipboardText clipboard_;
    QPointer<DataWindow> front_;
    QPointer<LogWindow> debugLog_;
    // The session being saved beside the frame (made when first needed).
    BesideWork* sessionSaving_ = nullptr;
    QPointer<BesideWork> opening_;
    bool refreshing_ = false;
    // True while edits are being finished: the activation of a window whose sheet refused
    // its text finishes no other window's edit.
    bool finishing_ = false;
    AppServices* previousServices_;
    RecentFiles recent_;
    // The file dialogs start in the folders kept with the settings while this object lives.
    KeptDialogFolders folders_;
    Platform::ScopedInstall<Platform::DialogFolders> keptFolders_{&folders_};
};
