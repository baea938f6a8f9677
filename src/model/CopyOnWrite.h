#pragma once
// Arrays shared between owners (a sheet column and the model's view of it) until one of them
// writes: the writer first takes a copy of its own, so no write reaches the other owner.
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

// Whether values is held here alone. Another holder may have been a computation beside the
// window that let its share go on its own thread just now: the count alone, read relaxed,
// says it went but not that its reads are over, so an acquiring order follows the count
// before the caller writes (a fence; for the thread sanitizer, which sees no fence, a change
// of the count itself, which acquires as the other holder's release did).
template <class T>
bool HeldAlone(const std::shared_ptr<T>& values)
{
    if (values.use_count() != 1) return false;
#if defined(__SANITIZE_THREAD__)
    std::shared_ptr<T>(values).reset();
#else
    std::atomic_thread_fence(std::memory_order_acquire);
#endif
    return true;
}

// The array for writing: copied first while another owner shares it, the copy keeping room
// for `capacity` elements.
template <class T>
std::vector<T>& Unshared(std::shared_ptr<std::vector<T>>& values, std::size_t capacity = 0)
{
    if (values && !HeldAlone(values)) {
        auto copy = std::make_shared<std::vector<T>>();
        copy->reserve(std::max(capacity, values->size()));
        copy->assign(values->begin(), values->end());
        values = std::move(copy);
    }
    return *values;
}
