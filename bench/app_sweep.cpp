// Every window the menus open, on a file of many levels: ROWS rows of Id (LEVELS levels),
// G (20 levels) and numbers Y and X. Each command of the table that opens a window on the front
// data window runs in a process of its own (tests/app/WindowSweep.h): the window opens, each
// popup offering Id is set to it, each variable of a check list ticked and each tab page
// shown, with its drawing choices (Join Points, Andrews). The check: every step (the
// opening, one choice, one page) ends within SECONDS, the process's peak stays within MB,
// and no window aborts. Windows being mended elsewhere are run and listed, marked known,
// and do not fail the check. Prints one line per window; exits 1 when a check fails.
//
//   bench_app_sweep [ROWS LEVELS [SECONDS MB [LIMIT]]]   defaults 1000000 100000 2 1024 30
//                                                         LIMIT: seconds before a child is stopped
//   SWEEP_ONLY=EditSlice,AnalyseChiSquare bench_app_sweep ...  only the commands named
//   SWEEP_STEPS=1 bench_app_sweep ...   each step's wall and processor seconds on the standard error
//
// After the windows, steps a user takes beside setting every popup to Id, each in a
// process of its own and named as SWEEP_ONLY takes them: ColourById (Edit > Colour > Id,
// its legend drawn), StatisticsYById (Summarize > Statistics of Y by Id, a column per level)
// and MultipleRegressionTerms (Analyze > Multiple Regression, whose term list holds the
// text columns).
#include "../tests/app/WindowSweep.h"
#include "WindowMeasures.h"

#include "app/Application.h"
#include "data/EditColourMenuItem.h"
#include "platform/qt/VectorStateGuard.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A step beside the window sweep: its name (for SWEEP_ONLY), its caption, and what it does
// in the child process, timed step by step.
struct Extra {
    const char* Name;
    const char* Caption;
    std::function<void(App&, Platform::RecordingMessageBox&, Sweep::Outcome&)> Act;
};

// Times act as one step of the outcome, the events it leaves run; with SWEEP_STEPS set, its
// wall and processor seconds go to the standard error as the window sweep's steps do.
void TimedStep(Sweep::Outcome& outcome, const std::function<void()>& act)
{
    QElapsedTimer timer;
    timer.start();
    const std::clock_t processor = std::clock();
    act();
    Sweep::Settle();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (qEnvironmentVariableIsSet("SWEEP_STEPS"))
        std::fprintf(stderr, "  %s step %d: %.3f s, %.3f s of processor\n", outcome.Name.c_str(), outcome.Steps + 1, seconds,
                     static_cast<double>(std::clock() - processor) / CLOCKS_PER_SEC);
    if (outcome.Steps == 0) outcome.Open = seconds;
    ++outcome.Steps;
    outcome.Total += seconds;
    outcome.Slowest = std::max(outcome.Slowest, seconds);
}

// Opens the command's window, then sets its popups in turn, the first offering each text to it.
void OpenAndSet(App& app, const char* command, const QStringList& choices, Sweep::Outcome& outcome)
{
    const QSet<QWidget*> before = Sweep::Windows();
    TimedStep(outcome, [&] { app.Dispatch(QString::fromLatin1(command)); });
    QWidget* window = nullptr;
    for (QWidget* made : Sweep::Windows())
        if (!before.contains(made) && made->isVisible()) window = made;
    outcome.Opened = window != nullptr;
    if (!window) return;
    const QList<QComboBox*> menus = window->findChildren<QComboBox*>();
    int next = 0;
    for (const QString& choice : choices) {
        for (; next < menus.size() && menus[next]->findText(choice) < 0; ++next) {
        }
        if (next >= menus.size()) return;
        QComboBox* menu = menus[next++];
        const int item = menu->findText(choice);
        if (item != menu->currentIndex()) TimedStep(outcome, [&] { menu->setCurrentIndex(item); });
    }
}

const std::vector<Extra>& Extras()
{
    static const std::vector<Extra> extras = {
        {"ColourById", "Colour by Id",
         [](App& app, Platform::RecordingMessageBox&, Sweep::Outcome& outcome) {
             QMenu* colour = app.EditColour();
             EditColourMenuItem* item = nullptr;
             for (QAction* action : colour ? colour->actions() : QList<QAction*>())
                 if (action->text() == u"Id") item = qobject_cast<EditColourMenuItem*>(action);
             if (!item) return;
             TimedStep(outcome, [&] { item->Event_Action(); });
             outcome.Opened = true;
         }},
        {"StatisticsYById", "Statistics of Y by Id",
         [](App& app, Platform::RecordingMessageBox&, Sweep::Outcome& outcome) {
             OpenAndSet(app, "SummariseStatistics", {QStringLiteral("Y"), QStringLiteral("Id")}, outcome);
         }},
        {"MultipleRegressionTerms", "Multiple Regression terms",
         [](App& app, Platform::RecordingMessageBox&, Sweep::Outcome& outcome) {
             OpenAndSet(app, "AnalyseMultipleRegression", {}, outcome);
         }},
    };
    return extras;
}

} // namespace

int main(int argc, char** argv)
{
    Bench::PrepareQtProcess();
    Application application(argc, argv);
    VectorStateGuard vectorState; // as main() has it
    const int rows = argc >= 3 ? std::atoi(argv[1]) : 1000000;
    const int levels = argc >= 3 ? std::atoi(argv[2]) : 100000;
    const double seconds = argc >= 5 ? std::atof(argv[3]) : 2.0;
    const double megabytes = argc >= 5 ? std::atof(argv[4]) : 1024.0;
    const unsigned limit = argc >= 6 ? static_cast<unsigned>(std::atoi(argv[5])) : 30u;

    Platform::RecordingMessageBox messages;
    Platform::CountingBeeper beeper;
    MainFrame frame;
    App app{frame}; // shown in each window's process only (WindowSweep.h)
    auto* data = new DataWindow;
    data->ImportBytes(Sweep::WithSecondNumber(Bench::LevelsData(rows, levels, 20)));
    app.ShowDocumentWindow(data);
    app.ChangeFrontDataWindow(data);
    std::printf("sweep: %d rows, Id of %d levels, G of 20, Y, X; data %0.0f MB resident; bounds %.1f s a step, %.0f MB\n",
                rows, levels, Bench::StatusMegabytes("VmRSS:"), seconds, megabytes);
    std::printf("%-28s %-8s %8s %8s %8s %8s %5s %8s  %s\n", "window", "outcome", "open s", "slowest", "total s", "cpu s",
                "steps", "peak MB", "check");

    const QStringList only = qEnvironmentVariable("SWEEP_ONLY").split(u',', Qt::SkipEmptyParts);
    auto chosen = [&](const CommandTable::Entry& entry) { return only.isEmpty() || only.contains(QString::fromLatin1(entry.name)); };
    int failures = 0;
    std::vector<Sweep::Outcome> outcomes = Sweep::Run(app, frame, *data, QStringLiteral("Id"), messages, limit, chosen);
    for (const Extra& extra : Extras()) {
        if (!only.isEmpty() && !only.contains(QString::fromLatin1(extra.Name))) continue;
        Sweep::Outcome outcome;
        outcome.Name = extra.Name;
        outcome.Caption = extra.Caption;
        app.ChangeFrontDataWindow(data);
        outcomes.push_back(Sweep::RunForked(outcome, limit, [&](Sweep::Outcome& o) {
            frame.show();
            Sweep::Settle();
            const std::size_t said = messages.Sentences.size();
            extra.Act(app, messages, o);
            for (std::size_t i = said; i < messages.Sentences.size(); ++i)
                o.Said += (i > said ? " / " : "") + messages.Sentences[i];
        }));
    }
    for (const Sweep::Outcome& o : outcomes) {
        const bool known = Sweep::kMendedElsewhere.count(o.Name) > 0;
        std::string check;
        if (!o.Enabled) check = "not offered";
        else if (o.Signal == SIGALRM) check = "stopped after " + std::to_string(limit) + " s";
        else if (o.Signal != 0) check = std::string("ended by ") + strsignal(o.Signal);
        else if (o.ExitCode != 0) check = "exit " + std::to_string(o.ExitCode);
        else if (o.Slowest > seconds) check = "too slow";
        else if (o.PeakMB > megabytes) check = "too much memory";
        else check = "ok";
        const bool failed = o.Enabled && check != "ok";
        if (failed && known) check += " (known)";
        else if (failed) ++failures;
        const char* outcome = !o.Enabled ? "-" : o.Opened ? "opened" : "refused";
        std::printf("%-28s %-8s %8.3f %8.3f %8.3f %8.3f %5d %8.0f  %s%s%s\n", o.Caption.c_str(), outcome, o.Open, o.Slowest,
                    o.Total, o.Processor, o.Steps, o.PeakMB, check.c_str(), o.Said.empty() ? "" : "  said: ", o.Said.c_str());
        std::fflush(stdout);
    }
    std::printf("%s: %d window(s) past the bounds\n", failures ? "FAIL" : "PASS", failures);
    return failures ? 1 : 0;
}
