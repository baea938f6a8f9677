#include "platform/Heap.h"

// Before the test below: a C library header is what tells the C library's name.
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

namespace Heap {

void SetUp()
{
    // Under the address sanitizer its own allocator stands in for the C library's heap,
    // which the setting would then not reach.
#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

void GiveBack()
{
#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#endif
}

} // namespace Heap
