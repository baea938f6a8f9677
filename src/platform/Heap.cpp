#include "platform/Heap.h"

// Before the test below: a C library header is what tells the C library's name.
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <fstream>
#include <string>

#include <malloc.h>
#include <unistd.h>
#endif

// Under the address sanitizer its own allocator stands in for the C library's heap, which
// neither setting would then reach.
namespace {

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// Starts the program again with the C library's heap on large pages; returns where that is
// not to be done or fails.
void RestartWithLargePages(char** argv)
{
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
}
#endif

} // namespace

namespace Heap {

void SetUp([[maybe_unused]] char** argv)
{
#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    RestartWithLargePages(argv);
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace Heap
