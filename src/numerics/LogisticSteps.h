#pragma once
// What a caller of the logistic fit (Fits.h) sees of it as it runs and tells it: the Newton
// steps counted (so that a test can bound them without a clock), each step told with the
// deviance it starts from, a stop flag asked between blocks of cases, and whether the passes
// over the cases share the machine's cores. A fit has no bound but its step limit: it runs
// until it converges, diverges or takes its last step.
#include <atomic>
#include <functional>
#include <vector>

namespace Numerics {

// The Newton steps logistic fits have taken on this thread so far.
long long LogisticNewtonSteps();

// The most Newton steps a fit takes: typical data need about five and hard ones fifteen;
// separated data run on, or stop where rounding ends their steps (after about forty).
constexpr int LogisticStepLimit = 50;

struct LogisticControl {
    // Told before each Newton step, on the fit's thread: the step (from 1) and the deviance,
    // -2 ln L, at the estimates it starts from.
    std::function<void(int step, double deviance)> Progress;
    // Once it holds true, the fit stops within a block of cases (Stopped, and Diverged).
    const std::atomic<bool>* Stop = nullptr;
    // Whether the blocks of cases are worked side by side on the cores. The blocks and the
    // order their sums are taken in depend on the cases and terms alone, so the fit is the
    // same to the last bit either way.
    bool Parallel = true;
    // Each case's count (from index 1; every one above 0): the case stands for that many alike
    // cases, as glm's prior weights of a binomial fit of 0/1 responses. Null: each counts once.
    const std::vector<double>* Counts = nullptr;

    // The count of case i (from 1).
    double CountOf(int i) const { return Counts ? (*Counts)[static_cast<std::size_t>(i)] : 1.0; }
    bool Stopped() const { return Stop && Stop->load(std::memory_order_relaxed); }
};

} // namespace Numerics
