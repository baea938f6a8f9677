#pragma once
// The log-odds of a fitted logistic model at given values of its terms, with its standard
// error, and the window's interval table of the log-odds, the odds and the probability.
#include "plot/ProbabilityCurves.h"
#include "windowkit/ReportTable.h"

#include <vector>

class RegressionSolution;

namespace Logistic {

// eta = sum b_t x_t and se = sqrt(x' C x) over the terms the fit estimated, x from index 1.
Graphs::LogOdds LogOddsAt(const RegressionSolution& fit, const std::vector<double>& x);

// The rows "Ln(Odds)", "Odds" and "P": estimate, SE (log-odds only) and the interval
// "(low, high)" at confidence 1 - alpha; the odds and probability limits are the log-odds
// limits carried through.
ReportTable IntervalTable(const Graphs::LogOdds& at, double alpha);

} // namespace Logistic
