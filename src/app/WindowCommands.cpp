#include "app/WindowCommands.h"

#include "analyses/StatsWindow.h"
#include "data/ChildWindow.h"
#include "data/DataWindow.h" // before CutWindow.h, whose inline code needs the complete type
#include "data/CutWindow.h"

namespace WindowCommands {

const std::vector<Command<ChildWindow>>& Children()
{
    static const std::vector<Command<ChildWindow>> commands = {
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
        {"SummariseStatistics", [] { return new StatsWindow(); }},
        {"SummarisePCA", {}},
        {"SummariseCorrespondence", {}},
        {"AnalyseCategorical", {}},
        {"AnalyseChiSquare", {}},
        {"AnalyseContinuous", {}},
        {"AnalyseCompareGroups", {}},
        {"AnalyseTwoWayANOVA", {}},
        {"AnalyseRegression", {}},
        {"AnalyseMultipleRegression", {}},
        {"AnalyseLogisticRegression", {}},
        {"LearnLargeNumbers", {}},
    };
    return commands;
}

const std::vector<Command<QWidget>>& Independent()
{
    static const std::vector<Command<QWidget>> commands = {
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

std::function<QWidget*()> SliceWindow()
{
    return [] { return new CutWindow(); };
}

std::function<QWidget*()> Assistant() { return {}; }

} // namespace WindowCommands
