#pragma once
// The curves the bivariate plots window fits through each colour group's pairs, in the order
// of its Fit Curve popup.

namespace ScatterCurves {

enum class FitCurve {
    None,
    JoinPoints,
    LSLinear,
    LSQuadratic,
    LSCubic,
    LSQuartic,
    LSOrigin,
    Loess,
    Mean,
    Median,
    Density,
    Identity,
    Power,
    LSPower,
    Exponential,
    LSExponential,
};

} // namespace ScatterCurves
