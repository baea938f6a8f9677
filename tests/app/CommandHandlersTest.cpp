// The commands the windows handle against the records of the command table: every command a
// window handles has its record (or is declared as offered by no item), and every record that
// leaves its command to the front window has a window that handles it. Each window is asked
// every declared command, as App::Dispatch asks the front window. The windows are opened from
// the table's own records and every declared command is asked, so a window that a new record
// opens, or a new branch of a handler, is found without a list here to keep up to date.
#include "AppHarness.h"

#include "app/AboutWindow.h"
#include "app/CommandTable.h"
#include "platform/qt/FileDialogs.h"
#include "plot/PlotTestDoubles.h"
#include "plot/PrintDialog.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

// Three measures and two factors, one of them of two levels: enough for every window.
const QString kTable = QStringLiteral("x\ty\tz\tg\th\n"
                                      "1.5\t2.25\t10\ta\tu\n"
                                      "2.5\t3.5\t11\tb\tv\n"
                                      "3.25\t2.75\t13\tc\tu\n"
                                      "4\t5.5\t12\ta\tv\n"
                                      "5.5\t4.25\t15\tb\tu\n"
                                      "6\t7\t14\tc\tv\n"
                                      "7.25\t6.5\t17\ta\tu\n"
                                      "8\t8.75\t16\tb\tv\n"
                                      "9.5\t9.25\t19\tc\tu\n"
                                      "10\t11.5\t18\ta\tv\n"
                                      "11.25\t10.75\t21\tb\tu\n"
                                      "12\t12.5\t20\tc\tv\n");

// The user cancels the printer dialog.
class CancelledPrint final : public PrintDialog {
public:
    CancelledPrint() : install_(this) {}
    bool Confirm(QPrinter&, QWidget*) override { return false; }

private:
    Platform::ScopedInstall<PrintDialog> install_;
};

bool OpensWindow(const CommandTable::Entry& entry)
{
    return std::holds_alternative<CommandTable::OpensChild>(entry.does) ||
           std::holds_alternative<CommandTable::OpensSheet>(entry.does) ||
           std::holds_alternative<CommandTable::OpensIndependent>(entry.does);
}

void Settle()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

bool IsDeclaredWithoutItem(Command command)
{
    return std::find(Commands::kWithoutItem.begin(), Commands::kWithoutItem.end(), command) !=
           Commands::kWithoutItem.end();
}

} // namespace

class CommandHandlers : public AppHarness {
protected:
    // The class names of the windows that handled each command.
    using Handlers = std::map<Command, std::set<std::string>>;

    // Adds every document window not yet in `windows`, in the order they were made.
    static void AddNew(std::vector<QPointer<QWidget>>& windows)
    {
        for (QWidget* widget : QApplication::allWidgets()) {
            if (!dynamic_cast<DocumentWindow*>(widget)) continue;
            if (std::find(windows.begin(), windows.end(), widget) == windows.end()) windows.emplace_back(widget);
        }
    }

    // Opens, through the application, every window that a record opens on the data window,
    // then the About window, its licence and the assistant; every document window there is.
    std::vector<QPointer<QWidget>> OpenEveryWindow(DataWindow* data)
    {
        std::vector<QPointer<QWidget>> windows{data};
        for (const CommandTable::Entry& entry : CommandTable::Entries()) {
            if (!OpensWindow(entry)) continue;
            frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(data->parentWidget()));
            app.ChangeFrontDataWindow(data);
            const std::size_t before = windows.size();
            app.Dispatch(QString::fromLatin1(entry.name));
            Settle();
            AddNew(windows);
            EXPECT_GT(windows.size(), before) << entry.name << " opened no window";
        }
        app.Dispatch(QString::fromLatin1(Commands::Name(Command::AppleAboutTavrin)));
        Settle();
        for (AboutWindow* about : frame.findChildren<AboutWindow*>()) emit about->LicenceRequested();
        keys.Held.Option = true; // About with Option held opens the assistant
        app.Dispatch(QString::fromLatin1(Commands::Name(Command::AppleAboutTavrin)));
        keys.Held.Option = false;
        Settle();
        AddNew(windows);
        return windows;
    }

    // Asks each window every command, as App::Dispatch asks the front window; File > Close
    // last, the newest window first, since closing a data window takes its children along.
    static Handlers AskEach(const std::vector<QPointer<QWidget>>& windows)
    {
        Handlers handlers;
        auto ask = [&](QWidget* window, Command command) {
            if (!window) return;
            if (dynamic_cast<DocumentWindow*>(window)->MenuAction(command))
                handlers[command].insert(window->metaObject()->className());
            Settle();
        };
        for (const QPointer<QWidget>& window : windows)
            for (Command command : Commands::kAll)
                if (command != Command::FileClose) ask(window, command);
        for (auto window = windows.rbegin(); window != windows.rend(); ++window) ask(*window, Command::FileClose);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return handlers;
    }

    Platform::RecordingFileDialogs dialogs; // every file dialog cancelled
    FixedPictureFile picture;              // every picture export cancelled
    CancelledPrint print;
};

TEST_F(CommandHandlers, EveryHandledCommandHasARecordAndEveryCommandLeftToTheFrontWindowAHandler)
{
    DataWindow* data = PasteTable(kTable);
    ASSERT_NE(data, nullptr);
    const std::vector<QPointer<QWidget>> windows = OpenEveryWindow(data);
    const Handlers handlers = AskEach(windows);

    for (const CommandTable::Entry& entry : CommandTable::Entries())
        if (std::holds_alternative<CommandTable::FrontWindowOnly>(entry.does))
            EXPECT_TRUE(handlers.count(*entry.command)) << entry.name << " is left to the front window, but none handles it";
    for (const auto& [command, handledBy] : handlers)
        EXPECT_TRUE(CommandTable::Find(command) || IsDeclaredWithoutItem(command))
            << Commands::Name(command) << " is handled by " << *handledBy.begin() << " but has no record";
    for (Command command : Commands::kWithoutItem)
        EXPECT_TRUE(handlers.count(command)) << Commands::Name(command) << " is declared as handled, but no window does";
}

TEST(CommandDeclarations, EveryCommandOfTheBarHasOneRecordAndTheOthersNone)
{
    // A record of the bar's commands is named by its command, so that a handler cannot
    // spell it another way.
    using CommandTable::Kind;
    for (const CommandTable::Entry& entry : CommandTable::Entries()) {
        const bool command = entry.kind == Kind::Item || entry.kind == Kind::Choice || entry.kind == Kind::Quit ||
                             entry.kind == Kind::About;
        ASSERT_EQ(entry.command.has_value(), command) << entry.name;
        if (command) EXPECT_STREQ(entry.name, Commands::Name(*entry.command));
    }
    for (Command command : Commands::kAll) {
        const auto records = std::count_if(CommandTable::Entries().begin(), CommandTable::Entries().end(),
                                           [&](const CommandTable::Entry& entry) { return entry.command == command; });
        EXPECT_EQ(records, IsDeclaredWithoutItem(command) ? 0 : 1) << Commands::Name(command);
    }
}
