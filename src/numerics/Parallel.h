#pragma once
// Independent pieces of work run side by side on the machine's cores.
#include <functional>

namespace Parallel {

// Calls work(i) for every i in [0, count): on up to as many threads as the machine has
// cores when parallel is true, else in turn on the calling thread. The calls must not
// touch the same data. The first exception a call throws is thrown here again once every
// call has ended.
void ForEach(int count, const std::function<void(int)>& work, bool parallel = true);

} // namespace Parallel
