#pragma once
// The calling thread's processor seconds so far: the time a step took of one thread, apart
// from the work on other threads and from other processes on a shared machine.
#include <ctime>

inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}
