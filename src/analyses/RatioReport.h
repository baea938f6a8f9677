#pragma once
// The odds ratio or the relative risk of one response level (the event) in one group
// level (the numerator) against the other, with its logarithm, the standard error of the
// logarithm and the log-scale interval carried back to the ratio; for the odds ratio also
// the Wald statistic and its two-sided P value.
#include "analyses/TwoByTwo.h"

#include <optional>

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

// The ratio in numbers, no text: what RatioText writes. With a zero cell the odds ratio's
// standard error adds 0.5 to every cell; the ratio itself is never adjusted.
struct RatioResult {
    RatioEstimate Estimate;
    // On the log scale, only for a ratio positive and finite (zero, undefined and infinite
    // ratios have no finite logarithm to build on): the logarithm, its interval, and the
    // Wald statistic with its two-sided P value, which the odds ratio's report writes.
    struct LogScale {
        double Log = 0;
        double Lower = 0, Upper = 0;
        double Wald = 0;
        double P = 1;
    };
    std::optional<LogScale> Logged;
};
RatioResult RatioOf(const TwoByTwo& table, const RatioChoice& choice);
// The report lines, each ended by a line end; a ratio with no logarithm shows its first
// line alone.
QString RatioText(const RatioResult& ratio, const RatioChoice& choice);
// The two in one step.
QString RatioText(const TwoByTwo& table, const RatioChoice& choice);

} // namespace TwoWay
