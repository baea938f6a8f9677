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
    // Below a few large pages the asking costs more than it saves.
    if (data == nullptr || bytes < 4 * large) return;
    const auto at = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (at + large - 1) & ~(large - 1);
    const std::uintptr_t end = (at + bytes) & ~(large - 1);
    if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

} // namespace LargePages
