#pragma once
// The widening of a data range whose two ends are equal, which the axes apply and which
// plots that choose their own range repeat before drawing: a positive value v becomes
// 0.9v..1.1v, a negative one 1.1v..0.9v, zero -0.1..0.1. Any other range stays as it is.
namespace Graphs {

inline void WidenEmptyRange(double& low, double& high)
{
    if (low != high) return;
    const double v = low;
    if (v > 0) {
        low = 0.9 * v;
        high = 1.1 * v;
    } else if (v == 0) {
        low = -0.1;
        high = 0.1;
    } else {
        low = 1.1 * v;
        high = 0.9 * v;
    }
}

} // namespace Graphs
