#pragma once
// The transforms work on lengths that are powers of two.

namespace KernelDensityEstimation {

constexpr bool IsPowerOfTwo(long long n) { return n > 0 && (n & (n - 1)) == 0; }

} // namespace KernelDensityEstimation
