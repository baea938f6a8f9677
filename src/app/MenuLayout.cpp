/*
 * Holds the menu bar's contents as one flat list, built at the first call of Entries and shared by
 * every later caller. Nesting is expressed by name: an entry's parent field repeats the name of
 * the menu or submenu holding it. MakeEntries writes out the list and then splices in the
 * confidence levels, which come from ConfidenceItems so that they are written down only once.
 */
#include "app/MenuLayout.h"

#include <string_view>

namespace MenuLayout {

namespace {

// Each name serves both as a menu's own name and as the parent of its items; sharing the constant
// keeps the two equal, and an item whose parent matched no menu would have no place to go.
constexpr const char* kFile = "UntitledMenu20";
constexpr const char* kEdit = "UntitledMenu13";
constexpr const char* kVisualize = "UntitledMenu9";
constexpr const char* kSummarize = "UntitledMenu7";
constexpr const char* kAnalyze = "UntitledMenu4";
constexpr const char* kLearn = "UntitledMenu0";

// An empty parent marks the entry as top-level.
Entry menu(const char* name, const char* caption) { return {Kind::Menu, "", name, caption, "", false}; }
// An item that sets autoEnable but has no shortcut must still pass "" for the shortcut, as
// EditOrder does, because the flag comes after it.
Entry item(const char* parent, const char* name, const char* caption, const char* shortcut = "", bool autoEnable = false)
{
    return {Kind::Item, parent, name, caption, shortcut, autoEnable};
}
// The empty name is shared by all separators, so a separator cannot be looked up by name.
Entry separator(const char* parent) { return {Kind::Separator, parent, "", "-", "", false}; }

} // namespace

// The order here is the order in the submenu. The list is a function-local static, built once at
// the first call, so the returned reference stays valid for callers that keep it.
const std::vector<ConfidenceItem>& ConfidenceItems()
{
    static const std::vector<ConfidenceItem> items = {
        {"Confidence", "90%"},
        {"Confidence1", "95%"},
        {"Confidence2", "99%"},
    };
    return items;
}

namespace {

std::vector<Entry> MakeEntries()
{
    // The order of the lines is the order on the bar, and a menu or submenu must come before the
    // entries that name it as parent. The three helpers cover the common kinds; Quit, Submenu and
    // About entries are written out in full.
    std::vector<Entry> entries = {
        menu(kFile, "File"),
        item(kFile, "FileOpen", "Open...", "Cmd+O"),
        item(kFile, "FileClose", "Close", "Cmd+W"),
        separator(kFile),
        item(kFile, "FileSave", "Save", "Cmd+S"),
        item(kFile, "FileSaveAs", "Save As..."),
        separator(kFile),
        {Kind::Quit, kFile, "FileQuit", "Quit", "Cmd+Q", true},

        menu(kEdit, "Edit"),
        item(kEdit, "EditCopy", "Copy", "Cmd+C"),
        item(kEdit, "EditCopyLegend", "Copy Legend"),
        item(kEdit, "EditPaste", "Paste", "Cmd+V"),
        separator(kEdit),
        item(kEdit, "EditSlice", "Slice", "Cmd+L", true),
        {Kind::Submenu, kEdit, "EditColour", "Colour", "", true},
        {Kind::Submenu, kEdit, "EditConfidence", "Confidence", "", true},
        separator(kEdit),
        item(kEdit, "EditSample", "Sample...", "Cmd+R"),
        item(kEdit, "EditSplit", "Split..."),
        separator(kEdit),
        item(kEdit, "EditTypes", "Types...", "Cmd+T"),
        item(kEdit, "EditOrder", "Order...", "", true),
        separator(kEdit),
        item(kEdit, "EditDifference", "Combine..."),
        item(kEdit, "EditTransform", "Transform..."),
        item(kEdit, "EditResiduals", "Residuals...", "Cmd+D"),
        separator(kEdit),
        item(kEdit, "EditSwapAxes", "Swap Axes", "Cmd+A"),

        menu(kVisualize, "Visualize"),
        item(kVisualize, "VisualisePolygonPlot", "Univariate Plots", "Cmd+1"),
        item(kVisualize, "VisualiseScatterplot", "Bivariate Plots", "Cmd+2"),
        item(kVisualize, "VisualiseQuantilePlot", "Two-Sample Plots"),
        separator(kVisualize),
        item(kVisualize, "VisualiseScatterPlot3D", "Trivariate Plots", "Cmd+3"),
        item(kVisualize, "VisualiseStarPlot", "Multivariate Plots", "Cmd+4"),
        item(kVisualize, "VisualiseEffectsPlot", "Factor Plots", "Cmd+5"),
        separator(kVisualize),
        item(kVisualize, "VisualiseBarChart", "Categorical Plots", "Cmd+6"),
        item(kVisualize, "VisualiseLogisticPlot", "Logistic Plot", "Cmd+7"),
        separator(kVisualize),
        item(kVisualize, "VisualiseTimePlot", "Time Plot", "Cmd+8"),
        item(kVisualize, "VisualiseCircularPlot", "Circular Plot"),

        menu(kSummarize, "Summarize"),
        item(kSummarize, "SummariseStatistics", "Statistics", "Cmd+0"),
        separator(kSummarize),
        item(kSummarize, "SummarisePCA", "Principal Components"),
        item(kSummarize, "SummariseCorrespondence", "Correspondence"),

        menu(kAnalyze, "Analyze"),
        item(kAnalyze, "AnalyseCategorical", "Categorical"),
        item(kAnalyze, "AnalyseChiSquare", "Two-Way Tables"),
        separator(kAnalyze),
        item(kAnalyze, "AnalyseContinuous", "Continuous"),
        item(kAnalyze, "AnalyseCompareGroups", "Compare Groups"),
        item(kAnalyze, "AnalyseTwoWayANOVA", "Two-Way ANOVA"),
        separator(kAnalyze),
        item(kAnalyze, "AnalyseRegression", "Regression"),
        item(kAnalyze, "AnalyseMultipleRegression", "Multiple Regression"),
        item(kAnalyze, "AnalyseLogisticRegression", "Logistic Regression"),

        menu(kLearn, "Learn"),
        item(kLearn, "LearnDistributions", "Discrete Distributions"),
        item(kLearn, "LearnContinuousDistributions", "Continuous Distributions"),
        item(kLearn, "LearnDiscreteProbability", "Calculate Probabilities"),
        separator(kLearn),
        item(kLearn, "LearnRandomNumbers", "Random Numbers"),
        item(kLearn, "LearnNoise", "Noise", "", true),
        separator(kLearn),
        item(kLearn, "LearnSamplingVariability", "Sampling Variability"),
        item(kLearn, "LearnLargeNumbers", "Large Numbers"),
        separator(kLearn),
        item(kLearn, "LearnCorrelation", "Correlation"),
        item(kLearn, "LearnLeastSquares", "Least-Squares"),
        item(kLearn, "LearnLSOutliers", "Least-Squares Outliers"),
        separator(kLearn),
        item(kLearn, "LearnPower", "Power", "", true),
        {Kind::About, kLearn, "AppleAboutTavrin", "About Tavrin...", "", false},
    };
    // The confidence levels follow their submenu.
    auto at = entries.begin();
    while (std::string_view(at->name) != "EditConfidence") ++at;
    // The search above has no end test, so an entry named EditConfidence must stay in the table.
    // Each insertion returns the position of the new entry, and the next goes right after it,
    // which gives 90%, 95%, 99%; inserting at a fixed place would reverse them. Taking the
    // returned iterator is also required because an insertion can move the vector's storage and
    // invalidate the old one. The separator that followed EditConfidence now comes after the
    // levels, yet still belongs to the Edit menu through its parent.
    for (const ConfidenceItem& item : ConfidenceItems())
        at = entries.insert(at + 1, {Kind::Choice, "EditConfidence", item.name, item.level, "", true});
    return entries;
}

} // namespace

// The entries hold pointers to string literals, so a copied entry stays valid as long as the
// program runs.
const std::vector<Entry>& Entries()
{
    static const std::vector<Entry> entries = MakeEntries();
    return entries;
}

} // namespace MenuLayout
