#pragma once
// Tables too large for a memory limit, and the limit itself: a real address-space limit set
// in a child process, and allocations made to fail at a chosen point through the clock.
#include "platform/Platform.h"
#include "platform/TestDoubles.h"

#include <QByteArray>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace MemoryLimit {

// Rows of two number columns, "i,i.5": the file shape of the report that crashed.
// Written digit by digit into one buffer: the millions of rows of the address-space test
// took seconds through a QByteArray for each number.
inline QByteArray TwoNumberColumns(int rows)
{
    QByteArray bytes = "A,B\n";
    bytes.reserve(4 + static_cast<qsizetype>(rows) * 24);
    char line[32];
    for (int i = 1; i <= rows; ++i) {
        char* end = std::to_chars(line, line + 11, i).ptr;
        *end++ = ',';
        end = std::to_chars(end, end + 11, i).ptr;
        std::memcpy(end, ".5\n", 3);
        bytes.append(line, end + 3 - line);
    }
    return bytes;
}

// A clock whose reading fails for want of memory once it has been read Readings times:
// an allocation failing at that point of an opening or a paste.
class FailingClock final : public Platform::Clock {
public:
    explicit FailingClock(int readings) : readings_(readings), install_(this) {}
    double Microseconds() override
    {
        if (--readings_ < 0) throw std::bad_alloc();
        return 0;
    }

private:
    int readings_;
    Platform::ScopedInstall<Platform::Clock> install_;
};

// The bytes this process maps, from the system's own count.
inline std::int64_t MappedBytes()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return -1;
    char line[256];
    long long kilobytes = -1;
    for (int n = 0; n < 200 && std::fgets(line, sizeof line, status); ++n)
        if (std::sscanf(line, "VmSize: %lld kB", &kilobytes) == 1) break;
    std::fclose(status);
    return kilobytes * 1024;
}

// Runs work in a child process and gives its exit status: 0 when no expectation failed.
// The child has none of the parent's threads, among them the painting's: its clock stands
// still, so that no progress dialog shows and nothing is painted there. A child still
// running after a minute (stuck on a lock another thread held at the fork, say) is ended by
// its alarm. Qt's pool lets its threads go first: a copy of its books in the child would hand
// work to threads the child does not have, where a pool with none makes its own.
template <class Work>
int InChildProcess(Work work)
{
    QThreadPool::globalInstance()->waitForDone();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(60);
        Platform::ManualClock still;
        work();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

// Limits this process's address space to what it maps now and budget bytes more.
inline void LimitAddressSpace(std::int64_t budget)
{
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &limit), 0);
    limit.rlim_cur = static_cast<rlim_t>(MappedBytes() + budget);
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
}

} // namespace MemoryLimit
