/*
 * Ties menu item names to lambdas that construct windows. The caller picks an entry, calls its
 * factory and receives a raw pointer to a new window, a fresh one on each call. Children,
 * Independent and Sheets hand out references to tables built once, while SliceWindow and Assistant
 * return a single factory by value. The tables differ in what a factory needs: a data window for
 * Children and Sheets, nothing for Independent. The window headers are included because
 * constructing a window and converting its pointer to the base class both need the complete type.
 */
#include "app/WindowCommands.h"

#include "analyses/CategoricalWindow.h"
#include "analyses/ChiSquareWindow.h"
#include "analyses/CompareGroupsWindow.h"
#include "analyses/ContinuousWindow.h"
#include "analyses/CorrespondenceWindow.h"
#include "analyses/LogisticWindow.h"
#include "analyses/MultipleRegressionWindow.h"
#include "analyses/PCAWindow.h"
#include "analyses/RegressionWindow.h"
#include "analyses/StatsWindow.h"
#include "analyses/TwoWayAnovaWindow.h"
#include "assistant/window/QuorvaleWindow.h"
#include "data/CutWindow.h"
#include "demos/CorrelationWindow.h"
#include "demos/DiscreteProbWindow.h"
#include "demos/DiscreteWindow.h"
#include "demos/LargeWindow.h"
#include "demos/LeastSquaresDemoWindow.h"
#include "demos/NoiseWindow.h"
#include "demos/OutlierWindow.h"
#include "demos/PowerWindow.h"
#include "demos/ProbabilityWindow.h"
#include "demos/RandomWindow.h"
#include "demos/SamplingVariability.h"
#include "edit/CalculateWindow.h"
#include "edit/OrderWindow.h"
#include "edit/SampleWindow.h"
#include "edit/SplitWindow.h"
#include "edit/TransformWindow.h"
#include "edit/TypeWindow.h"
#include "plots/bar/BarWindow.h"
#include "plots/circular/CircularWindow.h"
#include "plots/effects/EffectsWindow.h"
#include "plots/logistic/LogisticPlot.h"
#include "plots/qq/QQWindow.h"
#include "plots/scatter/ScatterWindow.h"
#include "plots/star/StarWindow.h"
#include "plots/threed/Plot3DWindow.h"
#include "plots/time/TimeWindow.h"
#include "plots/univariate/PolygonWindow.h"

namespace WindowCommands {

// What the constructor needs, not the item's prefix, decides the table: LearnLargeNumbers stands
// here because LargeWindow is built on a data window, while the other Learn items are in
// Independent or Sheets.
const std::vector<ChildCommand>& Children()
{
    // Built at the first call and kept until the program ends, so references to the table and its
    // entries stay valid between calls. Item points at a string literal, which lives as long, so
    // nobody has to copy or free it.
    static const std::vector<ChildCommand> commands = {
        {"VisualisePolygonPlot", [](DataWindow& data) { return new PolygonWindow(data); }},
        {"VisualiseScatterplot", [](DataWindow& data) { return new ScatterWindow(data); }},
        {"VisualiseQuantilePlot", [](DataWindow& data) { return new QQWindow(data); }},
        {"VisualiseScatterPlot3D", [](DataWindow& data) { return new Plot3DWindow(data); }},
        {"VisualiseStarPlot", [](DataWindow& data) { return new StarWindow(data); }},
        {"VisualiseEffectsPlot", [](DataWindow& data) { return new EffectsWindow(data); }},
        {"VisualiseBarChart", [](DataWindow& data) { return new BarWindow(data); }},
        {"VisualiseLogisticPlot", [](DataWindow& data) { return new LogisticPlot(data); }},
        {"VisualiseTimePlot", [](DataWindow& data) { return new TimeWindow(data); }},
        {"VisualiseCircularPlot", [](DataWindow& data) { return new CircularWindow(data); }},
        {"SummariseStatistics", [](DataWindow& data) { return new StatsWindow(data); }},
        {"SummarisePCA", [](DataWindow& data) { return new PCAWindow(data); }},
        {"SummariseCorrespondence", [](DataWindow& data) { return new CorrespondenceWindow(data); }},
        {"AnalyseCategorical", [](DataWindow& data) { return new CategoricalWindow(data); }},
        {"AnalyseChiSquare", [](DataWindow& data) { return new ChiSquareWindow(data); }},
        {"AnalyseContinuous", [](DataWindow& data) { return new ContinuousWindow(data); }},
        {"AnalyseCompareGroups", [](DataWindow& data) { return new CompareGroupsWindow(data); }},
        {"AnalyseTwoWayANOVA", [](DataWindow& data) { return new TwoWayAnovaWindow(data); }},
        {"AnalyseRegression", [](DataWindow& data) { return new RegressionWindow(data); }},
        {"AnalyseMultipleRegression", [](DataWindow& data) { return new MultipleRegressionWindow(data); }},
        {"AnalyseLogisticRegression", [](DataWindow& data) { return new LogisticWindow(data); }},
        {"LearnLargeNumbers", [](DataWindow& data) { return new LargeWindow(data); }},
    };
    return commands;
}

// The lambdas take no argument, so a factory from this table can run with no data window at hand.
// The caller gets a plain QWidget pointer, not a ChildWindow.
const std::vector<IndependentCommand>& Independent()
{
    static const std::vector<IndependentCommand> commands = {
        {"LearnDistributions", [] { return new DiscreteProbWindow; }},
        {"LearnContinuousDistributions", [] { return new ProbabilityWindow; }},
        {"LearnDiscreteProbability", [] { return new DiscreteWindow(); }},
        {"LearnRandomNumbers", [] { return new RandomWindow(); }},
        {"LearnNoise", [] { return new NoiseWindow(); }},
        {"LearnCorrelation", [] { return new CorrelationWindow(); }},
        {"LearnLeastSquares", [] { return new LeastSquaresDemoWindow(); }},
        {"LearnLSOutliers", [] { return new OutlierWindow(); }},
        {"LearnPower", [] { return new PowerWindow(); }},
    };
    return commands;
}

const std::vector<SheetCommand>& Sheets()
{
    // The inner braces fill the ChildCommand and the value after them is ColoursAndSlicesOff. The
    // table only records that flag: the caller has to act on it before calling Create. It is false
    // for EditSplit and LearnSamplingVariability, whose windows are therefore created with
    // colouring and slices left as they are.
    static const std::vector<SheetCommand> commands = {
        {{"EditSample", [](DataWindow& data) { return new SampleWindow(data); }}, true},
        {{"EditTypes", [](DataWindow& data) { return new TypeWindow(data); }}, true},
        {{"EditOrder", [](DataWindow& data) { return new OrderWindow(data); }}, true},
        {{"EditDifference", [](DataWindow& data) { return new CalculateWindow(data); }}, true},
        {{"EditTransform", [](DataWindow& data) { return new TransformWindow(data); }}, true},
        {{"EditSplit", [](DataWindow& data) { return new SplitWindow(data); }}, false},
        {{"LearnSamplingVariability", [](DataWindow& data) { return new SamplingVariability(data); }}, false},
    };
    return commands;
}

// Typed to return CutWindow rather than ChildWindow, so the caller can use the slice window's own
// members without a cast.
std::function<CutWindow*(DataWindow&)> SliceWindow()
{
    return [](DataWindow& data) { return new CutWindow(data); };
}

WindowFactory Assistant()
{
    return [] { return new QuorvaleWindow(); };
}

} // namespace WindowCommands
