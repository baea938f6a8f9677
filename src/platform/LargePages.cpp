#include "platform/LargePages.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace LargePages {

void Advise([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t bytes)
{
#ifdef __linux__
    constexpr std::uintptr_t large = std::uintptr_t{2} << 20;
    // Only the whole large pages inside the array are asked for: an array of a million
    // doubles (8 MB) gets three of its four, sparing about 1,500 faults of small pages; one
    // whole large page already spares 512, far more than the asking costs.
    if (data == nullptr || bytes < large) return;
    const auto at = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (at + large - 1) & ~(large - 1);
    const std::uintptr_t end = (at + bytes) & ~(large - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

} // namespace LargePages
