#include "app/App.h"

#include "app/FileTypes.h"
#include "app/LogWindow.h"
#include "app/MainFrame.h"
#include "app/Menu.h"
#include "app/SessionRequest.h"
#include "data/DataWindow.h"
#include "plot/Colours.h"
#include "windowkit/ChildWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include <variant>

namespace {

// Sets the enabled state of named items of the bar (a window's own enabling).
class MenuEnabler final : public DocumentWindow::Enabler {
public:
    explicit MenuEnabler(Menu& bar) : bar_(bar) {}
    void Enable(Command command, bool on) override
    {
        if (QAction* action = bar_.Item(command)) action->setEnabled(on);
    }

private:
    Menu& bar_;
};

DocumentWindow* asDocument(QWidget* window) { return dynamic_cast<DocumentWindow*>(window); }

} // namespace

App::App(MainFrame& frame)
    : frame_(frame), previousServices_(AppServices::Install(this)), recent_(Kept::RecentFiles())
{
    Graphs::HueOffset = 0.77;
    connect(&Bar(), &Menu::Chosen, this, &App::Dispatch);
    // Either may go first: a drop after this application is gone opens nothing.
    frame_.DroppedFile = [self = QPointer<App>(this)](const QString& path) {
        if (self) self->ImportFromFolderItem(path);
    };
    // The frame's place and size are kept as the user closes it, to open there next time.
    frame_.Closing = [self = QPointer<App>(this)] {
        if (self) Kept::SetFrameGeometry(self->frame_.saveGeometry());
    };
    ShowRecentFiles();
    // Whether each recent file can be opened is looked at as the submenu shows it, the one
    // place it can be chosen, rather than at every refresh (a file on a slow mount).
    if (QMenu* recent = Bar().Submenu(QString::fromLatin1(CommandTable::kRecentMenu)))
        connect(recent, &QMenu::aboutToShow, this, &App::EnableRecentFiles);
    // A menu shown is where Paste is seen greyed or not: the clipboard's text is looked at then.
    connect(&Bar(), &Menu::AboutToShow, this, [this] {
        clipboard_.Look();
        RefreshMenus();
    });
    connect(frame_.Area(), &QMdiArea::subWindowActivated, this, &App::SubWindowActivated);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &App::RefreshMenus);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) Event_Activate();
    });
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        QtSessionRequest session(manager);
        Event_EndSession(session);
    });
    RefreshMenus();
}

App::~App()
{
    AppServices::Install(previousServices_);
}

Menu& App::Bar() const { return *frame_.Bar(); }

// ---- Events ----

void App::Event_Open()
{
    // Geometry that is not kept, or cannot be read, opens the frame maximised.
    if (frame_.restoreGeometry(Kept::FrameGeometry())) frame_.show();
    else frame_.showMaximized();
}

void App::Event_Activate() { RefreshMenus(); }

void App::Event_EndSession(SessionRequest& session)
{
    // Without leave to ask, whatever is unsaved stays open as it is.
    if (!session.AllowsInteraction()) return;
    // The desktop needs its answer now: a save chosen is written at once.
    if (!frame_.CloseDocuments(true)) session.Cancel();
    session.Release();
}

void App::SubWindowActivated(QMdiSubWindow* frame)
{
    // The window left behind may hold a cell still being typed: the activated window (or a
    // child of that data) reads the data next.
    if (frame && !finishing_) FinishEdits(frame->widget());
    if (frame)
        if (DocumentWindow* document = asDocument(frame->widget())) document->Event_Activate();
    RefreshMenus();
}

// ---- Front data window ----

DataWindow* App::FrontDataWindow() { return front_; }

void App::SetFrontDataWindow(DataWindow* window) { front_ = window; }

void App::ChangeFrontDataWindow(DataWindow* window)
{
    QPointer<DataWindow> previous = front_;
    if (previous) previous->HideMe();
    front_ = window;
    if (window) {
        window->ShowMe();
    } else {
        // The front data window is closing: the frontmost other data window takes its place.
        for (QWidget* document : frame_.DocumentsFrontToBack()) {
            auto* data = qobject_cast<DataWindow*>(document);
            if (data && data != previous && !data->IsClosing()) {
                front_ = data;
                data->ShowMe();
                break;
            }
        }
    }
    RefreshMenus();
}

void App::CheckFrontDataWindow(DataWindow* window)
{
    if (window != front_) ChangeFrontDataWindow(window);
}

// ---- Services to the data model ----

QMenu* App::EditColour() { return Bar().Submenu(QString::fromLatin1(CommandTable::kColourMenu)); }

QString App::TextFileFilter() { return FileTypes::DialogFilter(FileTypes::Text()); }

void App::ShowDocumentWindow(QWidget* window) { frame_.AddDocument(window); }

QWidget* App::FloatingParent() { return &frame_; }

std::vector<DataWindow*> App::OpenDataWindows()
{
    std::vector<DataWindow*> windows;
    for (QWidget* document : frame_.DocumentsFrontToBack())
        if (auto* data = qobject_cast<DataWindow*>(document); data && !data->IsClosing()) windows.push_back(data);
    return windows;
}

bool App::FinishEdits(const QWidget* except)
{
    if (finishing_) return true;
    finishing_ = true;
    bool finished = true;
    for (DataWindow* data : OpenDataWindows())
        if (data != except && !data->FinishEdit()) {
            finished = false;
            break;
        }
    finishing_ = false;
    return finished;
}

// ---- Menus ----

void App::Dispatch(const QString& item)
{
    // Every command reads or writes the data as the sheets hold it, the cell being typed
    // included; a sheet that refuses its text stops the command.
    if (!FinishEdits()) return;
    const CommandTable::Entry* entry = CommandTable::Find(item.toStdString());
    if (entry && std::holds_alternative<CommandTable::Quits>(entry->does)) {
        // A data window whose unsaved edits the user keeps stops the quitting.
        if (frame_.close()) QCoreApplication::quit();
        return;
    }
    // A command runs only while its item can be chosen, judged by the state of this moment
    // (a shortcut may come before any menu has been opened).
    RefreshMenus();
    QAction* action = Bar().Item(item);
    if (!entry || !action || !action->isEnabled()) return;
    DocumentWindow* front = asDocument(frame_.FrontDocument());
    const bool handled = entry->command && front && front->MenuAction(*entry->command);
    if (!handled) Run(*entry);
    RefreshMenus();
}

void App::RefreshMenus()
{
    if (refreshing_) return;
    refreshing_ = true;
    // Every item starts off, but the platform's quit item; the front document window then
    // enables its own items and the application's rules set the rest.
    for (const CommandTable::Entry& entry : CommandTable::Entries()) {
        if (entry.kind == CommandTable::Kind::Menu) continue; // the top-level menus stay open
        if (entry.kind == CommandTable::Kind::Separator) continue;
        if (QAction* action = Bar().Item(QString::fromLatin1(entry.name)))
            action->setEnabled(entry.enabled.when == CommandTable::When::Platform);
    }
    if (DocumentWindow* front = asDocument(frame_.FrontDocument())) {
        MenuEnabler enabler(Bar());
        front->EnableMenuItems(enabler);
    }
    Event_EnableMenuItems();
    refreshing_ = false;
}

// ---- Log ----

LogWindow* App::DebugLog() const { return debugLog_; }

void App::ShowLog(const QString& message)
{
    // A log window that the user closed is replaced by a new one.
    if (!debugLog_ || debugLog_->Closed()) {
        debugLog_ = new LogWindow(&frame_);
        debugLog_->show();
    }
    debugLog_->ShowLog(message);
}
