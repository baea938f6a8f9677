#pragma once
// How the program's heap is set up: first thing in main(), before any thread starts.

namespace Heap {

// One heap for every thread, so that what one thread frees another reuses (working side
// by side then costs little more memory than working in turn), growing in steps of 32 MB
// (see AdviseGrowth), up to which it keeps in hand when it shrinks, until GiveBack. The
// heap stays on ordinary pages but where AdviseGrowth asks: asked for large pages
// everywhere (the C library's glibc.malloc.hugetlb), a machine short of free large pages
// stalls on every fault to assemble one, and a file of a million rows took a quarter
// longer to open; the large arrays still ask for them (LargePages.h), where they
// measurably pay.
void SetUp();

// Hands the heap's free memory back to the system: the C library keeps what was freed in the
// middle of its heap for reuse, so that a window that worked on a million rows would leave
// the program holding its peak after it closed.
void GiveBack();

// A long run of small allocations that stay, such as the distinct texts of an identifier
// column, fills the heap's fresh memory one small page at a time, a fault each (12,000 of a
// million-row file's 33,000, and a fifth of its first opening's processor time). Before such
// a run, MarkEnd notes where the heap ends; after each of its allocations, AdviseGrowth asks
// for large pages over what the heap grew by since (LargePages::Advise), which the heap's
// steps of 32 MB leave room for. Either is cheap enough to call at every allocation.
void MarkEnd();
void AdviseGrowth();

} // namespace Heap
