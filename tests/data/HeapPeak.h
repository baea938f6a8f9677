#pragma once
// The peak of the heap while a piece of work runs, above what the heap held before it:
// measured by the address sanitizer's allocation hooks (the test build runs under it),
// counting every byte handed out and not yet given back, on every thread. Without the
// sanitizer there are no hooks (TAVRIN_HEAP_HOOKS undefined): PeakHeap runs the work and
// gives -1, and a test that needs the figure skips.
#include <atomic>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's allocation hooks (GCC installs no header that declares them).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                              void (*free_hook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#define TAVRIN_HEAP_HOOKS 1
#endif

namespace HeapPeak {

#ifdef TAVRIN_HEAP_HOOKS
inline std::atomic<bool> counting{false};
inline std::atomic<std::ptrdiff_t> live{0};
inline std::atomic<std::ptrdiff_t> peak{0};

inline void Allocated(const volatile void*, std::size_t size)
{
    if (!counting.load(std::memory_order_relaxed)) return;
    const std::ptrdiff_t now = live.fetch_add(static_cast<std::ptrdiff_t>(size)) + static_cast<std::ptrdiff_t>(size);
    std::ptrdiff_t high = peak.load();
    while (now > high && !peak.compare_exchange_weak(high, now)) {
    }
}

inline void Freed(const volatile void* p)
{
    if (!counting.load(std::memory_order_relaxed) || !p) return;
    live.fetch_sub(static_cast<std::ptrdiff_t>(__sanitizer_get_allocated_size(p)));
}

// The peak of the heap, above what it held before, while open() runs.
template <class Open>
std::ptrdiff_t PeakHeap(Open open)
{
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(Allocated, Freed) != 0;
    if (!installed) return -1;
    live = 0;
    peak = 0;
    counting = true;
    open();
    counting = false;
    return peak;
}
#else
// Without the hooks the work still runs; its peak is unknown (-1).
template <class Open>
std::ptrdiff_t PeakHeap(Open open)
{
    open();
    return -1;
}
#endif


} // namespace HeapPeak
