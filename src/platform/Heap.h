#pragma once
// How the program's heap is set up: first thing in main(), before any thread starts.

namespace Heap {

// One heap for every thread, so that what one thread frees another reuses (working side
// by side then costs little more memory than working in turn). The heap itself stays on
// ordinary pages: asked for large pages everywhere (the C library's glibc.malloc.hugetlb),
// a machine short of free large pages stalls on every fault to assemble one, and a file of
// a million rows took a quarter longer to open; the large arrays still ask for them
// (LargePages.h), where they measurably pay.
void SetUp();

// Hands the heap's free memory back to the system: the C library keeps what was freed in the
// middle of its heap for reuse, so that a window that worked on a million rows would leave
// the program holding its peak after it closed.
void GiveBack();

} // namespace Heap
