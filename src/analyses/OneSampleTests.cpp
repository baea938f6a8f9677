/*
 * Computes three tests of one sample against a value mu0 (Student's t, the exact sign test and the
 * Wilcoxon signed rank test) and writes each as text. Each test has an overload for plain values,
 * which counts every value once and passes on to the counted overload, where the arithmetic is.
 * The results are plain structs that the text functions only format, so the numbers can be used
 * without the text. The arrays are read from index 1.
 */
#include "analyses/OneSampleTests.h"

#include "numerics/Arrays.h"
#include "numerics/ContinuousDistributions.h"
#include "numerics/CountedValues.h"
#include "numerics/Descriptive.h"
#include "numerics/DiscreteDistributions.h"
#include "numerics/NormalDistribution.h"
#include "numerics/RankDistributions.h"
#include "numerics/Ranks.h"
#include "numerics/Sorting.h"
#include "numerics/StringRoutines.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using Arrays::At;

namespace Inference {

namespace {

// The largest number of non-zero differences for which the signed rank test gives an exact P
// beside the normal one.
constexpr int ExactSignedRankLimit = 10;

const char* Relation(Alternative alternative)
{
    switch (alternative) {
    case Alternative::NotEqual: return "<>";
    case Alternative::Greater: return ">";
    case Alternative::Less: break;
    }
    return "<";
}

std::string PLine(const char* label, double p) { return label + Numerics::PValueEquals(p) + "\n"; }

} // namespace

int DataDecimals(double spread)
{
    // A zero, NaN or infinite spread has no usable logarithm, so four decimals are taken instead.
    if (!(spread > 0) || !std::isfinite(spread)) return 4;
    // A spread of 0.5 has its logarithm rounded up to 0 and gives 3 decimals; a spread of 25 has
    // it rounded up to 2 and gives 1.
    return 3 - static_cast<int>(std::ceil(std::log(spread) / std::log(10.0)));
}

std::string NumberText(double x)
{
    char text[32];
    // This form of to_chars writes the shortest text that reads back as the same double, which
    // fits in 32 characters. It adds no terminating null, so the string's end comes from
    // result.ptr.
    const auto result = std::to_chars(text, text + sizeof text, x);
    return std::string(text, result.ptr);
}

TTest OneSampleT(const std::vector<double>& x, double mu0, Alternative alternative, double alpha)
{
    return OneSampleT(Numerics::CountedOnce(x), mu0, alternative, alpha);
}

TTest OneSampleT(const Numerics::CountedValues& x, double mu0, Alternative alternative, double alpha)
{
    TTest test;
    test.n = Numerics::Total(x);
    test.mean = Numerics::CountedMean(x);
    test.df = test.n - 1;
    // One value leaves no degrees of freedom for a spread: sd and se become NaN, and the interval,
    // t and p keep their defaults. TTestText stops after the mean in the same case.
    if (test.n < 2) {
        test.sd = test.se = std::nan("");
        return test;
    }
    test.sd = Numerics::CountedStandardDeviation(x);
    test.se = test.sd / std::sqrt(test.n);
    // StudentsInverse is given the upper tail's share, alpha / 2, and StudentsCumulative below
    // likewise serves as an upper tail, which is why Less takes 1 minus it.
    const double margin = Numerics::StudentsInverse(alpha / 2, test.df) * test.se;
    test.lower = test.mean - margin;
    test.upper = test.mean + margin;
    test.t = (test.mean - mu0) / test.se;
    switch (alternative) {
    case Alternative::NotEqual:
        test.p = 2 * Numerics::StudentsCumulative(std::abs(test.mean - mu0) / test.se, test.df);
        break;
    case Alternative::Greater: test.p = Numerics::StudentsCumulative(test.t, test.df); break;
    case Alternative::Less: test.p = 1 - Numerics::StudentsCumulative(test.t, test.df); break;
    }
    return test;
}

std::string TTestText(const TTest& test, const std::string& variable, double mu0, Alternative alternative,
                      const std::string& percentage)
{
    // The decimals follow the standard error rather than the standard deviation, and the mean, the
    // error and both bounds share the one mask.
    const std::string mask = Numerics::FormatString(DataDecimals(test.se));
    auto data = [&mask](double value) { return StringRoutines::Format(value, mask); };
    std::string text = variable + " = " + data(test.mean) + "\n";
    if (test.n < 2) return text;
    const std::string mu = NumberText(mu0);
    text += "St Error = " + data(test.se) + "\n";
    text += "df = " + StringRoutines::WholeNumber(test.df) + "\n";
    text += percentage + " CI  = (" + data(test.lower) + ", " + data(test.upper) + ")\n";
    text += "\n";
    text += "Test " + variable + " = " + mu + " against " + variable + " " + Relation(alternative) + " " + mu + "\n";
    text += "t = " + StringRoutines::Format(test.t, "-0.00") + "\n";
    text += PLine("P", test.p);
    return text;
}

SignTest ExactSignTest(const std::vector<double>& x, double mu0, Alternative alternative)
{
    return ExactSignTest(Numerics::CountedOnce(x), mu0, alternative);
}

SignTest ExactSignTest(const Numerics::CountedValues& x, double mu0, Alternative alternative)
{
    SignTest test;
    for (int i = 1; i <= std::min(UBound(x.Values), UBound(x.Counts)); ++i) {
        // X counts the values above mu0 and m those different from it, so a value equal to mu0
        // enters neither and X never exceeds m.
        if (x.Values[At(i)] > mu0) test.X += x.Counts[At(i)];
        if (x.Values[At(i)] != mu0) test.m += x.Counts[At(i)];
    }
    // Both tails as lower tails of the binomial, which takes any whole number of trials at
    // the cost of a few hundred thousand terms at most: with a half, P(X >= x) = P(X <= m - x)
    // by symmetry.
    const double C = Numerics::BinomialCumulative(test.X, test.m, 0.5);
    const double upper = Numerics::BinomialCumulative(test.m - test.X, test.m, 0.5);
    switch (alternative) {
    // With m = 10 and X = 8, C is 1013/1024, so the upper tail 56/1024 is doubled to about 0.109.
    // Both tails include X itself, so they can each pass one half: m = 2 and X = 1 give 0.75
    // twice, hence the cap at 1.
    case Alternative::NotEqual: test.p = C > 0.5 ? std::min(2 * upper, 1.0) : 2 * C; break;
    case Alternative::Greater: test.p = upper; break;
    case Alternative::Less: test.p = C; break;
    }
    return test;
}

std::string SignTestText(const SignTest& test)
{
    return "n = " + StringRoutines::WholeNumber(test.m) + "\nX = " + StringRoutines::WholeNumber(test.X) + "\n" +
           PLine("Exact P", test.p);
}

SignedRankTest WilcoxonSignedRank(const std::vector<double>& x, double mu0, Alternative alternative)
{
    return WilcoxonSignedRank(Numerics::CountedOnce(x), mu0, alternative);
}

SignedRankTest WilcoxonSignedRank(const Numerics::CountedValues& x, double mu0, Alternative alternative)
{
    SignedRankTest test;
    // The sizes of the differences that are not 0, sorted with each one's count and sign,
    // ranked as the expanded differences rank.
    Numerics::CountedValues size;
    std::vector<double> positive{0.0};
    for (int i = 1; i <= std::min(UBound(x.Values), UBound(x.Counts)); ++i) {
        const double d = x.Values[At(i)] - mu0;
        // Values equal to mu0 are dropped before ranking, so they take up no rank and do not count
        // in m.
        if (x.Values[At(i)] == mu0) continue;
        size.Values.push_back(std::abs(d));
        size.Counts.push_back(x.Counts[At(i)]);
        positive.push_back(d > 0 ? 1.0 : 0.0);
    }
    // Counts and signs have to move with their sizes, because the sum below pairs rank, count and
    // sign by index.
    Numerics::SortXYZ(size.Values, size.Counts, positive);
    test.m = Numerics::Total(size);
    std::vector<double> ranks;
    if (test.m >= 1) Numerics::CountedRanksAverage(size, ranks);
    // Differences 1, -2 and 3 rank 1, 2 and 3, so S = 1 + 3 = 4, against E = 3 and sd = sqrt(3.5),
    // about 1.87.
    for (int k = 1; k <= UBound(size.Values); ++k)
        if (positive[At(k)] > 0) test.S += size.Counts[At(k)] * ranks[At(k)];

    const double m = test.m;
    test.E = m * (m + 1) / 4;
    test.sd = std::sqrt(m * (m + 1) * (2 * m + 1) / 24);
    test.Z = (test.S - test.E) / test.sd;

    if (test.m <= ExactSignedRankLimit) {
        // m is at most 10 and S at most 55 here, so they and S's ceiling and floor are small
        // whole numbers.
        const int items = static_cast<int>(test.m);
        const int N = items * (items + 1) / 2;
        // Tied sizes can make S a half: with m = 4 and S = 4.5 the upper tail starts at 5. The
        // lower tail, sums up to 4, is by symmetry the upper tail from 10 - 4 = 6.
        const double upper = Numerics::SignedRank(items, static_cast<int>(std::ceil(test.S)));
        const double lower = Numerics::SignedRank(items, N - static_cast<int>(std::floor(test.S)));
        switch (alternative) {
        case Alternative::NotEqual:
            // A tail lying strictly to one side of E holds at most one half, so its double needs
            // no cap. For m = 3 and S = 4, three of the eight sign patterns reach 4, which gives
            // 0.75.
            test.exactP = test.S > test.E ? 2 * upper : test.S < test.E ? 2 * lower : 1.0;
            break;
        case Alternative::Greater: test.exactP = upper; break;
        case Alternative::Less: test.exactP = lower; break;
        }
    }
    // The normal P is set for every m, also beside an exact one, and uses Z without a continuity
    // correction.
    switch (alternative) {
    case Alternative::NotEqual: test.normalP = 2 * Numerics::NormalCumulative(std::abs(test.Z)); break;
    case Alternative::Greater: test.normalP = Numerics::NormalCumulative(test.Z); break;
    case Alternative::Less: test.normalP = Numerics::ALNORM(test.Z, false); break;
    }
    return test;
}

std::string SignedRankText(const SignedRankTest& test)
{
    std::string text = "Positive S = " + NumberText(test.S) + "\n";
    // PLine already ends its line, so the added line end leaves an empty line after the exact P.
    if (test.exactP) text += PLine("Exact P", *test.exactP) + "\n";
    text += "E(S) = " + StringRoutines::Format(test.E, "0.00") + "\n";
    text += "sd(S) = " + StringRoutines::Format(test.sd, "0.00") + "\n";
    text += "Z = " + StringRoutines::Format(test.Z, "-0.00") + "\n";
    text += "\n";
    text += PLine("P", test.normalP);
    return text;
}

} // namespace Inference
