#pragma once
// What the window benchmarks measure as the user sees it: a window opened as the program
// opens it and shown, with the events that follow; the process's memory from
// /proc/self/status.
#include "windowkit/ChildWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <cstring>
#include <ctime>
#include <initializer_list>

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

} // namespace Bench
