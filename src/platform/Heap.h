#pragma once
// How the program's heap is set up: first thing in main(), before any thread starts.

namespace Heap {

// One heap for every thread, so that what one thread frees another reuses (working side
// by side then costs little more memory than working in turn). And, where the system
// gives large pages only on request and the C library can be asked for them (through the
// environment variable it reads at start), the heap on large pages: the program starts
// itself again, once, with that setting, and then runs with the environment it was
// started with. Set GLIBC_TUNABLES, even empty, to start without the restart (say under a
// memory checker).
void SetUp(char** argv);

} // namespace Heap
