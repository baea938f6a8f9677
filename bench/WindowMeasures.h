#pragma once
// What the window benchmarks measure as the user sees it: a window opened as the program
// opens it and shown, with the events that follow; the process's memory from
// /proc/self/status. And the frame of the benchmarks that run each case in a process of its
// own.
#include "data/DataWindow.h"
#include "windowkit/ChildWindow.h"
#include "LevelsData.h"
#include "QtProcess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <cstring>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <memory>

namespace Bench {

// A line of /proc/self/status in MB ("VmHWM", "VmRSS").
inline double StatusMegabytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(static_cast<qsizetype>(std::strlen(key)) + 1).trimmed().split(' ')[0].toDouble() / 1024.0;
    return 0;
}

// The processor time the process has used, in seconds: on a machine shared with other work
// a truer measure of what the code costs than the time on the clock.
inline double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

inline void Settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The seconds on the clock that `work` takes.
inline double Seconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

// Opens the window as the program does and shows it at its designed size; the seconds since
// the timer started.
inline double ShowOpened(ChildWindow& window, const QElapsedTimer& timer)
{
    window.Open();
    window.resize(window.sizeHint());
    window.show();
    Settle();
    return timer.nsecsElapsed() / 1e9;
}

// A window W made on the data window and opened as the program opens it, with the seconds
// from its construction until it is shown.
template <class W>
struct Opened {
    explicit Opened(DataWindow& data)
    {
        QElapsedTimer timer;
        timer.start();
        const double cpu = CpuSeconds();
        window = std::make_unique<W>(data);
        Seconds = ShowOpened(*window, timer);
        Cpu = CpuSeconds() - cpu;
    }
    std::unique_ptr<W> window;
    double Seconds = 0;
    double Cpu = 0; // processor seconds of the same
};

// A data window of the benchmarks' many-level table (LevelsData.h), G of 20 levels.
inline std::unique_ptr<DataWindow> LevelsWindow(int rows, int levels)
{
    auto data = std::make_unique<DataWindow>();
    data->ImportBytes(LevelsData(rows, levels, 20));
    return data;
}

// One case of a benchmark that runs each case in a process of its own: its kind and sizes,
// passed to the program as its arguments.
struct ProcessCase {
    const char* kind;
    int rows;
    int levels;
};

// Runs this program once per case (KIND ROWS LEVELS), so that each case's peak is its own.
inline void RunEachInItsOwnProcess(std::initializer_list<ProcessCase> cases)
{
    for (const ProcessCase& c : cases) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QApplication::applicationFilePath(),
                  {QString::fromLatin1(c.kind), QString::number(c.rows), QString::number(c.levels)});
        run.waitForFinished(-1);
    }
}

// The main() of a benchmark whose cases each run in a process of their own: with arguments
// (KIND ROWS LEVELS, or what else the benchmark reads), `one` does what they ask and its
// result is the exit status; with none, every case of `cases` runs, each in its own process.
inline int RunCases(int argc, char** argv, const std::function<int(const QStringList& args)>& one,
                    std::initializer_list<ProcessCase> cases)
{
    PrepareQtProcess();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) return one(args);
    RunEachInItsOwnProcess(cases);
    return 0;
}

} // namespace Bench
