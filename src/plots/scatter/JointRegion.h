#pragma once
// The 95% joint confidence region of the least-squares line's intercept and slope: the ellipse
// (u - a, v - b) M (u - a, v - b)' <= 2 F s^2, M the inverse of the fit's unscaled covariance and
// F the upper 5% point of F(2, n - 2), traced as 65 vertices on its upper boundary from its
// left end L to its right end R and 64 back along its lower boundary. With counts, the region
// of the weighted fit with n the observations (Numerics::CountedRegression): that of the pairs
// repeated their counts times.
#include "plots/scatter/PairCounts.h"

#include <optional>
#include <vector>

namespace ScatterCurves {

struct JointRegion {
    double A = 0, B = 0;  // the estimates: intercept and slope
    bool PointOnly = false; // the intercept's standard error is below 1e-7: only (A, B)
    double L = 0, R = 0;  // the ends of the intercept's extent
    // 129 vertices (intercept, slope) from index 1 as the plot's curve routines take them.
    std::vector<double> Vertices{0.0};
    double Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0; // the plot's ranges
};

// None when the region is no ellipse: fewer than 3 observations, a single x value, a fit that
// is not finite, or an end search that does not close within its bound. Pair i counts
// counts(i) times (once each without counts).
std::optional<JointRegion> JointConfidenceRegion(const std::vector<double>& x, const std::vector<double>& y,
                                                 const PairCounts& counts = {});

} // namespace ScatterCurves
