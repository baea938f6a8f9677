#pragma once
// The comparison of the success proportions of the two levels of a group variable: their
// difference (first group minus second), its standard error, the interval at the data
// window's confidence level (always on the separate standard error) and the z test of
// equal proportions on the separate or the pooled standard error.
#include "analyses/OneProportion.h"
#include "analyses/TwoByTwo.h"

namespace TwoWay {

enum class TestError { Separate, Pooled };

struct ProportionsChoice {
    int Success = 1; // the code of the response level counted as success (1 or 2); else the first level
    TestError Error = TestError::Separate;
    Categorical::Alternative Sides = Categorical::Alternative::NotEqual;
    double Alpha = 0.05;
    QString Percentage = QStringLiteral("95%");
};

// The report lines, each ended by a line end. The interval and the test follow only while
// the test's standard error is finite and above 1e-8; a group without a counted
// observation gives an empty report.
QString TwoProportionReport(const TwoByTwo& table, const ProportionsChoice& choice);

} // namespace TwoWay
