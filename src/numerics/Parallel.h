#pragma once
// Independent pieces of work run side by side on the machine's cores.
#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace Parallel {

// What a long piece of work tells of itself: the part done (0 to 1); false stops it.
using Report = std::function<bool(double done)>;

// The report of a stage of the work lying from from to to (0 to 1) of the whole; empty
// when whole is.
Report Part(const Report& whole, double from, double to);

// The progress of work shared out by ForEach, counted in steps (rows read, say). Pieces add
// their steps from whichever thread runs them; only the thread that made this hears the
// report (so it may process the user's events there), both as its own pieces add steps and,
// while it waits for the other threads, about every WaitMilliseconds. Once the report says
// false, or a piece fails, every piece is told to stop.
class Steps {
public:
    // total: the steps the whole work is planned to take (at least 1 is counted).
    Steps(std::int64_t total, Report report);
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;

    // count more steps are done, told at once; false once the work is to stop, so the
    // piece ends early.
    bool Add(std::int64_t count);
    // The same, told with the next report.
    void Count(std::int64_t count);
    bool Stopped() const { return stopped_.load(std::memory_order_relaxed); }
    void Stop() { stopped_.store(true, std::memory_order_relaxed); }
    // Tells the part done now, on the thread that made this (elsewhere it tells nothing);
    // false once the work is to stop.
    bool Tell();

    static constexpr int WaitMilliseconds = 20;

private:
    std::atomic<std::int64_t> done_{0};
    double total_;
    Report report_;
    std::thread::id reporter_;
    std::atomic<bool> stopped_{false};
};

// One piece's share of the steps, planned when it starts: its steps are added a block at a
// time as it goes (At), and what is left of the plan when it ends early (a column judged by
// its first cell), so that the whole reaches its end. Without Steps it counts nothing.
class PieceSteps {
public:
    static constexpr std::int64_t Block = std::int64_t{1} << 16;

    PieceSteps(Steps* steps, std::int64_t planned) : steps_(steps), planned_(planned) {}
    ~PieceSteps();
    PieceSteps(const PieceSteps&) = delete;
    PieceSteps& operator=(const PieceSteps&) = delete;

    // The piece has done done of its planned steps; false when it is to stop. Only at the
    // start of each block does it add the steps and look whether to stop, so a loop may
    // ask at every step.
    bool At(std::int64_t done) { return (done & (Block - 1)) != 0 || Pass(done); }

private:
    bool Pass(std::int64_t done);

    Steps* steps_;
    std::int64_t planned_;
    std::int64_t told_ = 0;
};

// Calls work(i) for every i in [0, count): on up to as many threads as the machine has
// cores when parallel is true, else in turn on the calling thread. The calls must not
// touch the same data. The first exception a call throws is thrown here again once every
// call has ended. With steps, the calling thread tells their progress while it waits (made
// on this thread, see Steps); once they stop, the calls not yet begun are not made.
void ForEach(int count, const std::function<void(int)>& work, bool parallel = true, Steps* steps = nullptr);

} // namespace Parallel
