#include "numerics/Parallel.h"

#include "platform/Cores.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include <unistd.h>


namespace {

// One piece of work shared out index by index: each thread takes the next index not yet
// taken, so a slow piece does not hold up the others.
struct Job {
    const std::function<void(int)>* work = nullptr;
    int count = 0;
    Parallel::Steps* steps = nullptr;
    std::atomic<int> next{0};
    std::mutex failureLock;
    std::exception_ptr failure;

    void Run()
    {
        for (int i = next++; i < count; i = next++) {
            // Stopped work leaves the pieces not yet begun.
            if (steps && steps->Stopped()) continue;
            try {
                (*work)(i);
            } catch (...) {
                Fail(std::current_exception());
            }
        }
    }

    void Fail(std::exception_ptr thrown)
    {
        // The other pieces need not go on: their work is thrown away.
        if (steps) steps->Stop();
        const std::lock_guard<std::mutex> lock(failureLock);
        if (!failure) failure = std::move(thrown);
    }

    // Tells the steps' progress from the thread that waits for the others.
    void Tell()
    {
        if (!steps) return;
        try {
            if (!steps->Tell()) steps->Stop();
        } catch (...) {
            Fail(std::current_exception());
        }
    }
};

// Threads kept for the life of the program, so that work given often (a block of rows at a
// time) does not pay for a thread each time. One job at a time: work given while another
// runs, or from within a job, is done by the thread that gives it.
//
// A process forked from one that made the pool (the benchmarks run each window in one) has
// none of its threads, and its copied conditions still count the threads waiting on them in
// the first process, so that waking them would wait for ever: such a process makes a pool of
// its own the first time it needs one and leaves the copy alone.
class Pool {
public:
    static Pool& Instance()
    {
        static Pool pool;
        if (pool.process_ == getpid()) return pool;
        static std::mutex forking;
        static Pool* own = nullptr;
        const std::lock_guard<std::mutex> guard(forking);
        if (!own || own->process_ != getpid()) own = new Pool; // for the process's life
        return *own;
    }

    ~Pool()
    {
        if (process_ != getpid()) {
            // A copy in a forked process: its threads are not there to be told or joined, and
            // its conditions, counting them, are made afresh before they are destroyed.
            new std::vector<std::thread>(std::move(threads_));
            new (&wake_) std::condition_variable;
            new (&done_) std::condition_variable;
            return;
        }
        {
            const std::lock_guard<std::mutex> lock(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    // False when the pool is busy: the caller then does the work alone.
    bool Run(Job& job, int helpers)
    {
        bool idle = false;
        if (!busy_.compare_exchange_strong(idle, true)) return false;
        struct Release {
            std::atomic<bool>& busy;
            ~Release() { busy = false; }
        } release{busy_};
        {
            const std::lock_guard<std::mutex> lock(lock_);
            Start(helpers);
            job_ = &job;
            wanted_ = std::min<int>(helpers, static_cast<int>(threads_.size()));
            ++generation_;
        }
        wake_.notify_all();
        job.Run();
        // No thread takes the job once it is withdrawn; those that took it are waited for,
        // the job's progress told meanwhile.
        std::unique_lock<std::mutex> lock(lock_);
        job_ = nullptr;
        const auto wait = std::chrono::milliseconds(Parallel::Steps::WaitMilliseconds);
        while (!done_.wait_for(lock, wait, [&] { return working_ == 0; })) {
            lock.unlock();
            job.Tell();
            lock.lock();
        }
        return true;
    }

private:
    // Threads are made when first needed, up to the count asked (bounded by the caller).
    void Start(int helpers)
    {
        while (static_cast<int>(threads_.size()) < helpers) {
            try {
                threads_.emplace_back([this] { Serve(); });
            } catch (const std::system_error&) {
                return; // no more threads to be had: those there share the work
            }
        }
    }

    void Serve()
    {
        unsigned seen = 0;
        std::unique_lock<std::mutex> lock(lock_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || (generation_ != seen && job_ && wanted_ > 0); });
            if (stopping_) return;
            seen = generation_;
            --wanted_;
            Job* job = job_;
            ++working_;
            lock.unlock();
            job->Run();
            lock.lock();
            if (--working_ == 0) done_.notify_all();
        }
    }

    pid_t process_ = getpid(); // the process whose threads these are
    std::atomic<bool> busy_{false};
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::thread> threads_;
    Job* job_ = nullptr;
    unsigned generation_ = 0;
    int wanted_ = 0;
    int working_ = 0;
    bool stopping_ = false;
};

} // namespace

namespace Parallel {

Report Part(const Report& whole, double from, double to)
{
    if (!whole) return {};
    return [whole, from, to](double done) { return whole(from + (to - from) * done); };
}

Steps::Steps(std::int64_t total, Report report)
    : total_(static_cast<double>(std::max<std::int64_t>(total, 1))), report_(std::move(report)),
      reporter_(std::this_thread::get_id())
{
}

void Steps::Count(std::int64_t count) { done_.fetch_add(count, std::memory_order_relaxed); }

bool Steps::Add(std::int64_t count)
{
    Count(count);
    return Tell();
}

bool Steps::Tell()
{
    if (Stopped()) return false;
    if (!report_ || std::this_thread::get_id() != reporter_) return true;
    const double done = static_cast<double>(done_.load(std::memory_order_relaxed)) / total_;
    if (!report_(std::min(done, 1.0))) Stop();
    return !Stopped();
}

PieceSteps::~PieceSteps()
{
    // The plan's steps a piece did not take (it ended early) are counted now and told with
    // the next report: a destructor reports nothing, so nothing is thrown here.
    if (steps_ && planned_ > told_) steps_->Count(planned_ - told_);
}

bool PieceSteps::Pass(std::int64_t done)
{
    if (!steps_) return true;
    const std::int64_t now = std::min(done, planned_);
    const std::int64_t count = std::max<std::int64_t>(now - told_, 0);
    told_ += count;
    return steps_->Add(count);
}

void ForEach(int count, const std::function<void(int)>& work, bool parallel, Steps* steps)
{
    if (count <= 0) return;
    const int cores = Cores::Available();
    const int helpers = parallel ? std::min(count, cores) - 1 : 0;
    Job job;
    job.work = &work;
    job.count = count;
    job.steps = steps;
    if (helpers <= 0 || !Pool::Instance().Run(job, helpers)) job.Run();
    if (job.failure) std::rethrow_exception(job.failure);
}

} // namespace Parallel
