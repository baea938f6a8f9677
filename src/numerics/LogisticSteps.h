#pragma once
// The work of the logistic fits (Fits.h): counted so that a test can bound it without a
// clock, and bounded so that no fit runs on past what a user waits for.

namespace Numerics {

// The Newton steps logistic fits have taken on this thread so far.
long long LogisticNewtonSteps();

// The work a logistic fit may take, in cases x (terms^2 + LogisticWorkPerCase) for each
// factorisation of its weighted design (a Newton step, and one or two more that close a fit
// that converged). A factorisation streams the terms' columns through memory once per term,
// about terms^2 passes over the cases; the rest of a step (the fitted probabilities, the
// solution) weighs as about 30 more. Measured at a million cases on a busy machine: 1.0 to
// 1.7e-9 s of processor a unit, so a fit stops within about 1 to 1.7 s: a million cases
// allow 22 terms 1 step, 10 terms 7, 3 terms 25; 100,000 cases of 10 terms more than the 50
// steps a fit takes.
constexpr double LogisticWorkPerCase = 30;
constexpr double LogisticWorkAllowed = 1e9;

// The factorisations a fit of `cases` cases on `terms` terms may make within workAllowed.
int LogisticFactorisationsAllowed(int cases, int terms, double workAllowed = LogisticWorkAllowed);

} // namespace Numerics
