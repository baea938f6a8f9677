#include "platform/LargePages.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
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

void ForTheHeap([[maybe_unused]] char** argv)
{
#if defined(__linux__) && defined(__GLIBC__)
    constexpr const char* tunables = "GLIBC_TUNABLES";
    constexpr const char* restarted = "TAVRIN_LARGE_PAGE_HEAP";
    if (std::getenv(restarted) != nullptr) {
        // The restart: the C library has read its setting, which no program started from
        // this one should inherit.
        unsetenv(restarted);
        unsetenv(tunables);
        return;
    }
    // Settings of the user's own are kept as they are.
    if (std::getenv(tunables) != nullptr || argv == nullptr || argv[0] == nullptr) return;
    // Only where large pages come on request: "always" gives them anyway, "never" not at all.
    std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string line;
    if (!std::getline(mode, line) || line.find("[madvise]") == std::string::npos) return;
    // The program's own file by its path (a tool that runs the program under it, such as
    // a memory checker, gives that path rather than its own).
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof self - 1) return;
    self[length] = '\0';
    setenv(tunables, "glibc.malloc.hugetlb=1", 1);
    setenv(restarted, "1", 1);
    execv(self, argv);
    // Not restarted: go on as started.
    unsetenv(restarted);
    unsetenv(tunables);
#endif
}

} // namespace LargePages
