#pragma once
// The sweep of every window the menus open on a data window: each command of the table that
// opens a child window, an editing sheet or the slice window is chosen on the front data
// window in a process of its own (forked from the one holding the data), where the window
// opens, every popup that offers the chosen variable is set to it, one choice at a time as a
// user makes them, every variable of a check list is ticked, and every tab page is shown in
// turn, with the drawing choices of its popups (kDrawingChoices) made there. The parent
// reads the child's peak resident memory from wait4 and the time of each step through a
// pipe; an abort, a crash or a child past its time limit comes back as the signal that
// ended it. Each step's processor time is taken too, and a step of over BusyProcessorSeconds
// that never showed the busy cursor is counted (Outcome::Unbusy).
#include "app/App.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/Menu.h"
#include "data/CutWindow.h"
#include "data/DataWindow.h"
#include "platform/TestDoubles.h"
#include "windowkit/ChildWindow.h"
#include "windowkit/LongWork.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QTabWidget>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace Sweep {

// Windows whose many-level cases another piece of work mends: the test leaves them out and
// the timed sweep (bench/app_sweep.cpp) lists their figures without checking them. None at
// present.
inline const std::set<std::string> kMendedElsewhere = {};

struct Outcome {
    std::string Name;    // the command's name
    std::string Caption; // its caption
    bool Enabled = true; // false: the item could not be chosen on this data
    bool Opened = false; // a window appeared
    std::string Said;    // what the program said meanwhile (a refusal's sentence), if anything
    int Steps = 0;       // the opening, the popups set to the variable and the pages shown
    double Open = 0;     // seconds from the command to the window drawn
    double Slowest = 0;  // the slowest step, seconds
    double Total = 0;    // every step, seconds
    double PeakMB = 0;   // the child's peak resident memory, data included
    double Processor = 0; // the child's processor seconds (user and system), forked only
    double SlowestProcessor = 0; // the step of most processor seconds
    int Unbusy = 0;      // steps past BusyProcessorSeconds that never showed the busy cursor
    int Signal = 0;      // the signal that ended the child (SIGALRM: past its time), else 0
    int ExitCode = 0;
};

// A step that takes more processor time than this must have shown the busy cursor.
constexpr double BusyProcessorSeconds = 0.3;

// The sweep's table: a table of TAB text (a heading line, then rows) with two more numbers,
// X and T, beside its last column, so that the windows of two and three numbers (Bivariate
// and Trivariate Plots, Time Plot, the matrix of Multivariate Plots) open on it too. They are
// drawn at random: a line through the points in row order crosses the plot, as real data's does.
inline QByteArray WithNumbers(const QByteArray& table, unsigned seed = 47)
{
    std::mt19937_64 rng(seed);
    std::normal_distribution<double> noise(50, 20);
    QByteArray text;
    text.reserve(table.size() + table.size());
    bool heading = true;
    for (qsizetype start = 0; start < table.size();) {
        qsizetype end = table.indexOf('\n', start);
        if (end < 0) end = table.size();
        text += QByteArrayView(table).sliced(start, end - start);
        if (heading) text += "\tX\tT";
        else {
            text += '\t' + QByteArray::number(noise(rng), 'f', 2);
            text += '\t' + QByteArray::number(noise(rng), 'f', 2);
        }
        text += '\n';
        heading = false;
        start = end + 1;
    }
    return text;
}



inline void Settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Runs one step of the outcome as the program's handlers start (after an event through the
// application's filters, which clear what the last step's painting left: bench/EventStep.h),
// the events it leaves run; its wall seconds. SWEEP_STEPS set: each step's wall and processor
// seconds go to the standard error, to find the slow step of a window on a loaded machine.
inline double TimedStep(Outcome& outcome, QObject& receiver, const std::function<void()>& act)
{
    QElapsedTimer timer;
    timer.start();
    const std::clock_t processor = std::clock();
    const int busy = LongWork::BusyTimes();
    QEvent start(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &start);
    act();
    Settle();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const double used = static_cast<double>(std::clock() - processor) / CLOCKS_PER_SEC;
    const bool showed = LongWork::BusyTimes() != busy;
    if (qEnvironmentVariableIsSet("SWEEP_STEPS"))
        std::fprintf(stderr, "  %s step %d: %.3f s, %.3f s of processor%s\n", outcome.Name.c_str(), outcome.Steps + 1, seconds,
                     used, showed ? ", busy cursor" : "");
    if (outcome.Steps == 0) outcome.Open = seconds;
    ++outcome.Steps;
    outcome.Total += seconds;
    outcome.Slowest = std::max(outcome.Slowest, seconds);
    outcome.SlowestProcessor = std::max(outcome.SlowestProcessor, used);
    if (used > BusyProcessorSeconds && !showed) ++outcome.Unbusy;
    return seconds;
}

// The commands that open a window bound to the front data window, in the menus' order.
inline std::vector<const CommandTable::Entry*> WindowCommands()
{
    std::vector<const CommandTable::Entry*> commands;
    for (const CommandTable::Entry& entry : CommandTable::Entries()) {
        if (entry.kind != CommandTable::Kind::Item) continue;
        const bool opens = std::holds_alternative<CommandTable::OpensChild>(entry.does) ||
                           std::holds_alternative<CommandTable::OpensSheet>(entry.does) ||
                           std::string_view(entry.name) == "EditSlice";
        if (opens) commands.push_back(&entry);
    }
    return commands;
}

// Runs work in a forked child that ends after `seconds` at most; the outcome it wrote, with
// its peak memory and the way it ended.
inline Outcome RunForked(Outcome outcome, unsigned seconds, const std::function<void(Outcome&)>& work)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return outcome;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        alarm(seconds);
        work(outcome);
        std::string said = outcome.Said;
        for (char& c : said)
            if (c == '\n' || c == '\t') c = ' ';
        const std::string line = std::to_string(outcome.Opened) + '\t' + std::to_string(outcome.Steps) + '\t' +
                                 std::to_string(outcome.Open) + '\t' + std::to_string(outcome.Slowest) + '\t' +
                                 std::to_string(outcome.Total) + '\t' + std::to_string(outcome.SlowestProcessor) + '\t' +
                                 std::to_string(outcome.Unbusy) + '\t' + said + '\n';
        const ssize_t written = write(pipeEnds[1], line.data(), line.size());
        _exit(written == static_cast<ssize_t>(line.size()) ? 0 : 2);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; child > 0 && (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(pipeEnds[0]);
    if (child < 0) return outcome;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    outcome.PeakMB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    outcome.Processor = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    outcome.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const QStringList fields = QString::fromStdString(text).trimmed().split(u'\t');
    if (fields.size() >= 7) {
        outcome.Opened = fields[0] == u"1";
        outcome.Steps = fields[1].toInt();
        outcome.Open = fields[2].toDouble();
        outcome.Slowest = fields[3].toDouble();
        outcome.Total = fields[4].toDouble();
        outcome.SlowestProcessor = fields[5].toDouble();
        outcome.Unbusy = fields[6].toInt();
        if (fields.size() >= 8) outcome.Said = fields[7].toStdString();
    }
    return outcome;
}

// The windows of the kit and the slice windows that exist now.
inline QSet<QWidget*> Windows()
{
    QSet<QWidget*> windows;
    for (QWidget* widget : QApplication::allWidgets())
        if (qobject_cast<ChildWindow*>(widget) || qobject_cast<CutWindow*>(widget)) windows.insert(widget);
    return windows;
}

// Items that draw every row again in another way (a line through all the points, a curve
// per observation): on each page shown, a popup in view that offers one is set to it.
inline const QStringList kDrawingChoices = {QStringLiteral("Join Points"), QStringLiteral("Andrews")};

// Sets each popup in view that offers one of kDrawingChoices to it, a step each.
template <class Step>
void ChooseOnPage(QWidget& window, Step& step)
{
    const QList<QComboBox*> menus = window.findChildren<QComboBox*>();
    for (const QPointer<QComboBox> menu : menus) {
        if (!menu || !menu->isVisible()) continue;
        for (const QString& choice : kDrawingChoices) {
            const int item = menu->findText(choice);
            if (item >= 0 && item != menu->currentIndex()) step([&] { menu->setCurrentIndex(item); });
        }
    }
}

// Shows each tab page of the window in turn, a step each, with the drawing choices of its
// popups (kDrawingChoices) made there.
template <class Step>
void ShowEveryPage(QWidget& window, Step& step)
{
    QPointer<QWidget> alive(&window);
    for (int panel = 0; alive && panel < static_cast<int>(window.findChildren<QTabWidget*>().size()); ++panel) {
        QTabWidget* tabs = window.findChildren<QTabWidget*>()[panel];
        for (int page = 0; alive && page < tabs->count(); ++page) {
            if (page != tabs->currentIndex()) step([&] { tabs->setCurrentIndex(page); });
            if (alive) ChooseOnPage(window, step);
        }
    }
}

// In the child: shows the frame, chooses the command on the data window, then sets each
// popup of the new window that offers `variable` to it and shows each tab page, timing
// every step. The parent never shows the frame: painting starts the toolkit's helper
// threads, which a forked child does not have, so a child painting with them would wait
// for ever.
inline void OpenAndChoose(App& app, MainFrame& frame, const CommandTable::Entry& entry, const QString& variable,
                          Platform::RecordingMessageBox& messages, Outcome& outcome)
{
    frame.show();
    Settle();
    const std::size_t said = messages.Sentences.size();
    const QSet<QWidget*> before = Windows();
    auto step = [&](const std::function<void()>& act) { return TimedStep(outcome, frame, act); };
    step([&] { app.Dispatch(QString::fromLatin1(entry.name)); });
    QWidget* window = nullptr;
    for (QWidget* made : Windows())
        if (!before.contains(made) && made->isVisible()) window = made;
    outcome.Opened = window != nullptr;
    if (window) {
        QPointer<QWidget> alive(window);
        // A choice may refill other popups: each is looked up again before it is set.
        for (int popup = 0; alive && popup < static_cast<int>(window->findChildren<QComboBox*>().size()); ++popup) {
            QComboBox* menu = window->findChildren<QComboBox*>()[popup];
            const int item = menu->findText(variable);
            if (item < 0 || item == menu->currentIndex()) continue;
            step([&] { menu->setCurrentIndex(item); });
        }
        // Every variable of a check list is ticked, one at a time, as a user ticks them.
        for (QListWidget* list : window->findChildren<QListWidget*>())
            for (int row = 0; alive && row < list->count(); ++row) {
                QListWidgetItem* item = list->item(row);
                if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() != Qt::Checked)
                    step([&] { item->setCheckState(Qt::Checked); });
            }
        if (alive) ShowEveryPage(*window, step);
    }
    for (std::size_t i = said; i < messages.Sentences.size(); ++i) outcome.Said += (i > said ? " / " : "") + messages.Sentences[i];
}

// Closes the windows made since `before`, as File > Close does.
inline void CloseNew(const QSet<QWidget*>& before)
{
    for (QWidget* window : Windows()) {
        if (before.contains(window)) continue;
        if (auto* child = qobject_cast<ChildWindow*>(window)) child->CloseWindow();
        else window->close();
    }
    Settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Where each window runs: in a forked child of its own (its peak memory measured, an abort
// contained), or in this process, one after another, each closed before the next (no
// memory figure; an abort ends the caller).
enum class Isolation { Forked, InProcess };

// Sweeps every window command on the data window. Forked, the frame must not have been
// painted in this process (see OpenAndChoose).
inline std::vector<Outcome> Run(App& app, MainFrame& frame, DataWindow& data, const QString& variable,
                                Platform::RecordingMessageBox& messages, unsigned secondsEach,
                                const std::function<bool(const CommandTable::Entry&)>& include = {},
                                Isolation isolation = Isolation::Forked)
{
    std::vector<Outcome> outcomes;
    for (const CommandTable::Entry* entry : WindowCommands()) {
        if (include && !include(*entry)) continue;
        Outcome outcome;
        outcome.Name = entry->name;
        outcome.Caption = entry->caption;
        app.ChangeFrontDataWindow(&data);
        app.RefreshMenus();
        const QAction* action = frame.Bar()->Item(QString::fromLatin1(entry->name));
        if (!action || !action->isEnabled()) {
            outcome.Enabled = false;
            outcomes.push_back(outcome);
            continue;
        }
        if (isolation == Isolation::InProcess) {
            const QSet<QWidget*> before = Windows();
            OpenAndChoose(app, frame, *entry, variable, messages, outcome);
            CloseNew(before);
            outcomes.push_back(outcome);
            continue;
        }
        outcomes.push_back(RunForked(outcome, secondsEach, [&](Outcome& o) { OpenAndChoose(app, frame, *entry, variable, messages, o); }));
    }
    return outcomes;
}

} // namespace Sweep
