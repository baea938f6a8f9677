#pragma once
// What a computation that may run long reports between its blocks of work: `done` of
// `total` steps, in steps of its own choosing (rows, levels, cells). An empty function
// reports nothing. The window that started the work decides what the user sees of it
// (beside/BesideWork.h); the computation only calls Report.
#include <functional>

namespace Numerics {

using Progress = std::function<void(long long done, long long total)>;

inline void Report(const Progress& progress, long long done, long long total)
{
    if (progress) progress(done, total);
}

} // namespace Numerics
