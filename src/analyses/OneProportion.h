#pragma once
// The report of one level's proportion among the counted observations of a categorical
// variable: the sample proportion, its standard error, the normal-theory (Wald) interval at
// the data window's confidence level, unclipped, and a z test against a typed value.
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace Categorical {

enum class StandardError { Sample, Hypothesis };
enum class Alternative { NotEqual, Greater, Less };

struct ProportionChoice {
    int Success = 0;       // the success level's index (from 1); 0 when it is no level
    QString SuccessLabel;  // its label, as the report names it
    QString TestValue;     // the hypothesised proportion as typed: its leading number, else 0
    StandardError Error = StandardError::Sample;
    Alternative Sides = Alternative::NotEqual;
    double Alpha = 0.05;              // 1 - the confidence level
    QString Percentage = QStringLiteral("95%");
};

// The proportion in numbers, no text: what OneProportionText writes.
struct OneProportion {
    double N = 0;     // the observations counted
    double P = 0;     // the sample proportion
    double Error = 0; // its sample standard error
    double Lower = 0, Upper = 0; // the interval, unclipped
    // The z test: only while the sample standard error is positive and, when the test uses
    // the hypothesised value's standard error, only while that value lies strictly between
    // 0 and 1.
    struct ZTest {
        double Z = 0;
        double P = 1;
    };
    std::optional<ZTest> Test;
};
// The proportion of counts(1 .. k) (from index 1) at choice.Success; none when nothing is
// counted or the success is no level.
std::optional<OneProportion> ProportionOf(const std::vector<double>& counts, const ProportionChoice& choice);
// Its report lines, each ended by a line end, and one empty line after them.
QString OneProportionText(const OneProportion& proportion, const ProportionChoice& choice);
// The two in one step; empty where ProportionOf gives none.
QString OneProportionReport(const std::vector<double>& counts, const ProportionChoice& choice);

// The P value of a standard normal statistic z for the alternative.
double NormalPValue(double z, Alternative sides);

// The decimals of a proportion of n observations: one more than the digits of n - 1, so
// that 1 gives 1, 2 to 10 give 2, 11 to 100 give 3, and so on.
int ProportionDecimals(std::int64_t n);

} // namespace Categorical
