#pragma once
// Binomial and Poisson probabilities and the exact binomial interval. Unlike the continuous
// distributions, the binomial cumulative is the LOWER tail P(X <= k) and the Poisson
// cumulative the upper tail INCLUDING k, P(X >= k).

namespace Numerics {

// P(X = k) for X binomial with n trials and success probability p.
double Binomial(int k, int n, double p);
// P(X <= k); k and n whole numbers, n as large as a double holds exactly (the trials of
// counted observations can pass what an int holds).
double BinomialCumulative(double k, double n, double p);
// The Clopper-Pearson interval with 0.05 in each tail (a 90% interval), by fourteen halvings
// of [0, 1] for each end.
void ExactConfidenceInterval(int k, int n, double& lower, double& upper);
// P(X = k) for X Poisson with mean mu; 0 for a k that is negative or not whole.
double PoissonExact(double mu, double k);
// P(X >= k); 0 for a k that is negative or not whole, 1 for k = 0.
double PoissonCumulative(double mu, double k);

} // namespace Numerics
