#pragma once
// How long a test allows from the user's stop (Cancel, Esc, closing the window) until no step
// runs beside any window. The work hears the stop within a block (a millisecond or two) and
// then gives its memory back; the address sanitizer's allocator unmaps each large block it
// frees, one at a time, which on a loaded machine took 0.13 to 1.05 s (sampled by perf: nearly
// all of it in the unmapping, not in the work). So the sanitizer build allows 2 s, every other
// build the tenth of a second a user is promised. A test that waits longer than the allowance
// sees whether the work stopped at all.
#include <chrono>

namespace StopAllowance {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr std::chrono::milliseconds kStopWithin{2000};
#else
inline constexpr std::chrono::milliseconds kStopWithin{100};
#endif
// How long a test waits for the steps to end before it reads the time they took.
inline constexpr std::chrono::milliseconds kWaitAtMost{6000};

} // namespace StopAllowance
