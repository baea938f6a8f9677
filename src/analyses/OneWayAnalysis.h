#pragma once
// The one-way analysis of variance of the compare groups window, its pairwise intervals of
// differences of level means, and the Kruskal-Wallis test. The input is one sample per
// level, samples[i] holding the values of level i (i from 1; each sample used from index 1);
// a level without values is left out of every count, sum, pair and degree of freedom.
#include "numerics/CountedValues.h"
#include "windowkit/ReportTable.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace Inference {

// How the intervals' multiplier is found, in the popup's order.
enum class Comparisons { Individual, Bonferroni, Tukey };

using Samples = std::vector<std::vector<double>>;
// Samples whose values each stand for their count of observations: every figure is that of
// the expanded samples (each value its count times). Plain samples are analysed as counted
// ones with every count 1, to the last bit.
using CountedSamples = std::vector<Numerics::CountedValues>;

struct OneWayAnova {
    // Counts of observations are whole numbers held in doubles: counted samples can hold more
    // than an int.
    std::vector<double> counts; // per level, from 1
    std::vector<double> means;  // per level, from 1; 0 for a level without values
    // The level means less the first value (shift), from which differences are formed.
    double shift = 0;
    std::vector<double> offsets;
    int m = 0;                  // levels with values
    double N = 0;               // values
    // Past the guard: two levels with values, one of them with two.
    bool computed = false;
    // About the level means and the grand mean, so never negative.
    double SSB = 0, SSE = 0, SST = 0, MSB = 0, MSE = 0, F = 0, p = 0;
    double RSquared = 0; // SSB / SST
};
OneWayAnova OneWayAnalysis(const CountedSamples& samples);
OneWayAnova OneWayAnalysis(const Samples& samples);

// Rows "Source", the group, "Error", "Total"; no rows when not computed.
ReportTable AnovaTable(const OneWayAnova& anova, const QString& groupName);
// "R-Squared = " and four decimals; empty when not computed.
QString RSquaredText(const OneWayAnova& anova);

// The multiplier of the intervals at level alpha.
double IntervalMultiplier(const OneWayAnova& anova, Comparisons comparisons, double alpha);
// The difference of the means of levels i and j (i's less j's, both with values) and its
// interval: the multiplier times the standard error of the difference on either side.
struct PairInterval {
    double Estimate = 0;
    double HalfWidth = 0;
    double Lower = 0, Upper = 0;
};
PairInterval PairOf(const OneWayAnova& anova, int i, int j, double multiplier);
// The most pairs of levels the intervals list: 2,000 levels make 1,999,000 pairs, which a
// reader can still scroll, search and copy (tens of megabytes of text); the 50 million
// pairs of 10,000 levels could be neither read nor copied whole. The list costs no memory
// per pair: its rows are made as they are read.
constexpr long long MaxPairs = 2'000'000;
// The pairs of m levels.
constexpr long long PairsOf(int m) { return m < 2 ? 0 : static_cast<long long>(m) * (m - 1) / 2; }
// The sentence in place of a list of too many pairs, naming the levels and the pairs:
// "Too many pairs to list: 2001 groups make 2001000 pairs (at most 2000000, as many as a list
// can be read and copied by)."
QString TooManyPairs(int groups);
// A heading row, then one row per pair of levels with values, earlier minus later: the
// estimate, the interval and "*" when the interval excludes 0 (rows of a grid, made as they
// are read). No rows when not computed; past MaxPairs the one row of TooManyPairs, in a
// single column.
ReportTable IntervalTable(const OneWayAnova& anova, const QStringList& labels, Comparisons comparisons, double alpha);

struct KruskalWallis {
    double H = 0;
    int df = 0;
    double p = 0;
};
// Average ranks for ties; H is the tie-corrected statistic.
KruskalWallis KruskalWallisTest(const CountedSamples& samples);
KruskalWallis KruskalWallisTest(const Samples& samples);
std::string KruskalWallisText(const KruskalWallis& test);

} // namespace Inference
