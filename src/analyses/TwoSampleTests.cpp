/*
 * Computes the two-sample t test and the rank-sum test and turns each result into report text. The
 * plain-vector forms give every value the count 1 and pass through the counted forms, so each test
 * has one calculation to maintain. The t test works from each sample's total, mean and standard
 * deviation, while the rank-sum test merges the samples, scores them together and adds up the
 * scores of one. The text functions do no statistics of their own and read the result structs.
 */
#include "analyses/TwoSampleTests.h"

#include "analyses/OneSampleTests.h"
#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/CountedValues.h"
#include "numerics/Descriptive.h"
#include "numerics/NormalDistribution.h"
#include "numerics/Ranks.h"
#include "numerics/Sorting.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <cmath>

using Arrays::At;
using StringRoutines::EasySigFigs;

namespace Inference {

TwoSampleT TwoSampleTTest(const std::vector<double>& x1, const std::vector<double>& x2, Degrees degrees,
                          Alternative alternative, double alpha)
{
    return TwoSampleTTest(Numerics::CountedOnce(x1), Numerics::CountedOnce(x2), degrees, alternative, alpha);
}

TwoSampleT TwoSampleTTest(const Numerics::CountedValues& x1, const Numerics::CountedValues& x2, Degrees degrees,
                          Alternative alternative, double alpha)
{
    TwoSampleT test;
    // These totals count observations, not distinct values: a single value with count 5 is a
    // sample of 5.
    const double n1 = Numerics::Total(x1), n2 = Numerics::Total(x2);
    if (n1 < 2 || n2 < 2) {
        test.refused = n1 < 2 ? TwoSampleT::Refusal::FirstTooSmall : TwoSampleT::Refusal::SecondTooSmall;
        return test;
    }
    const double m1 = Numerics::CountedMean(x1), m2 = Numerics::CountedMean(x2);
    const double s1 = Numerics::CountedStandardDeviation(x1), s2 = Numerics::CountedStandardDeviation(x2);
    test.d = m1 - m2;
    const double smaller = std::min(n1 - 1, n2 - 1);
    double V = 0;
    if (degrees == Degrees::Pooled) {
        test.pooled = true;
        const double pooledVariance = ((n1 - 1) * s1 * s1 + (n2 - 1) * s2 * s2) / (n1 + n2 - 2);
        test.pooledSd = std::sqrt(pooledVariance);
        V = pooledVariance * (1.0 / n1 + 1.0 / n2);
        test.df = n1 + n2 - 2;
    } else {
        const double v1 = s1 * s1 / n1, v2 = s2 * s2 / n2;
        V = v1 + v2;
        // Minimum keeps this value; Welch may raise it. With n1 = 10, n2 = 6 and v1 = v2 = 1,
        // Minimum gives 5, Welch 4 / (1/9 + 1/5) = 12.86, floored to 12, and Pooled 14.
        test.df = smaller;
        if (degrees == Degrees::Welch) {
            // Welch's value lies between the smaller sample's and the pooled degrees of
            // freedom; rounding must not floor it below the former.
            const double welch = V * V / (v1 * v1 / (n1 - 1) + v2 * v2 / (n2 - 1));
            if (std::isfinite(welch)) {
                const double bounded = std::min(welch, n1 + n2 - 2);
                test.df = std::max(smaller, std::floor(bounded));
            }
        }
    }
    test.se = std::sqrt(V);
    // The Student functions are used as upper-tail ones: alpha / 2 gives a positive multiplier
    // here, and the P values below double the tail beyond |t| or, for Less, take its complement.
    const double h = Numerics::StudentsInverse(alpha / 2, test.df) * test.se;
    test.lower = test.d - h;
    test.upper = test.d + h;
    test.t = test.d / test.se;
    switch (alternative) {
    case Alternative::NotEqual: test.p = 2 * Numerics::StudentsCumulative(std::abs(test.t), test.df); break;
    case Alternative::Greater: test.p = Numerics::StudentsCumulative(test.t, test.df); break;
    case Alternative::Less: test.p = 1 - Numerics::StudentsCumulative(test.t, test.df); break;
    }
    return test;
}

std::string TwoSampleTText(const TwoSampleT& test, const std::string& label1, const std::string& label2,
                           const std::string& percentage)
{
    switch (test.refused) {
    case TwoSampleT::Refusal::None: break;
    case TwoSampleT::Refusal::FirstTooSmall: return "Only 1 observation in " + label1;
    case TwoSampleT::Refusal::SecondTooSmall: return "Only 1 observation in " + label2;
    }
    std::string text = "Mean (" + label1 + " - " + label2 + ") = " + EasySigFigs(test.d) + "\n";
    // pooledSd is set for Pooled alone, so the flag decides whether the line appears.
    if (test.pooled) text += "Pooled St Dev = " + EasySigFigs(test.pooledSd) + "\n";
    text += "St Error = " + EasySigFigs(test.se) + "\n";
    text += "df = " + StringRoutines::WholeNumber(test.df) + "\n";
    text += percentage + " CI  = (" + EasySigFigs(test.lower) + ", " + EasySigFigs(test.upper) + ")\n";
    text += "\n";
    text += "T = " + StringRoutines::TValue(test.t) + "\n";
    text += "P" + Numerics::PValueEquals(test.p) + "\n";
    return text;
}

RankSum RankSumTest(const std::vector<double>& x1, const std::vector<double>& x2, int chosen, Scoring scoring,
                    Alternative alternative)
{
    return RankSumTest(Numerics::CountedOnce(x1), Numerics::CountedOnce(x2), chosen, scoring, alternative);
}

RankSum RankSumTest(const Numerics::CountedValues& x1, const Numerics::CountedValues& x2, int chosen, Scoring scoring,
                    Alternative alternative)
{
    // Both samples in one, sorted with each value's count and sample beside it.
    Numerics::CountedValues y;
    // Starts with a placeholder at index 0, so that g[i] names the sample of the i-th value,
    // counted from 1.
    std::vector<double> g{0};
    auto add = [&](const Numerics::CountedValues& x, double sample) {
        for (int i = 1; i <= std::min(UBound(x.Values), UBound(x.Counts)); ++i) {
            y.Values.push_back(x.Values[At(i)]);
            y.Counts.push_back(x.Counts[At(i)]);
            g.push_back(sample);
        }
    };
    add(x1, 1);
    add(x2, 2);
    const int rows = UBound(y.Values);
    // The three arrays are reordered together; otherwise counts and sample numbers would no longer
    // belong to their values.
    Numerics::SortXYZ(y.Values, y.Counts, g);
    std::vector<double> r;
    // Averaging gives the values 3, 5 (count 2) and 8 the scores 1, 2.5 and 4.
    if (scoring == Scoring::IntegerScoring) Numerics::CountedRunScores(y, r);
    else Numerics::CountedRanksAverage(y, r);
    // The scores keep the counts, so the mean and the squared deviations below weigh each score by
    // its observations.
    const Numerics::CountedValues scores{r, y.Counts};

    RankSum test;
    double chosenCount = 0;
    for (int i = 1; i <= rows; ++i)
        if (g[At(i)] == chosen) {
            test.W += y.Counts[At(i)] * r[At(i)];
            chosenCount += y.Counts[At(i)];
        }
    test.k = chosenCount;
    const double k = chosenCount, n = Numerics::Total(y);
    test.E = k * Numerics::CountedMean(scores);
    // The spread comes from the scores in use, so ties and either scoring need no separate
    // correction. For {1, 2} against {3, 4} with sample 1 chosen, W = 3, k = 2, n = 4, E = 2 * 2.5
    // = 5 and S = sqrt(4 / 12 * 5) = 1.29.
    test.S = std::sqrt(k * (n - k) / (n * (n - 1)) * Numerics::CountedSquaredDeviations(scores));
    // The continuity correction shifts W by half a unit. NotEqual picks the shift towards E by the
    // side W lies on: in the example above, z = (3.5 - 5) / 1.29 = -1.16.
    const double below = (test.W + 0.5 - test.E) / test.S, above = (test.W - 0.5 - test.E) / test.S;
    switch (alternative) {
    case Alternative::NotEqual:
        test.z = test.W < test.E ? below : above;
        test.p = 2 * Numerics::NormalCumulative(std::abs(test.z));
        break;
    case Alternative::Greater:
        test.z = above;
        test.p = Numerics::NormalCumulative(test.z);
        break;
    case Alternative::Less:
        test.z = below;
        // The false argument asks ALNORM for the lower tail, where a small W is evidence for Less.
        test.p = Numerics::ALNORM(test.z, false);
        break;
    }
    return test;
}

std::string RankSumText(const RankSum& test, const std::string& chosenLabel)
{
    return chosenLabel + " W = " + NumberText(test.W) + "\nE(W) = " + EasySigFigs(test.E) + "\nsd(W) = " +
           EasySigFigs(test.S) + "\n\nP" + Numerics::PValueEquals(test.p) + "\n";
}

} // namespace Inference
