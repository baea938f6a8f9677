// Work shared out over threads: every piece exactly once, failures carried back, work
// given from within work done where it is given, its progress heard where it was given.
#include "numerics/Parallel.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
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

// Work counted in steps: only the thread that gave the work hears the progress, which only
// grows and stays within 0 to 1; a false answer at any report ends the work early, with no
// report after it. On one thread the reports come at every block of each piece; on many,
// how many the giving thread makes depends on how the pieces were shared out.
TEST(Parallel, StepsAreHeardOnTheGivingThreadAndAFalseAnswerStopsTheWork)
{
    constexpr int pieces = 12;
    constexpr int blocks = 4;
    constexpr std::int64_t pieceSteps = blocks * Parallel::PieceSteps::Block;
    for (const bool parallel : {false, true}) {
        for (const int stopAt : {1, 2, 5, 20, 0}) {
            SCOPED_TRACE(testing::Message() << "parallel " << parallel << ", stop at " << stopAt);
            const std::thread::id giver = std::this_thread::get_id();
            std::vector<double> heard;
            bool elsewhere = false;
            Parallel::Steps steps(pieces * pieceSteps, [&](double done) {
                elsewhere = elsewhere || std::this_thread::get_id() != giver;
                heard.push_back(done);
                return static_cast<int>(heard.size()) != stopAt;
            });
            std::atomic<int> whole{0};
            Parallel::ForEach(pieces, [&](int) {
                Parallel::PieceSteps piece(&steps, pieceSteps);
                for (std::int64_t done = 0; done <= pieceSteps; ++done)
                    if (!piece.At(done)) return;
                ++whole;
            }, parallel, &steps);
            EXPECT_FALSE(elsewhere);
            EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
            if (!heard.empty()) {
                EXPECT_GE(heard.front(), 0.0);
                EXPECT_LE(heard.back(), 1.0);
            }
            // Alone, each piece reports at the start of each of its blocks and at its end.
            if (!parallel) {
                EXPECT_EQ(static_cast<int>(heard.size()), stopAt > 0 ? stopAt : pieces * (blocks + 1));
            }
            if (stopAt > 0 && static_cast<int>(heard.size()) >= stopAt) {
                EXPECT_EQ(static_cast<int>(heard.size()), stopAt);
                EXPECT_TRUE(steps.Stopped());
                EXPECT_LT(whole.load(), pieces);
            } else {
                EXPECT_FALSE(steps.Stopped());
                EXPECT_EQ(whole.load(), pieces);
            }
        }
    }
}
