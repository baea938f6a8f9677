#pragma once
// The names the analysis windows keep their modes by in their choices (windowkit/
// WindowChoices.h): one table per enumeration their popups choose from (a std::array of
// Named, std::to_array), each taken back by name through WindowChoices::Taker. A name, once
// written into a saved file, is never changed; a new value gets a new name.
#include "analyses/Alternative.h"
#include "analyses/OneProportion.h"
#include "analyses/OneWayAnalysis.h"
#include "analyses/RatioReport.h"
#include "analyses/StatsChoice.h"
#include "analyses/TwoProportions.h"
#include "analyses/TwoSampleTests.h"
#include "windowkit/WindowChoices.h"

#include <array>

namespace ChoiceNames {

using WindowChoices::Named;

inline constexpr auto kAlternative = std::to_array<Named<Inference::Alternative>>({
    {Inference::Alternative::NotEqual, "notEqual"},
    {Inference::Alternative::Greater, "greater"},
    {Inference::Alternative::Less, "less"},
});
inline constexpr auto kProportionAlternative = std::to_array<Named<Categorical::Alternative>>({
    {Categorical::Alternative::NotEqual, "notEqual"},
    {Categorical::Alternative::Greater, "greater"},
    {Categorical::Alternative::Less, "less"},
});
inline constexpr auto kStandardError = std::to_array<Named<Categorical::StandardError>>({
    {Categorical::StandardError::Sample, "sample"},
    {Categorical::StandardError::Hypothesis, "hypothesis"},
});
inline constexpr auto kTestError = std::to_array<Named<TwoWay::TestError>>({
    {TwoWay::TestError::Separate, "separate"},
    {TwoWay::TestError::Pooled, "pooled"},
});
inline constexpr auto kRatio = std::to_array<Named<TwoWay::Ratio>>({
    {TwoWay::Ratio::Odds, "oddsRatio"},
    {TwoWay::Ratio::Risk, "relativeRisk"},
});
inline constexpr auto kDegrees = std::to_array<Named<Inference::Degrees>>({
    {Inference::Degrees::Minimum, "minimum"},
    {Inference::Degrees::Welch, "welch"},
    {Inference::Degrees::Pooled, "pooled"},
});
inline constexpr auto kScoring = std::to_array<Named<Inference::Scoring>>({
    {Inference::Scoring::RankAveraging, "rankAveraging"},
    {Inference::Scoring::IntegerScoring, "integerScoring"},
});
inline constexpr auto kComparisons = std::to_array<Named<Inference::Comparisons>>({
    {Inference::Comparisons::Individual, "individual"},
    {Inference::Comparisons::Bonferroni, "bonferroni"},
    {Inference::Comparisons::Tukey, "tukey"},
});
inline constexpr auto kShow = std::to_array<Named<Stats::Show>>({
    {Stats::Show::Count, "count"},
    {Stats::Show::Proportion, "proportion"},
    {Stats::Show::Odds, "odds"},
});
inline constexpr auto kWithin = std::to_array<Named<Stats::Within>>({
    {Stats::Within::Total, "total"},
    {Stats::Within::Variable, "variable"},
    {Stats::Within::By, "by"},
});
inline constexpr auto kMethod = std::to_array<Named<Stats::Method>>({
    {Stats::Method::Covariance, "covariance"},
    {Stats::Method::Pearson, "pearson"},
    {Stats::Method::Spearman, "spearman"},
    {Stats::Method::Repeatability, "repeatability"},
});

} // namespace ChoiceNames
