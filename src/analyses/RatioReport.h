#pragma once
// The odds ratio or the relative risk of one response level (the event) in one group
// level (the numerator) against the other, with its logarithm, the standard error of the
// logarithm and the log-scale interval carried back to the ratio; for the odds ratio also
// the Wald statistic and its two-sided P value.
#include "analyses/TwoByTwo.h"

namespace TwoWay {

enum class Ratio { Odds, Risk };

struct RatioChoice {
    Ratio Kind = Ratio::Odds;
    int Event = 1;     // the code of the response level of the event (1 or 2)
    int Numerator = 1; // the code of the group level in the numerator (1 or 2)
    double Alpha = 0.05;
    QString Percentage = QStringLiteral("95%");
};

// The ratio chosen, and the standard error of its logarithm.
struct RatioEstimate {
    double Value = 0;
    double Error = 0;
};
RatioEstimate Estimated(const TwoByTwo& table, const RatioChoice& choice);

// The report lines, each ended by a line end. A ratio that is zero, undefined or infinite
// shows its first line alone. With a zero cell the odds ratio's standard error adds 0.5 to
// every cell; the ratio itself is never adjusted.
QString RatioText(const TwoByTwo& table, const RatioChoice& choice);

} // namespace TwoWay
