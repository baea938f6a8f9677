#pragma once
// The one-sample t test with its confidence interval for the mean, the exact sign test and
// the signed-rank test of a hypothesised centre mu0, each as numbers and as the report text
// of the continuous variable window. Values are used from index 1; every function needs at
// least one value. Counted values give the tests of their expanded values (each value its
// count times); the plain form is the counted one with every count 1, to the last bit.
// Numbers of observations and degrees of freedom are whole numbers held in doubles, as
// counted values can stand for more observations than an int holds. Lines end with "\n",
// the last included.
#include "analyses/Alternative.h"
#include "numerics/CountedValues.h"

#include <optional>
#include <string>
#include <vector>

namespace Inference {

struct TTest {
    double n = 0;
    double mean = 0, sd = 0, se = 0;
    double df = 0;
    // The interval and the test; not computed for a single value (no degree of freedom).
    double lower = 0, upper = 0, t = 0, p = 0;
};
TTest OneSampleT(const Numerics::CountedValues& x, double mu0, Alternative alternative, double alpha);
TTest OneSampleT(const std::vector<double>& x, double mu0, Alternative alternative, double alpha);
// The t text: the mean line alone for a single value. A standard error that is zero or not
// finite writes the mean, error and interval with four decimals.
std::string TTestText(const TTest& test, const std::string& variable, double mu0, Alternative alternative,
                      const std::string& percentage);

struct SignTest {
    double m = 0; // values not equal to mu0
    double X = 0; // values above mu0
    double p = 1;
};
SignTest ExactSignTest(const Numerics::CountedValues& x, double mu0, Alternative alternative);
SignTest ExactSignTest(const std::vector<double>& x, double mu0, Alternative alternative);
std::string SignTestText(const SignTest& test);

struct SignedRankTest {
    double m = 0;
    // The sum of the average ranks of the positive differences, half ranks kept.
    double S = 0;
    double E = 0, sd = 0, Z = 0;
    // Exact for at most ten non-zero differences: ties make S a half-integer, whose tails
    // are P(W >= ceil S) and P(W <= floor S) of the tie-free distribution.
    std::optional<double> exactP;
    double normalP = 0;
};
SignedRankTest WilcoxonSignedRank(const Numerics::CountedValues& x, double mu0, Alternative alternative);
SignedRankTest WilcoxonSignedRank(const std::vector<double>& x, double mu0, Alternative alternative);
std::string SignedRankText(const SignedRankTest& test);

// The hypothesised value as the hypothesis line writes it: the shortest text that reads
// back as the same number (0 gives "0", 1.5 gives "1.5").
std::string NumberText(double x);
// The decimals that show about three significant figures of a spread (a standard error or
// a half-width): 3 - ceil(log10 spread). Four when the spread is zero or not finite, so that
// no infinity or NaN becomes a digit count.
int DataDecimals(double spread);

} // namespace Inference
