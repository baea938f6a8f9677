#include "app/MenuEnabling.h"

#include "app/MenuLayout.h"

namespace MenuEnabling {

namespace {

struct Rule {
    const char* name;
    bool (*enabled)(const FrontCounts&);
};

// The data-dependent items and the condition under which each can be chosen.
const Rule kDataRules[] = {
    {"EditCopyLegend", [](const FrontCounts& f) { return f.LegendVisible; }},
    {"EditSplit", [](const FrontCounts& f) { return f.Continuous >= 1; }},
    {"EditDifference", [](const FrontCounts& f) { return f.Continuous >= 2; }},
    {"EditTransform", [](const FrontCounts& f) { return f.Continuous >= 1; }},
    {"EditSlice", [](const FrontCounts& f) { return f.Categorical >= 1; }},
    {"EditOrder", [](const FrontCounts& f) { return f.Categorical >= 1; }},
    {"EditTypes", [](const FrontCounts& f) { return f.PossiblyContinuous >= 1; }},
    {"EditSample", [](const FrontCounts& f) { return f.Observations >= 1; }},
    {"VisualisePolygonPlot", [](const FrontCounts& f) { return f.Continuous >= 1; }},
    {"VisualiseCircularPlot", [](const FrontCounts& f) { return f.Continuous >= 1; }},
    {"AnalyseContinuous", [](const FrontCounts& f) { return f.Continuous >= 1; }},
    {"AnalyseRegression", [](const FrontCounts& f) { return f.Continuous >= 1; }},
    {"VisualiseBarChart", [](const FrontCounts& f) { return f.NonIndex >= 1; }},
    {"VisualiseScatterplot", [](const FrontCounts& f) { return f.Continuous >= 2; }},
    {"VisualiseTimePlot", [](const FrontCounts& f) { return f.Continuous >= 2; }},
    {"VisualiseScatterPlot3D", [](const FrontCounts& f) { return f.Continuous >= 3; }},
    {"VisualiseStarPlot", [](const FrontCounts& f) { return f.Continuous >= 1; }},
    {"VisualiseQuantilePlot", [](const FrontCounts& f) { return f.Continuous >= 1 && f.NonIndex >= 1; }},
    {"VisualiseLogisticPlot", [](const FrontCounts& f) { return f.Continuous >= 1 && f.NonIndex >= 1; }},
    {"AnalyseLogisticRegression", [](const FrontCounts& f) { return f.NonIndex >= 1; }},
    {"AnalyseMultipleRegression", [](const FrontCounts& f) { return f.Continuous >= 1; }},
    {"VisualiseEffectsPlot", [](const FrontCounts& f) { return f.Continuous >= 1 && f.NonIndex >= 1; }},
    {"SummariseStatistics", [](const FrontCounts& f) { return f.Observations >= 1; }},
    {"SummarisePCA", [](const FrontCounts& f) { return f.Continuous >= 1; }},
    {"AnalyseCategorical", [](const FrontCounts& f) { return f.NonIndex >= 1; }},
    {"AnalyseCompareGroups", [](const FrontCounts& f) { return f.Continuous >= 1 && f.NonIndex >= 1; }},
    {"AnalyseChiSquare", [](const FrontCounts& f) { return f.NonIndex >= 2; }},
    {"SummariseCorrespondence", [](const FrontCounts& f) { return f.NonIndex >= 2; }},
    {"AnalyseTwoWayANOVA", [](const FrontCounts& f) { return f.Continuous >= 1 && f.NonIndex >= 2; }},
};

const char* const kAlwaysEnabled[] = {
    "AppleAboutTavrin", "FileOpen", "LearnCorrelation", "LearnLeastSquares", "LearnDistributions",
    "LearnContinuousDistributions", "LearnDiscreteProbability", "LearnLSOutliers", "LearnRandomNumbers",
};

} // namespace

std::vector<ItemState> Rules(const std::optional<FrontCounts>& front, bool clipboardHasText)
{
    std::vector<ItemState> states;
    for (const Rule& rule : kDataRules)
        states.push_back({rule.name, front && rule.enabled(*front), std::nullopt});

    states.push_back({"EditConfidence", front.has_value(), std::nullopt});
    for (const MenuLayout::ConfidenceItem& item : MenuLayout::ConfidenceItems()) {
        std::optional<bool> checked;
        if (front) checked = front->ConfidenceLevel == item.level;
        states.push_back({item.name, front.has_value(), checked});
    }
    const bool anyRows = front && front->Observations >= 1;
    states.push_back({"LearnSamplingVariability", anyRows, std::nullopt});
    states.push_back({"LearnLargeNumbers", anyRows, std::nullopt});

    for (const char* name : kAlwaysEnabled) states.push_back({name, true, std::nullopt});
    states.push_back({"EditPaste", clipboardHasText, std::nullopt});
    return states;
}

} // namespace MenuEnabling
