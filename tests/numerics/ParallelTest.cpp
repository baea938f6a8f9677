// Work shared out over threads: every piece exactly once, failures carried back, work
// given from within work done where it is given.
#include "numerics/Parallel.h"

#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

TEST(Parallel, EveryIndexExactlyOnce)
{
    for (const bool parallel : {true, false}) {
        for (const int count : {0, 1, 3, 1000}) {
            std::vector<std::atomic<int>> calls(static_cast<std::size_t>(count));
            Parallel::ForEach(count, [&](int i) { ++calls[static_cast<std::size_t>(i)]; }, parallel);
            for (int i = 0; i < count; ++i) EXPECT_EQ(calls[static_cast<std::size_t>(i)].load(), 1) << count << " " << i;
        }
    }
}

TEST(Parallel, AFailureIsThrownOnceEveryPieceHasEnded)
{
    std::atomic<int> ended{0};
    auto work = [&](int i) {
        if (i == 7) throw std::runtime_error("piece 7");
        ++ended;
    };
    EXPECT_THROW(Parallel::ForEach(100, work), std::runtime_error);
    EXPECT_EQ(ended.load(), 99);
    // The threads serve the next work as before.
    std::atomic<int> sum{0};
    Parallel::ForEach(100, [&](int i) { sum += i; });
    EXPECT_EQ(sum.load(), 4950);
}

TEST(Parallel, WorkGivenFromWithinWorkIsDone)
{
    std::atomic<int> calls{0};
    Parallel::ForEach(8, [&](int) { Parallel::ForEach(8, [&](int) { ++calls; }); });
    EXPECT_EQ(calls.load(), 64);
}
