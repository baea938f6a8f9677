#pragma once
// The sweep of every window the menus open on a data window: each command of the table that
// opens a child window, an editing sheet or the slice window is chosen on the front data
// window in a process of its own (forked from the one holding the data), where the window
// opens, every popup that offers one of the chosen variables is set to it, one choice at a
// time as a user makes them, every variable of a check list and every check box of a report
// is ticked, every tab page is shown in turn, and on each page every other choice in view is
// tried (PageVisit.h: each item of the fixed popups, each check box and radio button, and
// back). A window's steps are
// bounded by a count and by seconds (Bounds): a window that reaches either stops there and
// says so (Outcome::CappedAfter), and a step past its own limit ends the child, which names
// the step (Outcome::Stopped). The child sends each step to the parent through a pipe as it
// ends, so the steps before a crash or a stop are kept; the parent reads the child's peak
// resident memory from wait4. Each step's processor time is taken too, and a step whose
// window thread took over BusyProcessorSeconds of it is counted (Outcome::Held: long work
// runs beside the window and shows its own progress). Every step is kept with what it did,
// its wall and processor seconds and the peak memory so far (Outcome::Taken), for the step
// table.
//
// A step lasts until its result shows: the events it leaves have run and no window's work
// beside it (BesideWork::Pending) is still to end and show, the window thread waiting in its
// event loop meanwhile as a user's program does. Its wall seconds are its time to its result.
// Beside them each step records the longest time the window thread was busy in one go, the
// time a user's key or click may have waited: a probe timer of the window thread
// (BusyProbe, precise, every ProbeMilliseconds) fires whenever the thread comes back to its
// event loop, so the longest gap between two firings (and from the step's start to the
// first, from the last to its end) bounds every uninterrupted stretch of the thread's work,
// from above by at most one probe interval. A stretch past BusyBoundSeconds is the one a
// user notices. On a loaded machine the gaps hold the time the thread waited for a core too.
#include "app/App.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/Menu.h"
#include "data/CutWindow.h"
#include "data/DataWindow.h"
#include "platform/TestDoubles.h"
#include "beside/BesideWork.h"
#include "windowkit/ChildWindow.h"
#include "windowkit/ReportBox.h"
#include "PageVisit.h"
#include "../common/ThreadSeconds.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QComboBox>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QTabWidget>
#include <QTimer>

#include <sys/resource.h>
#include <sys/time.h>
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

// One step of a window: what it did ("open", "Split = Id", "page Quantile"), its wall and
// processor seconds to its result, the process's peak resident memory at its end, and the
// longest time the window thread was busy in one go during it.
struct StepRecord {
    std::string Label;
    double Wall = 0;
    double Processor = 0;
    double PeakMB = 0;
    double Longest = 0;
    // The window thread's own processor seconds: work beside it, on other threads, shows its
    // progress itself (BesideWork).
    double WindowProcessor = 0;
};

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
    double StepsProcessor = 0;   // every step, processor seconds
    double Longest = 0;  // the longest time the window thread was busy in one go, seconds
    int OverBusy = 0;    // steps whose window thread was busy past BusyBoundSeconds in one go
    int Held = 0;        // steps whose window thread took over BusyProcessorSeconds of processor
    int Signal = 0;      // the signal that ended the child (SIGPROF, SIGALRM: a step past its time), else 0
    int ExitCode = 0;
    int StepCap = 0;        // no step past this many (0: no cap)
    double SecondsCap = 0;  // no step begun once the steps took this many processor seconds (0: none)
    int CappedAfter = -1;   // the steps taken when a cap stopped the window; -1 while none did
    std::string Stopped;    // the step under way when the child ended before its last step
    std::vector<StepRecord> Taken; // every step, in order (forked: as the child sent them)
};

// A window's bounds: at most Steps steps and Seconds processor seconds of steps (0:
// unbounded), and, forked, StepSeconds of processor time for any one step before the child
// is stopped (SIGPROF), or kWallPerProcessor times that in wall seconds (SIGALRM: a step
// that waits rather than works). Processor time, so that a machine loaded by other work
// neither stops a window early nor lets it run longer.
struct Bounds {
    int Steps = 0;
    double Seconds = 0;
    unsigned StepSeconds = 0;
};
constexpr unsigned kWallPerProcessor = 8;

// A step whose window thread takes more processor time than this held it: its long work
// belongs beside the window.
constexpr double BusyProcessorSeconds = 0.3;

// The longest the window thread may be busy in one go, and the probe's interval.
constexpr double BusyBoundSeconds = 0.1;
constexpr int ProbeMilliseconds = 5;

// The probe of the window thread: from Start, a precise timer firing every ProbeMilliseconds
// whenever the thread's event loop comes to it; Finish gives the longest gap between two
// firings, the start and the first, the last and now, in seconds.
class BusyProbe {
public:
    BusyProbe()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(ProbeMilliseconds);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Mark(); });
    }
    void Start()
    {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    double Finish()
    {
        Mark();
        timer_.stop();
        return static_cast<double>(longest_) / 1e9;
    }

private:
    void Mark()
    {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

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

// The process's peak resident memory so far, in megabytes.
inline double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Adds a step to the outcome's figures and table.
inline void Count(Outcome& outcome, const StepRecord& record)
{
    if (outcome.Steps == 0) outcome.Open = record.Wall;
    ++outcome.Steps;
    outcome.Total += record.Wall;
    outcome.StepsProcessor += record.Processor;
    outcome.Slowest = std::max(outcome.Slowest, record.Wall);
    outcome.SlowestProcessor = std::max(outcome.SlowestProcessor, record.Processor);
    if (record.WindowProcessor > BusyProcessorSeconds) ++outcome.Held;
    outcome.Longest = std::max(outcome.Longest, record.Longest);
    if (record.Longest > BusyBoundSeconds) ++outcome.OverBusy;
    outcome.Taken.push_back(record);
}

// In a forked child, the pipe each step is sent through as it ends, and each step's limit.
inline int& StepPipe()
{
    static int end = -1;
    return end;
}
inline unsigned& StepSeconds()
{
    static unsigned seconds = 0;
    return seconds;
}

// From now, the process ends after `seconds` more of processor time (SIGPROF) or
// kWallPerProcessor times that of wall time (SIGALRM); 0: never.
inline void Limit(unsigned seconds)
{
    itimerval processor{};
    processor.it_value.tv_sec = static_cast<time_t>(seconds);
    setitimer(ITIMER_PROF, &processor, nullptr);
    alarm(seconds * kWallPerProcessor);
}

// Label text on one line of the pipe.
inline std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\n' || c == '\t') c = ' ';
    return text;
}

// Writes the whole line to the pipe, in a bounded loop (a pipe takes the whole at once only
// up to its buffer); false when it could not.
inline bool Send(const std::string& line)
{
    std::size_t sent = 0;
    for (int tries = 0; StepPipe() >= 0 && sent < line.size() && tries < 1000; ++tries) {
        const ssize_t written = write(StepPipe(), line.data() + sent, line.size() - sent);
        if (written <= 0) break;
        sent += static_cast<std::size_t>(written);
    }
    return sent == line.size();
}

// Records whether the window opened, and tells the parent at once (a child stopped later
// still counts as opened).
inline void MarkOpened(Outcome& outcome, bool opened)
{
    outcome.Opened = opened;
    if (opened) Send("O\n");
}

// Whether a cap stops the window before another step; records where it did.
inline bool Capped(Outcome& outcome)
{
    if (outcome.CappedAfter >= 0) return true;
    if ((outcome.StepCap > 0 && outcome.Steps >= outcome.StepCap) ||
        (outcome.SecondsCap > 0 && outcome.StepsProcessor >= outcome.SecondsCap))
        outcome.CappedAfter = outcome.Steps;
    return outcome.CappedAfter >= 0;
}

// Runs the window thread's event loop, waiting in it, until no window's work beside it is
// still to end and show (the result of what a step started), then the events the result
// left; at most `seconds` (0: a minute).
inline void AwaitResults(unsigned seconds)
{
    QElapsedTimer waited;
    waited.start();
    const qint64 most = 1000LL * (seconds > 0 ? seconds * kWallPerProcessor : 60);
    // The probe's timer wakes the loop every few milliseconds: no wait outlasts it.
    while (BesideWork::Pending() > 0 && waited.elapsed() < most) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Settle();
}

// Runs one step of the outcome as the program's handlers start (after an event through the
// application's filters, which clear what the last step's painting left: bench/EventStep.h),
// the events it leaves run and the results of the work it started beside the window shown;
// its wall seconds (0 for a step a cap declined). SWEEP_STEPS set: each step's wall and
// processor seconds and its longest busy stretch go to the standard error, to find the slow
// step of a window on a loaded machine.
inline double TimedStep(Outcome& outcome, QObject& receiver, const std::function<void()>& act, const std::string& label = "step")
{
    if (Capped(outcome)) return 0;
    Send("B\t" + OneLine(label) + '\n');
    Limit(StepSeconds());
    static auto* const probe = new BusyProbe; // kept for the process's life, as the thread's timers are
    QElapsedTimer timer;
    timer.start();
    probe->Start();
    const std::clock_t processor = std::clock();
    const double windowProcessor = ThreadSeconds();
    QEvent start(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &start);
    act();
    Settle();
    AwaitResults(StepSeconds());
    const double longest = probe->Finish();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const double used = static_cast<double>(std::clock() - processor) / CLOCKS_PER_SEC;
    if (qEnvironmentVariableIsSet("SWEEP_STEPS"))
        std::fprintf(stderr, "  %s step %d %s: %.3f s, %.3f s of processor, %.0f ms busy in one go\n", outcome.Name.c_str(),
                     outcome.Steps + 1, label.c_str(), seconds, used, longest * 1000);
    const double windowUsed = ThreadSeconds() - windowProcessor;
    const StepRecord record{label, seconds, used, PeakMegabytes(), longest, windowUsed};
    Count(outcome, record);
    Send("S\t" + OneLine(label) + '\t' + std::to_string(seconds) + '\t' + std::to_string(used) + '\t' +
         std::to_string(record.PeakMB) + '\t' + std::to_string(longest) + '\t' +
         std::to_string(windowUsed) + '\n');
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

// Runs work in a forked child, each of whose steps ends within `stepSeconds` (0: no limit);
// the outcome it sent, with its peak memory and the way it ended. The child sends a line as
// each step begins ("B", its label) and ends ("S", its figures), and one at its end ("E":
// opened, where a cap stopped it, what the program said), so that a child ended by a signal
// still returns the steps it finished and names the one under way.
inline Outcome RunForked(Outcome outcome, unsigned stepSeconds, const std::function<void(Outcome&)>& work)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return outcome;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        StepPipe() = pipeEnds[1];
        StepSeconds() = stepSeconds;
        Limit(stepSeconds);
        work(outcome);
        Limit(0);
        const bool sent = Send("E\t" + std::to_string(outcome.Opened) + '\t' + std::to_string(outcome.CappedAfter) + '\t' +
                               OneLine(outcome.Said) + '\n');
        _exit(sent ? 0 : 2);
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
    bool ended = false;
    for (const QString& line : QString::fromStdString(text).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList field = line.split(u'\t');
        if (field[0] == u"O") outcome.Opened = true;
        else if (field[0] == u"B" && field.size() >= 2) outcome.Stopped = field[1].toStdString();
        else if (field[0] == u"S" && field.size() >= 7) {
            Count(outcome, {field[1].toStdString(), field[2].toDouble(), field[3].toDouble(), field[4].toDouble(),
                            field[5].toDouble(), field[6].toDouble()});
            outcome.Stopped.clear();
        } else if (field[0] == u"E" && field.size() >= 4) {
            ended = true;
            outcome.Opened = field[1] == u"1";
            outcome.CappedAfter = field[2].toInt();
            outcome.Said = field[3].toStdString();
        }
    }
    if (ended) outcome.Stopped.clear();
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

// Ticks every check box of the window's reports (the variables of a list drawn as a table:
// Principal Components, the terms of a regression), one at a time, a step each. A tick may
// show a new table: the boxes are looked for again after each, and none is ticked twice.
template <class Step>
void TickReports(QWidget& window, Step& step)
{
    constexpr int kRowsLooked = 500; // the boxes sit in a table's first rows, above its grid
    for (ReportBox* found : window.findChildren<ReportBox*>()) {
        const QPointer<ReportBox> box(found);
        std::set<std::pair<int, int>> ticked;
        auto next = [&]() -> std::pair<int, int> {
            for (int row = 0; box && row < std::min(box->rowCount(), kRowsLooked); ++row)
                for (int column = 0; column < box->columnCount(); ++column)
                    if (box->CellCheckable(row, column) && !box->CellChecked(row, column) && !ticked.count({row, column}))
                        return {row, column};
            return {-1, -1};
        };
        for (int tries = 0; tries < kRowsLooked; ++tries) {
            const auto [row, column] = next();
            if (row < 0) break;
            ticked.insert({row, column});
            QString name = box->CellText(row, column);
            if (name.isEmpty() && column + 1 < box->columnCount()) name = box->CellText(row, column + 1);
            step([&] { if (box) box->Tick(row, column, true); }, "tick " + name.toStdString());
        }
    }
}

// In the child: shows the frame, chooses the command on the data window, then sets the
// popups of the new window to the variables, taken in turn (one variable: every popup that
// offers it; Id and G: the first popup offering Id, the next offering G, and so on), and
// walks its pages and choices (ShowEveryPage), timing every step. The parent never shows the frame: painting starts the toolkit's helper
// threads, which a forked child does not have, so a child painting with them would wait
// for ever.
inline void OpenAndChoose(App& app, MainFrame& frame, const CommandTable::Entry& entry, const QStringList& variables,
                          Platform::RecordingMessageBox& messages, Outcome& outcome)
{
    frame.show();
    Settle();
    const std::size_t said = messages.Sentences.size();
    const QSet<QWidget*> before = Windows();
    auto step = [&](const std::function<void()>& act, const std::string& label) { return TimedStep(outcome, frame, act, label); };
    step([&] { app.Dispatch(QString::fromLatin1(entry.name)); }, "open");
    QWidget* window = nullptr;
    for (QWidget* made : Windows())
        if (!before.contains(made) && made->isVisible()) window = made;
    MarkOpened(outcome, window != nullptr);
    if (window) {
        QPointer<QWidget> alive(window);
        // A choice may refill other popups: each is looked up again before it is set.
        qsizetype next = 0;
        for (int popup = 0; alive && !variables.isEmpty() && popup < static_cast<int>(window->findChildren<QComboBox*>().size()); ++popup) {
            QComboBox* menu = window->findChildren<QComboBox*>()[popup];
            const QString& variable = variables[next % variables.size()];
            const int item = menu->findText(variable);
            if (item < 0) continue;
            ++next;
            if (item == menu->currentIndex()) continue;
            step([&] { menu->setCurrentIndex(item); }, "popup " + std::to_string(popup + 1) + " = " + variable.toStdString());
        }
        // Every variable of a check list is ticked, one at a time, as a user ticks them.
        for (QListWidget* list : window->findChildren<QListWidget*>())
            for (int row = 0; alive && row < list->count(); ++row) {
                QListWidgetItem* item = list->item(row);
                if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() != Qt::Checked)
                    step([&] { item->setCheckState(Qt::Checked); }, "tick " + item->text().toStdString());
            }
        if (alive) TickReports(*window, step);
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
inline std::vector<Outcome> Run(App& app, MainFrame& frame, DataWindow& data, const QStringList& variables,
                                Platform::RecordingMessageBox& messages, const Bounds& bounds,
                                const std::function<bool(const CommandTable::Entry&)>& include = {},
                                Isolation isolation = Isolation::Forked)
{
    std::vector<Outcome> outcomes;
    for (const CommandTable::Entry* entry : WindowCommands()) {
        if (include && !include(*entry)) continue;
        Outcome outcome;
        outcome.Name = entry->name;
        outcome.Caption = entry->caption;
        outcome.StepCap = bounds.Steps;
        outcome.SecondsCap = bounds.Seconds;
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
            OpenAndChoose(app, frame, *entry, variables, messages, outcome);
            CloseNew(before);
            outcomes.push_back(outcome);
            continue;
        }
        outcomes.push_back(
            RunForked(outcome, bounds.StepSeconds, [&](Outcome& o) { OpenAndChoose(app, frame, *entry, variables, messages, o); }));
    }
    return outcomes;
}

} // namespace Sweep
