#pragma once
// Drawing sheet rows for a sample.
#include <vector>

namespace Sampling {

// s row numbers from 0 .. n - 1 in the order drawn, each with the platform's uniform
// numbers. Without replacement a bounded partial shuffle of the row numbers: every ordered
// choice of s distinct rows is equally likely (s <= n); with replacement s independent
// draws. A drawn row never exceeds n - 1.
std::vector<int> Rows(int n, int s, bool replacement);

} // namespace Sampling
