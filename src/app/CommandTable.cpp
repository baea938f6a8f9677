/*
 * Holds the menu bar as one flat list of entries, each naming its parent menu, what choosing it
 * does and when it can be chosen. Small builders fill in the entry fields, and MakeEntries sets
 * them out in menu order. Entries builds the list on first use and keeps it, and both Find
 * overloads search it by name or by command. Window effects carry factories, not windows, so the
 * list can be built before any data window exists. Session opening uses the same entries:
 * App::SessionKindOf looks up a saved kind by name and reopens the window through the factory
 * found.
 */
#include "app/CommandTable.h"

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
#include "app/App.h"
#include "assistant/window/QuorvaleWindow.h"
#include "data/CutWindow.h"
#include "data/DataWindow.h"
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
#include "edit/CountsWindow.h"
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

namespace CommandTable {

namespace {

// Each of these strings is used both as the menu's own name and as the parent of the entries
// beneath it, so the two uses must stay the same. The caption shown is given separately in the
// table and can change without touching these.
constexpr const char* kFile = "UntitledMenu20";
constexpr const char* kEdit = "UntitledMenu13";
constexpr const char* kConfidence = "EditConfidence";
constexpr const char* kVisualize = "UntitledMenu9";
constexpr const char* kSummarize = "UntitledMenu7";
constexpr const char* kAnalyze = "UntitledMenu4";
constexpr const char* kLearn = "UntitledMenu0";

// ---- What an entry does ----

template <class Window>
OpensChild child()
{
    // Nothing is made until the factory is called; each call makes a new window on the data window
    // it is given and returns a bare pointer. Window must derive from ChildWindow and be
    // constructible from a DataWindow&, or the instantiation does not compile.
    return {[](DataWindow& data) -> ChildWindow* { return new Window(data); }};
}

// Differs from child() in the effect type as well as in the flag. App::ShowSession looks only for
// OpensChild and OpensIndependent, so an entry moved from child to sheet would no longer have its
// window reopened from a session through this table.
template <class Window>
OpensSheet sheet(bool coloursAndSlicesOff)
{
    // The flag travels beside the factory rather than inside it, so the code that runs the effect
    // can read it without making the window.
    return {[](DataWindow& data) -> ChildWindow* { return new Window(data); }, coloursAndSlicesOff};
}

// For windows that need no data: the factory takes no argument and returns a plain QWidget.
// App::ShowSession calls it only for a saved window that names no document, the opposite of its
// rule for OpensChild.
template <class Window>
OpensIndependent independent()
{
    return {[]() -> QWidget* { return new Window(); }};
}

// ---- When it can be chosen ----

constexpr Enabling kAlways{When::Always};
// Paired in the table with FrontWindowOnly: the entries whose effect is left to the front window
// are the ones whose enabling is left to it too.
constexpr Enabling kByWindow{When::FrontWindow};
// States no counts, so Needs keeps its defaults; entries that also depend on what the data hold go
// through needs().
constexpr Enabling kWithData{When::WithData};
constexpr Enabling needs(Needs counts) { return {When::WithData, counts}; }

// ---- Entries ----

Entry menu(const char* name, const char* caption) { return {Kind::Menu, "", name, {}, caption, "", Nothing{}, {}}; }
// A submenu has a name but no command. Find by name therefore returns it, while App::SessionKindOf
// turns it down because its command is empty. Unlike a top menu, it takes an Enabling of its own.
Entry submenu(const char* parent, const char* name, const char* caption, Enabling enabled)
{
    return {Kind::Submenu, parent, name, {}, caption, "", Nothing{}, enabled};
}
// The empty name is what keeps separators out of the search by name, and the parent alone says
// which menu the line belongs to.
Entry separator(const char* parent) { return {Kind::Separator, parent, "", {}, "-", "", Nothing{}, {}}; }
// The text name is taken from the command through Commands::Name, so an entry cannot carry a name
// and a command that disagree. App::SessionKindOf searches for that text when a session is opened,
// so changing a command's name leaves windows saved under the old one unmatched in this table.
Entry command(Kind kind, const char* parent, Command name, const char* caption, const char* shortcut, Effect does,
              Enabling enabled)
{
    return {kind, parent, Commands::Name(name), name, caption, shortcut, std::move(does), enabled};
}
// The ordinary case, Kind::Item. Quit, About and the confidence choices call the longer overload
// because their kind differs.
Entry command(const char* parent, Command name, const char* caption, const char* shortcut, Effect does,
              Enabling enabled)
{
    return command(Kind::Item, parent, name, caption, shortcut, std::move(does), enabled);
}
// The caption and the percentage are passed separately and nothing compares them, so they have to
// be changed together: "95%" goes with 95, which is the value SetsConfidence carries.
Entry confidence(Command name, const char* caption, int percent)
{
    return command(Kind::Choice, kConfidence, name, caption, "", SetsConfidence{percent}, kWithData);
}

// The sequence here is the order of the entries, with each menu or submenu ahead of those naming
// it as parent. The position of a separator matters for the same reason, since it has nothing else
// to place it.
std::vector<Entry> MakeEntries()
{
    // Open Recent and Colour have no entries beneath them here, because their contents depend on
    // the running program; App::ShowRecentFiles, for one, adds the recent files to its submenu as
    // actions. Confidence is fixed, so its three choices are listed. An entry's menu does not
    // decide its effect: Sampling Variability stands under Learn, yet it opens a sheet on the data
    // and needs at least one observation, while its neighbours such as Noise need no data.
    return {
        menu(kFile, "File"),
        command(kFile, Command::FileOpen, "Open...", "Cmd+O", RunsOnApp{&App::_FileOpen_Action}, kAlways),
        submenu(kFile, kRecentMenu, "Open Recent", {When::RecentFiles}),
        command(kFile, Command::FileClose, "Close", "Cmd+W", FrontWindowOnly{}, kByWindow),
        separator(kFile),
        command(kFile, Command::FileSave, "Save", "Cmd+S", FrontWindowOnly{}, kByWindow),
        command(kFile, Command::FileSaveAs, "Save As...", "", FrontWindowOnly{}, kByWindow),
        command(kFile, Command::FileSaveSession, "Save Session...", "", RunsOnApp{&App::_FileSaveSession_Action},
                {When::SessionWindows}),
        separator(kFile),
        command(Kind::Quit, kFile, Command::FileQuit, "Quit", "Cmd+Q", Quits{}, {When::Platform}),

        menu(kEdit, "Edit"),
        command(kEdit, Command::EditUndo, "Undo", "Cmd+Z", RunsOnApp{&App::_EditUndo_Action}, {When::CanUndo}),
        command(kEdit, Command::EditRedo, "Redo", "Cmd+Shift+Z", RunsOnApp{&App::_EditRedo_Action}, {When::CanRedo}),
        separator(kEdit),
        command(kEdit, Command::EditCopy, "Copy", "Cmd+C", FrontWindowOnly{}, kByWindow),
        command(kEdit, Command::EditCopyLegend, "Copy Legend", "", RunsOnApp{&App::_EditCopyLegend_Action},
                needs({.Legend = true})),
        command(kEdit, Command::EditPaste, "Paste", "Cmd+V", RunsOnApp{&App::_EditPaste_Action},
                {When::ClipboardHasText}),
        separator(kEdit),
        command(kEdit, Command::EditInsertRows, "Insert Row(s)", "", RunsOnData{&DataWindow::InsertRows}, kWithData),
        command(kEdit, Command::EditDeleteRows, "Delete Row(s)", "", RunsOnData{&DataWindow::DeleteRows},
                needs({.SelectedRows = 1})),
        command(kEdit, Command::EditInsertColumn, "Insert Column", "", RunsOnData{&DataWindow::InsertColumn}, kWithData),
        command(kEdit, Command::EditDeleteColumns, "Delete Column(s)", "", RunsOnData{&DataWindow::DeleteColumns},
                needs({.SelectedColumns = 1})),
        separator(kEdit),
        command(kEdit, Command::EditSlice, "Slice", "Cmd+L", RunsOnApp{&App::_EditSlice_Action},
                needs({.Categorical = 1})),
        submenu(kEdit, kColourMenu, "Colour", {When::ColourMenuFilled}),
        submenu(kEdit, kConfidence, "Confidence", kWithData),
        confidence(Command::Confidence, "90%", 90),
        confidence(Command::Confidence1, "95%", 95),
        confidence(Command::Confidence2, "99%", 99),
        separator(kEdit),
        command(kEdit, Command::EditSample, "Sample...", "Cmd+R", sheet<SampleWindow>(true),
                needs({.Observations = 1})),
        command(kEdit, Command::EditSplit, "Split...", "", sheet<SplitWindow>(false), needs({.Continuous = 1})),
        separator(kEdit),
        command(kEdit, Command::EditTypes, "Types...", "Cmd+T", sheet<TypeWindow>(true),
                needs({.PossiblyContinuous = 1})),
        command(kEdit, Command::EditOrder, "Order...", "", sheet<OrderWindow>(true), needs({.Categorical = 1})),
        command(kEdit, Command::EditCounts, "Counts...", "", sheet<CountsWindow>(true), kWithData),
        separator(kEdit),
        command(kEdit, Command::EditDifference, "Combine...", "", sheet<CalculateWindow>(true),
                needs({.Continuous = 2})),
        command(kEdit, Command::EditTransform, "Transform...", "", sheet<TransformWindow>(true),
                needs({.Continuous = 1})),
        command(kEdit, Command::EditResiduals, "Residuals...", "Cmd+D", FrontWindowOnly{}, kByWindow),
        separator(kEdit),
        command(kEdit, Command::EditSwapAxes, "Swap Axes", "Cmd+A", FrontWindowOnly{}, kByWindow),

        menu(kVisualize, "Visualize"),
        command(kVisualize, Command::VisualisePolygonPlot, "Univariate Plots", "Cmd+1", child<PolygonWindow>(),
                needs({.Continuous = 1})),
        command(kVisualize, Command::VisualiseScatterplot, "Bivariate Plots", "Cmd+2", child<ScatterWindow>(),
                needs({.Continuous = 2})),
        command(kVisualize, Command::VisualiseQuantilePlot, "Two-Sample Plots", "", child<QQWindow>(),
                needs({.Continuous = 1, .NonIndex = 1})),
        separator(kVisualize),
        command(kVisualize, Command::VisualiseScatterPlot3D, "Trivariate Plots", "Cmd+3", child<Plot3DWindow>(),
                needs({.Continuous = 3})),
        command(kVisualize, Command::VisualiseStarPlot, "Multivariate Plots", "Cmd+4", child<StarWindow>(),
                needs({.Continuous = 1})),
        command(kVisualize, Command::VisualiseEffectsPlot, "Factor Plots", "Cmd+5", child<EffectsWindow>(),
                needs({.Continuous = 1, .NonIndex = 1})),
        separator(kVisualize),
        command(kVisualize, Command::VisualiseBarChart, "Categorical Plots", "Cmd+6", child<BarWindow>(),
                needs({.NonIndex = 1})),
        command(kVisualize, Command::VisualiseLogisticPlot, "Logistic Plot", "Cmd+7", child<LogisticPlot>(),
                needs({.Continuous = 1, .NonIndex = 1})),
        separator(kVisualize),
        command(kVisualize, Command::VisualiseTimePlot, "Time Plot", "Cmd+8", child<TimeWindow>(),
                needs({.Continuous = 2})),
        command(kVisualize, Command::VisualiseCircularPlot, "Circular Plot", "", child<CircularWindow>(),
                needs({.Continuous = 1})),

        menu(kSummarize, "Summarize"),
        command(kSummarize, Command::SummariseStatistics, "Statistics", "Cmd+0", child<StatsWindow>(),
                needs({.Observations = 1})),
        separator(kSummarize),
        command(kSummarize, Command::SummarisePCA, "Principal Components", "", child<PCAWindow>(),
                needs({.Continuous = 1})),
        command(kSummarize, Command::SummariseCorrespondence, "Correspondence", "", child<CorrespondenceWindow>(),
                needs({.NonIndex = 2})),

        menu(kAnalyze, "Analyze"),
        command(kAnalyze, Command::AnalyseCategorical, "Categorical", "", child<CategoricalWindow>(),
                needs({.NonIndex = 1})),
        command(kAnalyze, Command::AnalyseChiSquare, "Two-Way Tables", "", child<ChiSquareWindow>(),
                needs({.NonIndex = 2})),
        separator(kAnalyze),
        command(kAnalyze, Command::AnalyseContinuous, "Continuous", "", child<ContinuousWindow>(),
                needs({.Continuous = 1})),
        command(kAnalyze, Command::AnalyseCompareGroups, "Compare Groups", "", child<CompareGroupsWindow>(),
                needs({.Continuous = 1, .NonIndex = 1})),
        command(kAnalyze, Command::AnalyseTwoWayANOVA, "Two-Way ANOVA", "", child<TwoWayAnovaWindow>(),
                needs({.Continuous = 1, .NonIndex = 2})),
        separator(kAnalyze),
        command(kAnalyze, Command::AnalyseRegression, "Regression", "", child<RegressionWindow>(),
                needs({.Continuous = 1})),
        command(kAnalyze, Command::AnalyseMultipleRegression, "Multiple Regression", "",
                child<MultipleRegressionWindow>(), needs({.Continuous = 1})),
        command(kAnalyze, Command::AnalyseLogisticRegression, "Logistic Regression", "", child<LogisticWindow>(),
                needs({.NonIndex = 1})),

        menu(kLearn, "Learn"),
        command(kLearn, Command::LearnDistributions, "Discrete Distributions", "", independent<DiscreteProbWindow>(),
                kAlways),
        command(kLearn, Command::LearnContinuousDistributions, "Continuous Distributions", "",
                independent<ProbabilityWindow>(), kAlways),
        command(kLearn, Command::LearnDiscreteProbability, "Calculate Probabilities", "", independent<DiscreteWindow>(),
                kAlways),
        separator(kLearn),
        command(kLearn, Command::LearnRandomNumbers, "Random Numbers", "", independent<RandomWindow>(), kAlways),
        command(kLearn, Command::LearnNoise, "Noise", "", independent<NoiseWindow>(), kAlways),
        separator(kLearn),
        command(kLearn, Command::LearnSamplingVariability, "Sampling Variability", "",
                sheet<SamplingVariability>(false), needs({.Observations = 1})),
        command(kLearn, Command::LearnLargeNumbers, "Large Numbers", "", child<LargeWindow>(),
                needs({.Observations = 1})),
        separator(kLearn),
        command(kLearn, Command::LearnCorrelation, "Correlation", "", independent<CorrelationWindow>(), kAlways),
        command(kLearn, Command::LearnLeastSquares, "Least-Squares", "", independent<LeastSquaresDemoWindow>(),
                kAlways),
        command(kLearn, Command::LearnLSOutliers, "Least-Squares Outliers", "", independent<OutlierWindow>(), kAlways),
        separator(kLearn),
        command(kLearn, Command::LearnPower, "Power", "", independent<PowerWindow>(), kAlways),
        command(Kind::About, kLearn, Command::AppleAboutTavrin, "About Tavrin...", "",
                RunsOnApp{&App::_AppleAboutTavrin_Action}, kAlways),
    };
}

} // namespace

// The reference stays good until the program ends, and so do the pointers Find returns, because
// the vector is const and is never rebuilt or resized.
const std::vector<Entry>& Entries()
{
    // A local static is built on the first call, and the language guarantees that this happens
    // once even if threads arrive together. It also avoids depending on the order in which other
    // files' static objects are initialized.
    static const std::vector<Entry> entries = MakeEntries();
    return entries;
}

// Gives null for a name not in the table, which a caller must expect: the name may come from a
// session file.
const Entry* Find(std::string_view name)
{
    // Without this test an empty name would match the first separator under File instead of giving
    // null.
    if (name.empty()) return nullptr; // separators have no name
    // An exact, case-sensitive comparison in table order, where the first match wins. Menus and
    // submenus are found as well, so a caller that wants a command must also check entry->command.
    for (const Entry& entry : Entries())
        if (name == entry.name) return &entry;
    return nullptr;
}

// Menus, submenus and separators hold no command, and an empty optional never equals a value, so
// they are passed over without a separate test.
const Entry* Find(Command command)
{
    for (const Entry& entry : Entries())
        if (entry.command == command) return &entry;
    // Reached for a command that has no entry in the table, so the result needs a null check.
    return nullptr;
}

// Slice windows are not opened by an effect in the table, since the Slice entry runs
// App::_EditSlice_Action; this hands out their factory separately. It returns CutWindow* rather
// than ChildWindow*, so the caller keeps the exact type.
std::function<CutWindow*(DataWindow&)> SliceWindow()
{
    return [](DataWindow& data) { return new CutWindow(data); };
}

// No entry in the table opens this window, so neither Find overload leads to it and its factory
// has to be asked for here. Like the independent windows, it is made without a data window.
WindowFactory Assistant()
{
    return [] { return new QuorvaleWindow(); };
}

} // namespace CommandTable
