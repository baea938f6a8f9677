#pragma once
// Tables too large for a memory limit, and the limit itself: a real address-space limit set
// in a process of its own, and allocations made to fail at a chosen point through the clock.
#include "platform/Platform.h"
#include "platform/TestDoubles.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <sys/resource.h>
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

// Runs work in a process of its own: this test binary started afresh for the running test
// alone, where the test's body runs again up to here and then runs work, its clock standing
// still so that no progress shows. A fork of this process would copy the locks other threads
// held at that moment (the sanitizer's allocator, Qt's pools), and the child, without those
// threads, could wait on them for ever; a fresh process has nothing of this one. True when
// the process ended with no expectation failed; else its output is said.
template <class Work>
bool InFreshProcess(Work work)
{
    static const char* const fresh = "TAVRIN_FRESH_PROCESS";
    if (qEnvironmentVariableIsSet(fresh)) {
        {
            Platform::ManualClock still;
            work();
        }
        std::fflush(nullptr);
        // It ends here: the leak check at exit would run under the limit the work set.
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"GTEST_FILTER", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_OUTPUT"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QString::fromLatin1(fresh), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()))});
    // A bound for a process that hangs, far past the few seconds it takes.
    const bool ended = process.waitForFinished(300000);
    if (!ended) process.kill();
    const bool passed = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    EXPECT_TRUE(passed) << (ended ? "" : "the process did not end; ") << process.readAll().toStdString();
    return passed;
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
