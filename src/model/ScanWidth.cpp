/*
 * Wide combines a processor check made once with the number of living Narrow objects.
 */
#include "model/ScanWidth.h"

#include <atomic>

namespace ScanWidth {

namespace {

// A count, not a flag, so overlapping Narrow objects hold until the last is destroyed.
std::atomic<int> narrowing{0};

bool HasAvx2()
{
#if defined(__SSE2__) && defined(__GNUC__)
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

} // namespace

bool Wide()
{
    static const bool avx2 = HasAvx2();
    return avx2 && narrowing.load(std::memory_order_relaxed) == 0;
}

Narrow::Narrow() { narrowing.fetch_add(1, std::memory_order_relaxed); }

Narrow::~Narrow() { narrowing.fetch_sub(1, std::memory_order_relaxed); }

} // namespace ScanWidth
