#pragma once
// The work of the logistic fits (Fits.h), counted so that a test can bound it without a clock.

namespace Numerics {

// The Newton steps logistic fits have taken on this thread so far.
long long LogisticNewtonSteps();

} // namespace Numerics
