#pragma once
// Tasks started on Qt's global pool so that the thread sanitizer sees each hand-over too. Qt's
// pool passes a task to its thread under a lock of its own (a futex the sanitizer does not
// see), so what the starting thread made for the task (the task itself, what it holds) would
// look unordered with the task's reads of it. The starting thread releases everything it made
// before the task goes to the pool; the task acquires it before it runs.
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <utility>

namespace QtPool {

inline std::atomic<unsigned> handedOver{0};

template <class Task>
void Start(Task task)
{
    std::function<void()> run = [task = std::move(task)]() mutable {
        handedOver.load(std::memory_order_acquire);
        task();
    };
    handedOver.fetch_add(1, std::memory_order_release);
    QThreadPool::globalInstance()->start(std::move(run));
}

} // namespace QtPool
