#pragma once
// Runs work with the process confined to the first core it may use, as taskset confines it
// (the readings and the pool then work on one thread), its cores given back afterwards.
// Elsewhere than on Linux the work runs as it is.
#include <gtest/gtest.h>

#include <functional>

#ifdef __linux__
#include <sched.h>
#endif

inline void OnOneCore(const std::function<void()>& work)
{
#ifdef __linux__
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int core = 0;
    while (core < CPU_SETSIZE - 1 && !CPU_ISSET(core, &allowed)) ++core;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    work();
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
#else
    work();
#endif
}
