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
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

// Three measures, two factors (one of two levels) and a number code of two values, which may
// be a measure or a factor: enough for every window.
const QString kTable = QStringLiteral("x\ty\tz\tg\th\tk\n"
                                      "1.5\t2.25\t10\ta\tu\t1\n"
                                      "2.5\t3.5\t11\tb\tv\t2\n"
                                      "3.25\t2.75\t13\tc\tu\t1\n"
                                      "4\t5.5\t12\ta\tv\t2\n"
                                      "5.5\t4.25\t15\tb\tu\t1\n"
                                      "6\t7\t14\tc\tv\t2\n"
                                      "7.25\t6.5\t17\ta\tu\t1\n"
                                      "8\t8.75\t16\tb\tv\t2\n"
                                      "9.5\t9.25\t19\tc\tu\t1\n"
                                      "10\t11.5\t18\ta\tv\t2\n"
                                      "11.25\t10.75\t21\tb\tu\t1\n"
                                      "12\t12.5\t20\tc\tv\t2\n");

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

    // The document windows there are now.
    static std::set<QWidget*> DocumentWindows()
    {
        std::set<QWidget*> windows;
        for (QWidget* widget : QApplication::allWidgets())
            if (dynamic_cast<DocumentWindow*>(widget)) windows.insert(widget);
        return windows;
    }

    // Runs `open`, then asks each document window it made every command; false when it made none.
    bool AskWhatOpens(const std::function<void()>& open)
    {
        const std::set<QWidget*> before = DocumentWindows();
        open();
        Settle();
        std::vector<QPointer<QWidget>> made;
        for (QWidget* window : DocumentWindows())
            if (!before.count(window)) made.emplace_back(window);
        for (const QPointer<QWidget>& window : made) AskEveryCommand(window);
        return !made.empty();
    }

    // The frame's documents and the windows of their own that are shown now.
    std::set<QWidget*> Shown() const
    {
        std::set<QWidget*> shown;
        for (QMdiSubWindow* sub : frame.Area()->subWindowList()) shown.insert(sub);
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != &frame) shown.insert(top);
        return shown;
    }

    // Asks the window every command, as App::Dispatch asks the front window, File > Close
    // last; then closes what the commands opened.
    void AskEveryCommand(QWidget* window)
    {
        if (!window) return;
        const std::set<QWidget*> before = Shown();
        const QPointer<QWidget> alive(window);
        const std::string kind = window->metaObject()->className();
        auto* document = dynamic_cast<DocumentWindow*>(window);
        for (Command command : Commands::kAll)
            if (command != Command::FileClose && alive && document->MenuAction(command)) handled[command].insert(kind);
        if (alive && document->MenuAction(Command::FileClose)) handled[Command::FileClose].insert(kind);
        Settle();
        for (QWidget* opened : Shown())
            if (!before.count(opened)) opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Platform::RecordingFileDialogs dialogs; // every file dialog cancelled
    FixedPictureFile picture;              // every picture export cancelled
    CancelledPrint print;
    Handlers handled;
};

TEST_F(CommandHandlers, EveryHandledCommandHasARecordAndEveryCommandLeftToTheFrontWindowAHandler)
{
    DataWindow* data = PasteTable(kTable);
    ASSERT_NE(data, nullptr);
    for (const CommandTable::Entry& entry : CommandTable::Entries()) {
        if (!OpensWindow(entry)) continue;
        const bool opened = AskWhatOpens([&] {
            frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(data->parentWidget()));
            app.ChangeFrontDataWindow(data);
            app.Dispatch(QString::fromLatin1(entry.name));
        });
        EXPECT_TRUE(opened) << entry.name << " opened no window";
    }
    const QString about = QString::fromLatin1(Commands::Name(Command::AppleAboutTavrin));
    EXPECT_TRUE(AskWhatOpens([&] {
        app.Dispatch(about);
        for (AboutWindow* window : frame.findChildren<AboutWindow*>()) emit window->LicenceRequested();
    }));
    keys.Held.Option = true; // About with Option held opens the assistant
    EXPECT_TRUE(AskWhatOpens([&] { app.Dispatch(about); }));
    keys.Held.Option = false;
    AskEveryCommand(data);

    for (const CommandTable::Entry& entry : CommandTable::Entries()) {
        if (std::holds_alternative<CommandTable::FrontWindowOnly>(entry.does)) {
            EXPECT_TRUE(handled.count(*entry.command)) << entry.name << " is left to the front window, but none handles it";
        }
    }
    for (const auto& [command, handledBy] : handled) {
        EXPECT_TRUE(CommandTable::Find(command) || IsDeclaredWithoutItem(command))
            << Commands::Name(command) << " is handled by " << *handledBy.begin() << " but has no record";
    }
    for (Command command : Commands::kWithoutItem)
        EXPECT_TRUE(handled.count(command)) << Commands::Name(command) << " is declared as handled, but no window does";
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
        if (command) {
            EXPECT_STREQ(entry.name, Commands::Name(*entry.command));
        }
    }
    for (Command command : Commands::kAll) {
        const auto records = std::count_if(CommandTable::Entries().begin(), CommandTable::Entries().end(),
                                           [&](const CommandTable::Entry& entry) { return entry.command == command; });
        EXPECT_EQ(records, IsDeclaredWithoutItem(command) ? 0 : 1) << Commands::Name(command);
    }
}
