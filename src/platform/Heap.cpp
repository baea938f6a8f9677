#include "platform/Heap.h"

// Before the test below: a C library header is what tells the C library's name.
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define TAVRIN_GLIBC_HEAP 1
#include "platform/LargePages.h"

#include <atomic>
#include <cstddef>
#include <malloc.h>
#include <unistd.h>
#endif

namespace Heap {

#ifdef TAVRIN_GLIBC_HEAP
namespace {

// The heap's step beyond what an allocation needs (the C library's M_TOP_PAD, 128 KB by
// default): several whole large pages, so that most of a step can be asked for as large
// pages (its ends stay small).
constexpr int kStep = 32 << 20;

// Where the heap ended when last looked at (sbrk(0) only reads the C library's note of it).
std::atomic<char*> noted{nullptr};

} // namespace
#endif

void MarkEnd()
{
#ifdef TAVRIN_GLIBC_HEAP
    noted.store(static_cast<char*>(sbrk(0)));
#endif
}

void AdviseGrowth()
{
#ifdef TAVRIN_GLIBC_HEAP
    // Of two threads that find the same growth, one asks.
    char* end = static_cast<char*>(sbrk(0));
    char* last = noted.load(std::memory_order_relaxed);
    if (end == last || !noted.compare_exchange_strong(last, end)) return;
    if (last != nullptr && end > last) LargePages::Advise(last, static_cast<std::size_t>(end - last));
#endif
}

void SetUp()
{
    // Under the address sanitizer its own allocator stands in for the C library's heap,
    // which the setting would then not reach.
#ifdef TAVRIN_GLIBC_HEAP
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TOP_PAD, kStep);
#endif
}

void GiveBack()
{
#ifdef TAVRIN_GLIBC_HEAP
    malloc_trim(0);
#endif
}

} // namespace Heap
