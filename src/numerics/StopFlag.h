#pragma once
// Whether work run beside a window is asked to stop: its flag (BesideWork's Run::StopFlag),
// when it has one, raised. Work run at once has no flag and never stops.
#include <atomic>

namespace Numerics {

inline bool Stopped(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

} // namespace Numerics
