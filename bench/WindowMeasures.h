#pragma once
// What the window benchmarks measure as the user sees it: a window opened as the program
// opens it and shown, with the events that follow; the process's memory from
// /proc/self/status.
#include "windowkit/ChildWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstring>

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

} // namespace Bench
