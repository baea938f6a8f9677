#include "app/WindowCommands.h"

#include "analyses/CategoricalWindow.h"
#include "analyses/ChiSquareWindow.h"
#include "analyses/CompareGroupsWindow.h"
#include "analyses/ContinuousWindow.h"
#include "analyses/MultipleRegressionWindow.h"
#include "analyses/RegressionWindow.h"
#include "analyses/StatsWindow.h"
#include "analyses/TwoWayAnovaWindow.h"
#include "data/CutWindow.h"

namespace WindowCommands {

const std::vector<ChildCommand>& Children()
{
    static const std::vector<ChildCommand> commands = {
        {"VisualisePolygonPlot", {}},
        {"VisualiseScatterplot", {}},
        {"VisualiseQuantilePlot", {}},
        {"VisualiseScatterPlot3D", {}},
        {"VisualiseStarPlot", {}},
        {"VisualiseEffectsPlot", {}},
        {"VisualiseBarChart", {}},
        {"VisualiseLogisticPlot", {}},
        {"VisualiseTimePlot", {}},
        {"VisualiseCircularPlot", {}},
        {"SummariseStatistics", [](DataWindow& data) { return new StatsWindow(data); }},
        {"SummarisePCA", {}},
        {"SummariseCorrespondence", {}},
        {"AnalyseCategorical", [](DataWindow& data) { return new CategoricalWindow(data); }},
        {"AnalyseChiSquare", [](DataWindow& data) { return new ChiSquareWindow(data); }},
        {"AnalyseContinuous", [](DataWindow& data) { return new ContinuousWindow(data); }},
        {"AnalyseCompareGroups", [](DataWindow& data) { return new CompareGroupsWindow(data); }},
        {"AnalyseTwoWayANOVA", [](DataWindow& data) { return new TwoWayAnovaWindow(data); }},
        {"AnalyseRegression", [](DataWindow& data) { return new RegressionWindow(data); }},
        {"AnalyseMultipleRegression", [](DataWindow& data) { return new MultipleRegressionWindow(data); }},
        {"AnalyseLogisticRegression", {}},
        {"LearnLargeNumbers", {}},
    };
    return commands;
}

const std::vector<IndependentCommand>& Independent()
{
    static const std::vector<IndependentCommand> commands = {
        {"LearnDistributions", {}},
        {"LearnContinuousDistributions", {}},
        {"LearnDiscreteProbability", {}},
        {"LearnRandomNumbers", {}},
        {"LearnNoise", {}},
        {"LearnCorrelation", {}},
        {"LearnLeastSquares", {}},
        {"LearnLSOutliers", {}},
        {"LearnPower", {}},
    };
    return commands;
}

const std::vector<SheetCommand>& Sheets()
{
    static const std::vector<SheetCommand> commands = {
        {{"EditSample", {}}, true},
        {{"EditTypes", {}}, true},
        {{"EditOrder", {}}, true},
        {{"EditDifference", {}}, true},
        {{"EditTransform", {}}, true},
        {{"EditSplit", {}}, false},
        {{"LearnSamplingVariability", {}}, false},
    };
    return commands;
}

std::function<CutWindow*(DataWindow&)> SliceWindow()
{
    return [](DataWindow& data) { return new CutWindow(data); };
}

WindowFactory Assistant() { return {}; }

} // namespace WindowCommands
