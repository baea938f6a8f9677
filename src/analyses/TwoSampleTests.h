#pragma once
// The two-sample comparison of the compare groups window: the t test with its interval for
// the difference of the means (level 1 minus level 2), and the rank-sum test by its normal
// approximation with a continuity correction, each as numbers and as report text. Values
// are used from index 1. Lines end with "\n", the last included.
#include "analyses/Alternative.h"
#include "numerics/CountedValues.h"

#include <string>
#include <vector>

namespace Inference {

// How the standard error and the degrees of freedom are formed, in the popup's order.
enum class Degrees { Minimum, Welch, Pooled };
// How tied values are scored, in the popup's order.
enum class Scoring { RankAveraging, IntegerScoring };

struct TwoSampleT {
    // A sample with fewer than two observations has no spread: no test, only that reason.
    enum class Refusal { None, FirstTooSmall, SecondTooSmall };
    Refusal refused = Refusal::None;
    bool pooled = false;
    double d = 0;        // mean 1 - mean 2
    double pooledSd = 0; // with Pooled only
    double se = 0;
    // A whole number: counted samples can hold more observations than an int.
    double df = 0;
    double lower = 0, upper = 0, t = 0, p = 0;
};
// Refused when a sample holds fewer than two observations (the first named when both do).
// Welch's degrees of freedom are floored and never fewer than the smaller sample's; when
// they are not finite (both samples constant) the smaller sample's are used. Counted
// samples give the test of their expanded samples (each value its count times); the plain
// form is the counted one with every count 1, to the last bit.
TwoSampleT TwoSampleTTest(const Numerics::CountedValues& x1, const Numerics::CountedValues& x2, Degrees degrees,
                          Alternative alternative, double alpha);
TwoSampleT TwoSampleTTest(const std::vector<double>& x1, const std::vector<double>& x2, Degrees degrees,
                          Alternative alternative, double alpha);
// A refusal is the one line "Only 1 observation in " and the sample's label, with no line end.
std::string TwoSampleTText(const TwoSampleT& test, const std::string& label1, const std::string& label2,
                           const std::string& percentage);

struct RankSum {
    double W = 0; // the sum of the scores of the chosen sample
    double k = 0; // its count of observations, a whole number
    double E = 0, S = 0, z = 0, p = 0;
};
// The scores of the chosen sample (1 or 2) summed; the P value is always the normal one.
// Counted samples are ranked as their expanded samples (CountedRanksAverage: tied values
// as the expanded data tie them); the plain form is the counted one with every count 1.
RankSum RankSumTest(const Numerics::CountedValues& x1, const Numerics::CountedValues& x2, int chosen, Scoring scoring,
                    Alternative alternative);
RankSum RankSumTest(const std::vector<double>& x1, const std::vector<double>& x2, int chosen, Scoring scoring,
                    Alternative alternative);
std::string RankSumText(const RankSum& test, const std::string& chosenLabel);

} // namespace Inference
