#pragma once
// The "Power" and "Exponential" curves of the bivariate plots, fitted by iteration to y itself
// rather than to logarithms: y = a x^b by Newton steps on the exponent, y = a e^(b x) by full
// Newton-Raphson steps on the sum of squares. Convergence is reported apart from a, so a
// converged fit with a = 0 (all y zero) is not taken for a failure. With counts each pair's
// terms in the sums weigh as its count: the fit of the pairs repeated their counts times.
#include "plots/scatter/PairCounts.h"

#include <vector>

namespace ScatterCurves {

struct DirectFit {
    double A = 0; // the multiplier
    double B = 0; // the exponent, or the rate
    bool Converged = false;
    int Passes = 0; // over all the pairs
};

// Past this many pairs the power fit's search starts on an even sample of them.
constexpr int MostSearchPairs = 20000;

// y = a x^b over the pairs with x > 0, from b = 8; a step below 0.00001 within 201 passes
// converges, and the exponent is the one the last sums were formed at. Of more than
// MostSearchPairs pairs, the steps from b = 8 are taken over an even sample of about that
// many first, and the steps over all pairs start where they converged. The pairs (rows), not
// their counts, decide the sample: it bounds the work, which the rows make.
DirectFit DirectVariation(const std::vector<double>& x, const std::vector<double>& y, const PairCounts& counts = {});

// y = a e^(b x) over all pairs, from the least-squares line of ln y on x over the pairs with
// y > 0; a change of b below 0.00001 within 21 passes converges.
DirectFit FitExponential(const std::vector<double>& x, const std::vector<double>& y, const PairCounts& counts = {});

} // namespace ScatterCurves
