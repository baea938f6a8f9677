#pragma once
// The comparison of the success proportions of the two levels of a group variable: their
// difference (first group minus second), its standard error, the interval at the data
// window's confidence level (always on the separate standard error) and the z test of
// equal proportions on the separate or the pooled standard error.
#include "analyses/OneProportion.h"
#include "analyses/TwoByTwo.h"

#include <optional>

namespace TwoWay {

enum class TestError { Separate, Pooled };

struct ProportionsChoice {
    int Success = 1; // the code of the response level counted as success (1 or 2); else the first level
    TestError Error = TestError::Separate;
    Categorical::Alternative Sides = Categorical::Alternative::NotEqual;
    double Alpha = 0.05;
    QString Percentage = QStringLiteral("95%");
};

// The comparison in numbers, no text: what TwoProportionText writes.
struct ProportionsDifference {
    double Difference = 0; // the first group's proportion less the second's
    double Error = 0;      // the standard error the test uses
    // The interval (on the separate standard error) and the z test: only while the test's
    // standard error is finite and above 1e-8.
    struct Tested {
        double Lower = 0, Upper = 0;
        double Z = 0;
        double P = 1;
    };
    std::optional<Tested> Test;
};
// None when a group has no counted observation.
std::optional<ProportionsDifference> DifferenceOf(const TwoByTwo& table, const ProportionsChoice& choice);
// The report lines, each ended by a line end, naming the table's levels.
QString TwoProportionText(const ProportionsDifference& difference, const TwoByTwo& table, const ProportionsChoice& choice);
// The two in one step; empty where DifferenceOf gives none.
QString TwoProportionReport(const TwoByTwo& table, const ProportionsChoice& choice);

} // namespace TwoWay
